#pragma once
// GoogleTest check of a file against its golden file, byte for byte (CR LF included); a
// difference fails the test at the caller's line with a line diff.
#include "platform/testkit/golden.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>

namespace testkit {

inline bool expectFileEquals(const std::string& actualPath, const std::string& goldenPath,
                             std::source_location where = std::source_location::current()) {
    const std::string difference = compareFiles(actualPath, goldenPath);
    if (difference.empty()) return true;
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << difference;
    return false;
}

}  // namespace testkit
