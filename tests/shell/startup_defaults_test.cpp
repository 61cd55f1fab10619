// defaults.inf, the main window's placement, the command line and version comparison: the plain
// computations of start-up and exit, without windows.
#include "platform/files/paths.h"
#include "platform/testkit/expect_file.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "shell/defaults_file.h"
#include "shell/init_program.h"
#include "shell/update_offer.h"
#include "startup_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string fixture(const std::string& name) { return std::string(TAVRIX_FIXTURES) + "/shell/" + name; }

struct PlacementCase {
    const char* name;
    double top, left, height, width;
    int screenWidth, screenHeight;
    MainPlacement expected;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, StoredGeometryIsLimitedAndFitted) {
    const PlacementCase& c = GetParam();
    const MainPlacement p =
        fitToScreen(storedPlacement(c.top, c.left, c.height, c.width, c.screenWidth, c.screenHeight),
                    c.screenWidth, c.screenHeight);
    EXPECT_EQ(p.top, c.expected.top);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.height, c.expected.height);
    EXPECT_EQ(p.width, c.expected.width);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, PlacementTest,
    ::testing::Values(
        PlacementCase{"OutOfRangeAllRound", 8000, -5, 3000, 2000, 15360, 11520, {10, 10, 7590, 9435}},
        PlacementCase{"NearlyScreenWideIsCentred", 10, 10, 9000, 15000, 15360, 11520, {10, 180, 9000, 15000}},
        PlacementCase{"NarrowerKeepsItsLeft", 10, 10, 9000, 14000, 15360, 11520, {10, 10, 9000, 14000}},
        PlacementCase{"TallerThanTheScreen", 2000, 100, 11000, 12000, 15360, 11520, {0, 100, 9150, 12000}},
        PlacementCase{"WiderThanASmallScreen", 10, 10, 7000, 12000, 9600, 7200, {0, 50, 6750, 9500}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FirstRunPlacement, FollowsTheScreenSize) {
    struct Row {
        int width, height;
        MainPlacement expected;
    };
    for (const Row& r : std::vector<Row>{{15360, 11520, {10, 10, 9500, 15300}},
                                         {12000, 9800, {10, 10, 9150, 9435}},
                                         {9600, 7200, {0, 10, 6950, 9435}}}) {
        const MainPlacement p = firstRunPlacement(r.width, r.height);
        EXPECT_EQ(p.top, r.expected.top) << r.width << "x" << r.height;
        EXPECT_EQ(p.height, r.expected.height) << r.width << "x" << r.height;
        EXPECT_EQ(p.width, r.expected.width) << r.width << "x" << r.height;
    }
}

TEST(CommandLine, SplitsAtSeparatorsUntilAPartBeginsWithOne) {
    struct Row {
        const char* line;
        const char* folder;
        const char* file;
    };
    for (const Row& r : std::vector<Row>{{"D:\\Teams\\Varsity.tm", "D:\\Teams\\", "Varsity.tm"},
                                         {"\\\\server\\share\\team.tm", "", "\\\\server\\share\\team.tm"},
                                         {"/home/coach/RIDAZI/Lions.tm", "", "/home/coach/RIDAZI/Lions.tm"},
                                         {"Teams/Lions.tm", "Teams/", "Lions.tm"},
                                         {"\"My Team.tm\"", "", "\"My Team.tm\""}}) {
        const auto [folder, file] = splitCommandLine(r.line);
        EXPECT_EQ(folder, r.folder) << r.line;
        EXPECT_EQ(file, r.file) << r.line;
    }
}

TEST(Versions, CompareWholeNumbersPartByPart) {
    struct Row {
        const char* latest;
        const char* current;
        bool newer;
    };
    for (const Row& r : std::vector<Row>{{"14.4a", "14.3p", true},
                                         {"14.3q", "14.3p", true},
                                         {"14.3p", "14.3p", false},
                                         {"14.10", "14.9", true},
                                         {"14.9", "14.10", false},
                                         {"13.9z", "14.3p", false},
                                         {"14.3p1", "14.3p", true},
                                         {"14.3", "14.3p", false}}) {
        EXPECT_EQ(isNewerVersion(r.latest, r.current), r.newer) << r.latest << " over " << r.current;
    }
}

TEST(SiblingFolders, OnlyTheTwoPlannerFoldersAndKorvinBecomeTheDataFolder) {
    EXPECT_TRUE(isSiblingProductFolder("c:\\korvin"));
    EXPECT_FALSE(isSiblingProductFolder("c:\\korvin", false));
    EXPECT_TRUE(isSiblingProductFolder("C:\\Planner", false));
    EXPECT_FALSE(isSiblingProductFolder("C:\\PLANNER\\"));
    EXPECT_FALSE(isSiblingProductFolder("C:\\RIDAZI"));
}

class DefaultsFileTest : public testkit::ProgramTest {
protected:
    std::string path() const { return dataDir() + "defaults.inf"; }
};

TEST_F(DefaultsFileTest, SeventeenLinesLeaveTheOptionalValuesOut) {
    testkit::writeBytes(path(), defaultsLines(17, {{8, "C:\\RIDAZI\\Lions.tm"}, {16, "0"}, {17, "-1"}}));
    const DefaultsValues v = readDefaultsFile(path());
    EXPECT_EQ(v.recentTeam1, "C:\\RIDAZI\\Lions.tm");
    EXPECT_EQ(v.hoverHelp, "0");
    EXPECT_EQ(v.gameMode, "-1");
    EXPECT_FALSE(v.showNumber.has_value());
    EXPECT_FALSE(v.driveUserId.has_value());
    EXPECT_FALSE(v.autoWebPost.has_value());
}

TEST_F(DefaultsFileTest, MissingOrShortFilesRaise) {
    struct Row {
        const char* name;
        std::string bytes;
        int error;
    };
    for (const Row& r : std::vector<Row>{{"sixteen lines", defaultsLines(16), rt::ErrInputPastEnd},
                                         {"empty", "", rt::ErrInputPastEnd}}) {
        testkit::writeBytes(path(), r.bytes);
        try {
            readDefaultsFile(path());
            ADD_FAILURE() << r.name << ": no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), r.error) << r.name;
        }
    }
    EXPECT_THROW(readDefaultsFile(dataDir() + "missing.inf"), rt::Error);
}

TEST_F(DefaultsFileTest, WrittenFileReadsBackUnchanged) {
    DefaultsValues v;
    v.textColor = -2;
    v.top = 120;
    v.left = 240;
    v.height = 8000;
    v.width = 12000;
    v.recentTeam1 = "C:\\RIDAZI\\Varsity, Boys 2024.tm";
    v.recentTeam2 = dataDir() + "Lions.tm";
    v.soundCaption = "&Sound Off";
    v.startupPath = "C:\\RIDAZI";
    v.hoverHelp = "-1";
    v.gameMode = "L";
    v.showNumber = "1";
    v.driveUserId = "coach7";
    v.driveShowAll = "1";
    v.autoWebPost = "0";
    writeDefaultsFile(path(), v);
    const DefaultsValues back = readDefaultsFile(path());
    EXPECT_EQ(defaultsFileText(back), defaultsFileText(v));
    EXPECT_EQ(back.recentTeam1, v.recentTeam1);

    v.recentTeam2 = "C:\\RIDAZI\\Lions.tm";
    writeDefaultsFile(path(), v);
    testkit::expectFileEquals(path(), fixture("defaults_written.inf"));
}

}  // namespace
