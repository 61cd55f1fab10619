#pragma once
// The program-wide table of numbered files (1-511) with the original's sequential and binary I/O.
// Text is UTF-8 in memory; files are written as UTF-8 and read as UTF-8 or Windows-1252 (an append
// turns a Windows-1252 file into UTF-8 first, so a file never holds both).
// Errors: 52 bad number or name, 53 not found, 54 wrong mode, 55 already open, 62 past end,
// 67 no free number, 70 a file in use, 75 a folder or a read-only file opened to write, 76 no path.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace files {

enum class Mode { Input, Output, Append, Binary };

constexpr int kMaxFileNumber = 511;

// The lowest unused number: range 0 gives 1-255, range 1 gives 256-511.
int freeFile(int range = 0);

// Output truncates at once; Binary creates a missing file and opens a read-only one for reading.
void open(std::string_view path, Mode mode, int fileNumber);
bool isOpen(int fileNumber);
// An unused number is no error; a failed final write raises after the file is closed.
void close(int fileNumber);

// Closes a numbered file when it goes out of scope, swallowing a late rt::Error (callers that
// care close it themselves first).
class FileCloser {
public:
    explicit FileCloser(int fileNumber) : number_(fileNumber) {}
    ~FileCloser();
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    int number_;
};
// Closes every file, reporting nothing (the error reporter calls it).
void closeAll() noexcept;

// Sequential input. A line ends at CR LF, CR or LF.
std::string lineInput(int fileNumber);
// The next comma item, as Input # reads it: blanks before it skipped, quotes removed.
std::string inputItem(int fileNumber);
// The next count characters, line ends included. The original counted bytes, so a count up to the
// bytes left (LOF less the characters read) returns what is left; a larger one raises 62.
std::string inputChars(int fileNumber, std::size_t count);
// The rest of the text (the whole file when nothing was read yet).
std::string inputAll(int fileNumber);

// Sequential output: print ends the line with CR LF, printNoNewline does not.
void print(int fileNumber, std::string_view text);
void printNoNewline(int fileNumber, std::string_view text);

// One value for writeItems: texts are written in double quotes, numbers and Booleans plain.
class WriteItem {
public:
    WriteItem(const char* text) : text_(text), quoted_(true) {}
    WriteItem(std::string_view text) : text_(text), quoted_(true) {}
    WriteItem(const std::string& text) : text_(text), quoted_(true) {}
    WriteItem(bool b) : text_(b ? "#TRUE#" : "#FALSE#") {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) WriteItem(T number)
        : text_(std::to_string(number)) {}
    WriteItem(double number);
    WriteItem(float number);
    std::string written() const;

private:
    std::string text_;
    bool quoted_ = false;
};
// Write #: the items separated by commas, then CR LF.
void writeItems(int fileNumber, std::initializer_list<WriteItem> items);

// End of file: input read to its end, or a binary position at or past the length.
bool eof(int fileNumber);
// The file's length in bytes.
std::int64_t lof(int fileNumber);

// Binary files: raw bytes at the current position (1-based, as Seek counts).
std::string getBytes(int fileNumber, std::size_t count);
void putBytes(int fileNumber, std::string_view bytes);
void seek(int fileNumber, std::int64_t position);
std::int64_t seekPos(int fileNumber);

namespace detail {
// Whether the file at realPath is open under any number / under a number that writes it.
bool isOpenAnywhere(const std::string& realPath);
bool isOpenForWriting(const std::string& realPath);
}  // namespace detail

}  // namespace files
