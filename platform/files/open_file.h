#pragma once
// One entry of the numbered-file table, shared by the table and the text reader and writer.
#include "platform/files/file_table.h"

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace files::detail {

struct OpenFile {
    Mode mode = Mode::Input;
    std::string path;  // the real path
    dev_t dev = 0;
    ino_t ino = 0;
    int fd = -1;

    // Input: the whole text, decoded once at open, and the read position in it; the file's
    // length in bytes and the text's in characters.
    std::string text;
    std::size_t pos = 0;
    std::int64_t byteLength = 0;
    std::size_t chars = 0;

    // Output and Append: bytes not yet written, and bytes already in the file.
    std::string pending;
    std::int64_t flushed = 0;
    // Append: false while the file may still be Windows-1252 text. ASCII keeps such a file
    // readable; before the first other byte it becomes UTF-8, so an append reads nothing back
    // until it has to.
    bool encodingSettled = true;

    // Binary: the 0-based position; whether the file may be and was written.
    std::int64_t position = 0;
    bool writable = false;
    bool changed = false;

    bool writesText() const { return mode == Mode::Output || mode == Mode::Append; }
    // Writes the pending bytes; raises 61, 57 or 70 on failure.
    void flush();
    void writeText(std::string_view bytes);
};

// The entry of an open number: 52 when the number is out of range or not open, 54 when the
// file's mode does not allow the operation.
OpenFile& openFile(int fileNumber);
OpenFile& inputFile(int fileNumber);
OpenFile& outputFile(int fileNumber);
OpenFile& binaryFile(int fileNumber);

}  // namespace files::detail
