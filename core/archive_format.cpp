#include "core/archive_format.h"

#include "core/team_folder.h"
#include "platform/files/file_table.h"
#include "platform/files/names.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

#include <utility>

void writeArchiveDate(int archive, std::string_view dateText) {
    files::print(archive, std::string(kArchiveDateMarker) + std::string(dateText));
}

int writeArchiveSection(int archive, std::string_view name, int source,
                        const std::function<void(const std::string&)>& onLine) {
    files::print(archive, std::string(kArchiveFileMarker) + std::string(name));
    int lines = 0;
    while (!files::eof(source)) {
        const std::string text = files::lineInput(source);
        files::print(archive, text);
        ++lines;
        if (onLine) onLine(text);
    }
    files::print(archive, kArchiveFileEnd);
    return lines;
}

ArchiveLine readArchiveLine(std::string_view line) {
    if (line.starts_with(kArchiveFileMarker)) {
        return {ArchiveLine::Kind::FileStart, rt::trim(line.substr(kArchiveFileMarker.size()))};
    }
    if (rt::trim(line) == kArchiveFileEnd) return {ArchiveLine::Kind::FileEnd, {}};
    if (line.starts_with(kArchiveDateMarker)) {
        return {ArchiveLine::Kind::CreateDate, rt::trim(line.substr(kArchiveDateMarker.size()))};
    }
    return {ArchiveLine::Kind::Content, std::string(line)};
}

GameListSummary::GameListSummary(std::string fileName, std::string prevName)
    : fileName_(std::move(fileName)), prevName_(std::move(prevName)) {}

void GameListSummary::line(const std::string& text) {
    switch (lines_++ % 3) {
        case 0: keptFileName_ = std::exchange(fileName_, text); break;
        case 1: keptPrevName_ = std::exchange(prevName_, text); break;
        default:
            if (rt::trim(text).empty()) {
                fileName_ = keptFileName_;
                prevName_ = keptPrevName_;
            }
    }
}

std::string GameListSummary::fileNameValue() const { return fileName_ + " of " + rt::cstr(lines_ / 3.0); }

std::string archiveCreateDate(const std::string& folder, const std::string& base) {
    for (const char* extension : {".gam", ".tm"}) {
        const std::string path = pathIn(folder, base + extension);
        if (!files::exists(path)) continue;
        try {
            return rt::generalDate(fileModified(path));
        } catch (const rt::Error&) {
            return {};
        }
    }
    return {};
}
