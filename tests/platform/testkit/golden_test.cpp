#include "platform/testkit/golden.h"

#include "platform/testkit/expect_file.h"
#include "platform/testkit/test_environment.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testkit {
namespace {

TEST(LineDiff, ShowsOnlyTheDifferingLinesWithTheirEnds) {
    struct Row {
        const char* name;
        std::string actual;
        std::string expected;
        std::string lines;  // the diff without its first (summary) line
    };
    const Row rows[] = {
        {"equal", "a\r\nb\r\n", "a\r\nb\r\n", ""},
        {"lone LF against CR LF", "a\nb\r\n", "a\r\nb\r\n", "- 1: a\\r\\n\n+ 1: a\\n\n"},
        {"changed line", "Lions,12\r\nBears,3\r\n", "Lions,13\r\nBears,3\r\n",
         "- 1: Lions,13\\r\\n\n+ 1: Lions,12\\r\\n\n"},
        {"inserted line keeps the rest aligned", "h\r\nnew\r\nx\r\ny\r\n", "h\r\nx\r\ny\r\n",
         "+ 2: new\\r\\n\n"},
        {"missing last line end", "a\r\nb", "a\r\nb\r\n", "- 2: b\\r\\n\n+ 2: b\n"},
        {"tab and control bytes", "a\tb\x01\r\n", "a b\r\n", "- 1: a b\\r\\n\n+ 1: a\\tb\\x01\\r\\n\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string diff = lineDiff(row.actual, row.expected);
        if (row.lines.empty()) {
            EXPECT_EQ(diff, "");
            continue;
        }
        const auto firstEnd = diff.find('\n');
        ASSERT_NE(firstEnd, std::string::npos) << diff;
        EXPECT_EQ(diff.substr(firstEnd + 1), row.lines);
    }
}

TEST(LineDiff, LongDiffsAreCut) {
    std::string actual, expected;
    for (int i = 0; i < 100; ++i) {
        actual += "a" + std::to_string(i) + "\r\n";
        expected += "b" + std::to_string(i) + "\r\n";
    }
    const std::string diff = lineDiff(actual, expected);
    EXPECT_NE(diff.find("... and 140 more differing lines"), std::string::npos) << diff;
}

class GoldenFiles : public testing::Test {
protected:
    TestEnvironment env_;
    std::string path(const std::string& name) const { return env_.root() + name; }
};

TEST_F(GoldenFiles, WriteReadAndCompareBytes) {
    writeBytes(path("out/deep/Lions.tm"), "Lions\r\n12\r\n");
    writeBytes(path("golden/Lions.tm"), "Lions\r\n12\r\n");
    EXPECT_EQ(readBytes(path("out/deep/Lions.tm")), "Lions\r\n12\r\n");
    EXPECT_TRUE(expectFileEquals(path("out/deep/Lions.tm"), path("golden/Lions.tm")));

    writeBytes(path("golden/Lions.tm"), "Lions\n12\n");
    EXPECT_NONFATAL_FAILURE(expectFileEquals(path("out/deep/Lions.tm"), path("golden/Lions.tm")),
                            "+ 1: Lions\\r\\n");
    EXPECT_NE(compareFiles(path("nothing.tm"), path("golden/Lions.tm")).find("was not written"),
              std::string::npos);
    EXPECT_NE(compareFiles(path("out/deep/Lions.tm"), path("golden/none.tm")).find("golden file"),
              std::string::npos);
    EXPECT_THROW(readBytes(path("nothing.tm")), std::runtime_error);
}

TEST_F(GoldenFiles, CopyFolderCopiesTheTreeAndReplacesFiles) {
    writeBytes(path("fixture/Teams.txt"), "new");
    writeBytes(path("fixture/Notes/Plays.txt"), "zone");
    writeBytes(path("data/Teams.txt"), "old");
    writeBytes(path("data/Keep.txt"), "kept");
    copyFolder(path("fixture"), path("data"));
    EXPECT_EQ(readBytes(path("data/Teams.txt")), "new");
    EXPECT_EQ(readBytes(path("data/Notes/Plays.txt")), "zone");
    EXPECT_EQ(readBytes(path("data/Keep.txt")), "kept");
    EXPECT_THROW(copyFolder(path("none"), path("data")), std::runtime_error);
}

}  // namespace
}  // namespace testkit
