#include "core/stat_order.h"

#include "platform/files/folders.h"
#include "platform/testkit/golden.h"
#include "stat_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The order file in the current folder (the data folder in tests) with these lines.
void writeOrder(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    testkit::writeBytes("STATORD.INF", text);
}

// Lines holding first, first - 1, ... (a reversed order) for `count` positions.
std::vector<std::string> reversedLines(int count) {
    std::vector<std::string> lines;
    for (int p = 1; p <= count; ++p)
        lines.push_back(std::to_string(79 - p));
    return lines;
}

StatOrderTable expectedOrder(int keptPositions) {
    StatOrderTable order{};
    for (int p = 1; p <= StatColumnLast; ++p)
        order[static_cast<size_t>(p)] = static_cast<std::int16_t>(p <= keptPositions ? 79 - p : p);
    return order;
}

struct LoadCase {
    const char* label;
    int lines;  // -1: no file
    bool warns;
    int keptByLoad;
    int keptBySave;
};

class StatOrderLoadTest : public StatModelTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(StatOrderLoadTest, LoadTellsWhenToWarnAndFallsBack) {
    if (GetParam().lines >= 0) writeOrder(reversedLines(GetParam().lines));
    EXPECT_EQ(loadStatOrder(), !GetParam().warns);
    EXPECT_EQ(stats().StatOrder, expectedOrder(GetParam().keptByLoad));
    EXPECT_EQ(stats().StatOrderChanged, 0);
}

TEST_P(StatOrderLoadTest, FirstSaveReadsTheFile) {
    if (GetParam().lines >= 0) writeOrder(reversedLines(GetParam().lines));
    settleStatOrder();
    EXPECT_EQ(stats().StatOrder, expectedOrder(GetParam().keptBySave));
    EXPECT_EQ(stats().StatOrderChanged, GetParam().lines >= 78 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Files, StatOrderLoadTest,
                         ::testing::Values(LoadCase{"NoFile", -1, true, 0, 0},
                                           LoadCase{"Empty", 0, true, 0, 0},
                                           LoadCase{"SixtyTwoLines", 62, false, 62, 62},
                                           LoadCase{"SixtyThreeLines", 63, true, 0, 0},
                                           LoadCase{"SixtyFourLines", 64, false, 64, 0},
                                           LoadCase{"SeventyLines", 70, false, 70, 0},
                                           LoadCase{"Complete", 78, false, 78, 78},
                                           LoadCase{"LinesBeyond78Ignored", 80, false, 78, 78}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(StatModelTest, OrderLinesReadTheirLeadingNumber) {
    std::vector<std::string> lines = reversedLines(78);
    lines[0] = "abc";
    lines[1] = "  12.5  ";
    lines[2] = "13.5";
    lines[3] = " 7 ";
    lines[4] = "-3";
    writeOrder(lines);
    loadStatOrder();
    const StatOrderTable& order = stats().StatOrder;
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[1], 0);
    EXPECT_EQ(order[2], 12);
    EXPECT_EQ(order[3], 14);
    EXPECT_EQ(order[4], 7);
    EXPECT_EQ(order[5], -3) << "numbers outside 1..78 are stored as they are";
}

TEST_F(StatModelTest, NumberBeyond16BitsEndsTheReadingThere) {
    std::vector<std::string> lines = reversedLines(78);
    lines[69] = "40000";  // position 70
    writeOrder(lines);
    EXPECT_TRUE(loadStatOrder()) << "no warning";
    EXPECT_EQ(stats().StatOrder, expectedOrder(69));
}

class StatOrderSaveTest : public StatModelTest {
protected:
    void moved() {
        writeOrder(reversedLines(78));
        settleStatOrder();
        ASSERT_EQ(stats().StatOrderChanged, 2);
        std::swap(stats().StatOrder[1], stats().StatOrder[2]);
        stats().StatOrderChanged = 1;
    }
};

TEST_F(StatOrderSaveTest, PermanentWritesTheMovedOrder) {
    moved();
    keepStatOrderChanges(true);
    EXPECT_EQ(stats().StatOrderChanged, 2);
    EXPECT_EQ(testkit::compareFiles("STATORD.INF", std::string(TAVRIX_FIXTURES) + "/stat/statord_moved.inf"),
              "");

    stats().StatOrder.fill(0);
    loadStatOrder();
    EXPECT_EQ(stats().StatOrder[1], 77);
    EXPECT_EQ(stats().StatOrder[2], 78);
}

TEST_F(StatOrderSaveTest, NotPermanentKeepsTheFileAndTheMoves) {
    moved();
    const std::string before = testkit::readBytes("STATORD.INF");
    keepStatOrderChanges(false);
    EXPECT_EQ(testkit::readBytes("STATORD.INF"), before);
    EXPECT_EQ(stats().StatOrder[1], 77);
    EXPECT_EQ(stats().StatOrderChanged, 2);
}

TEST_F(StatOrderSaveTest, FailedWriteKeepsTheOldFileAndTheOrderUnsaved) {
    moved();
    const std::string before = testkit::readBytes("STATORD.INF");
    std::filesystem::permissions("STATORD.INF", std::filesystem::perms::owner_read);
    keepStatOrderChanges(true);
    EXPECT_EQ(testkit::readBytes("STATORD.INF"), before);
    EXPECT_EQ(stats().StatOrderChanged, 1);
    EXPECT_EQ(stats().StatOrder[1], 77) << "the moves stay in memory";
}

TEST_F(StatModelTest, DefaultProgramFolderHoldsTheFileWhateverTheCurrentFolder) {
    const std::string elsewhere = programDir() + "elsewhere/";
    std::filesystem::create_directories(elsewhere);
    files::chdir(elsewhere);
    stats().ProgramDir = "c:\\RiDaZi";
    stats().StatOrderChanged = 1;
    stats().StatOrder = expectedOrder(78);
    keepStatOrderChanges(true);
    EXPECT_TRUE(std::filesystem::exists(dataDir() + "STATORD.INF"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere + "STATORD.INF"));
    stats().StatOrder.fill(0);
    loadStatOrder();
    EXPECT_EQ(stats().StatOrder, expectedOrder(78));
}

TEST_F(StatModelTest, OtherProgramFolderUsesTheCurrentFolder) {
    stats().ProgramDir = programDir();
    ASSERT_NE(programDir(), dataDir());
    stats().StatOrderChanged = 1;
    stats().StatOrder = expectedOrder(78);
    keepStatOrderChanges(true);
    EXPECT_TRUE(std::filesystem::exists("STATORD.INF")) << "the current folder is the data folder";
    EXPECT_FALSE(std::filesystem::exists(programDir() + "STATORD.INF"));
}

}  // namespace
