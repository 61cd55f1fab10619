#pragma once
// The team archive layout (base & ".ar"): a create-date line, then one section per file: the
// marker "Database File:" & name, the file's lines unchanged, "Database File End:". One writer
// and one line reader; no dialogs. File errors raise rt::Error and the callers report them.
#include <functional>
#include <string>
#include <string_view>

inline constexpr std::string_view kArchiveDateMarker = "Database Create Date:";
inline constexpr std::string_view kArchiveFileMarker = "Database File:";
inline constexpr std::string_view kArchiveFileEnd = "Database File End:";

// The create-date text: the last change of base & ".gam", else of base & ".tm", as a general
// date; empty when neither can be read.
std::string archiveCreateDate(const std::string& folder, const std::string& base);

// Writes the create-date line into an archive open for output.
void writeArchiveDate(int archive, std::string_view dateText);
// Copies every line of a source open for input into a section; onLine sees each line as it is
// copied. Returns the number of lines.
int writeArchiveSection(int archive, std::string_view name, int source,
                        const std::function<void(const std::string&)>& onLine = {});

// One archive line as the restore reads it; the first test that matches decides.
struct ArchiveLine {
    enum class Kind { FileStart, FileEnd, CreateDate, Content };
    Kind kind = Kind::Content;
    std::string value;  // FileStart: the section's name; CreateDate: the date text (both trimmed)
};
ArchiveLine readArchiveLine(std::string_view line);

// Follows the game list's three-line records while it is archived and keeps, for the cloud
// window, the summary and notes lines of the last record with statistics (a blank third line
// puts back what the record replaced). A record cut short counts as one with statistics.
class GameListSummary {
public:
    GameListSummary(std::string fileName, std::string prevName);
    void line(const std::string& text);
    // The summary line, " of " and the line count divided by 3 (".." 2.33333333333333).
    std::string fileNameValue() const;
    const std::string& prevNameValue() const { return prevName_; }
    int lines() const { return lines_; }

private:
    std::string fileName_;
    std::string prevName_;
    std::string keptFileName_;
    std::string keptPrevName_;
    int lines_ = 0;
};
