#pragma once
// Helpers of the whole-team operation tests: fixture paths, file times and folder listings.
// Header only: the fixture folder is known to the test programs alone.
#include "platform/rt/dates.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace teamops {

inline std::string fixture(const std::string& relative) {
    return std::string(TAVRIX_FIXTURES) + "/" + relative;
}

// Sets a file's last-modified time to a local date and time.
inline void setModified(const std::string& path, rt::DateTime when) {
    std::tm local{};
    local.tm_year = when.year() - 1900;
    local.tm_mon = when.month() - 1;
    local.tm_mday = when.day();
    local.tm_hour = when.hour();
    local.tm_min = when.minute();
    local.tm_sec = when.second();
    local.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// The names in a folder (files only), sorted byte-wise.
inline std::vector<std::string> fileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The name of a table row: its label.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& row) {
    return row.param.label;
}

// Text lines, each ended by CR LF.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

}  // namespace teamops
