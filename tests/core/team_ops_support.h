#pragma once
// Helpers of the whole-team operation tests: fixture paths, file times and folder listings.
#include "platform/rt/dates.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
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
std::vector<std::string> fileNames(const std::string& folder);

// The name of a table row: its label.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& row) {
    return row.param.label;
}

// Text lines, each ended by CR LF.
std::string crlf(const std::vector<std::string>& lines);

}  // namespace teamops
