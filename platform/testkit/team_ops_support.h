#pragma once
// Helpers of the whole-team operation tests: fixture paths and folder listings.
// Header only: the fixture folder is known to the test programs alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace teamops {

inline std::string fixture(const std::string& relative) {
    return std::string(TAVRIX_FIXTURES) + "/" + relative;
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
