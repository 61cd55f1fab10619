#include "core/stat_headings.h"

#include "core/stat_column_names.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "platform/testkit/golden.h"
#include "stat_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string Fixtures = std::string(TAVRIX_FIXTURES) + "/stat/";

class HeadingsTest : public StatModelTest {
protected:
    std::string headingsPath() const { return programDir() + "headings.inf"; }
    // A headings file whose line i is "Ai,Di" for the first `lines` columns.
    void writeNumberedHeadings(int lines) {
        std::string text;
        for (int c = 1; c <= lines; ++c)
            text += "A" + std::to_string(c) + ",D" + std::to_string(c) + "\r\n";
        testkit::writeBytes(headingsPath(), text);
    }
};

TEST_F(HeadingsTest, MissingFileIsWrittenWithTheTextsOfTheCall) {
    define();
    EXPECT_EQ(testkit::compareFiles(headingsPath(), Fixtures + "headings_defaults.inf"), "");
}

TEST_F(HeadingsTest, MissingFileKeepsTheOptionsInForce) {
    check(35);
    check(17);
    define();
    const std::string text = testkit::readBytes(headingsPath());
    EXPECT_NE(text.find("\r\nPTS/40,Points per 40 min\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n2FG,2pt Made\r\n"), std::string::npos);
}

TEST_F(HeadingsTest, ExistingFileIsNeverRewritten) {
    writeNumberedHeadings(78);
    const std::string before = testkit::readBytes(headingsPath());
    define();
    EXPECT_EQ(testkit::readBytes(headingsPath()), before);
    EXPECT_EQ(abbreviation(FGM2), "2PM") << "custom headings are off";
}

TEST_F(HeadingsTest, CustomHeadingsReplaceEveryColumn) {
    writeNumberedHeadings(78);
    check(14);
    define();
    EXPECT_EQ(abbreviation(1), "A1");
    EXPECT_EQ(description(78), "D78");
    EXPECT_EQ(abbreviation(0), "");
}

TEST_F(HeadingsTest, ShortFileLeavesTheRestEmptyWithoutMessage) {
    writeNumberedHeadings(70);
    check(14);
    define();
    EXPECT_EQ(abbreviation(70), "A70");
    for (int c = 71; c <= 78; ++c) {
        EXPECT_EQ(abbreviation(c), "") << c;
        EXPECT_EQ(description(c), "") << c;
    }
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(HeadingsTest, WrittenFileReadsBackToTheSameTexts) {
    check(17);
    caption(USER6, "4FG");
    define();
    const StatDefsTable written = stats().StatDefs;
    check(17, false);
    caption(USER6, "User Def");
    check(14);
    define();
    for (int c = 1; c <= StatColumnLast; ++c) {
        EXPECT_EQ(abbreviation(c), written(c, StatAbbreviation)) << c;
        EXPECT_EQ(description(c), written(c, StatDescription)) << c;
    }
}

struct LineCase {
    const char* label;
    const char* line;
    const char* abbreviation;
    const char* description;
};

class HeadingLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(HeadingLineTest, SplitsAtTheFirstComma) {
    StatDefsTable defs;
    defs.redim(StatColumnLast, StatDefFieldLast);
    applyHeadingLine(defs, 7, GetParam().line);
    EXPECT_EQ(defs(7, StatAbbreviation), GetParam().abbreviation);
    EXPECT_EQ(defs(7, StatDescription), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Lines, HeadingLineTest,
                         ::testing::Values(LineCase{"Plain", "3PM,3pt Made", "3PM", "3pt Made"},
                                           LineCase{"SpacesAndSecondComma", "  3PM  ,  Made, beyond arc  ",
                                                    "3PM", "Made, beyond arc"},
                                           LineCase{"NoComma", " Threes ", "Threes", ""},
                                           LineCase{"CommaAlone", ",", "", ""}, LineCase{"Empty", "", "", ""},
                                           LineCase{"Accents", "Pé,Descripción", "Pé", "Descripción"}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(HeadingLines, ReadingStopsAtTheLineThatFails) {
    struct Case {
        int failAt;
        int expected;
    };
    for (const Case& k : {Case{0, 0}, Case{1, 1}, Case{5, 5}}) {
        StatDefsTable defs;
        defs.redim(StatColumnLast, StatDefFieldLast);
        int taken = 0;
        const int result = readHeadingLines(defs, [&]() -> std::optional<std::string> {
            if (++taken == k.failAt) throw rt::Error(62);  // a read past the end
            if (taken > 3) return std::nullopt;
            return "A" + std::to_string(taken) + ",D";
        });
        EXPECT_EQ(result, k.expected) << "failing at " << k.failAt;
        if (k.failAt == 5) {
            EXPECT_EQ(defs(3, StatAbbreviation), "A3");
            EXPECT_EQ(defs(4, StatAbbreviation), "") << "past the end: a comma alone";
            EXPECT_EQ(defs(5, StatAbbreviation), "") << "the failed line leaves its column";
        }
    }
}

TEST_F(HeadingsTest, UnreadableFileIsReplacedByTheDefaultsSilently) {
    // A folder in the file's place can be neither read nor replaced: the call ends quietly.
    std::filesystem::create_directory(headingsPath());
    check(14);
    define();
    EXPECT_EQ(abbreviation(FGM2), "2PM");
    EXPECT_TRUE(driver().messages().empty());
    EXPECT_TRUE(std::filesystem::is_directory(headingsPath()));
}

struct FolderCase {
    const char* label;
    const char* programDir;
    bool toDefault;  // the default program folder, else the drive's RIDAZI folder
};

class ProgramDirTest : public StatModelTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ProgramDirTest, NormalisedBeforeTheHeadingsFileIsUsed) {
    stats().ProgramDir = GetParam().programDir;
    normalizeProgramDir();
    EXPECT_EQ(stats().ProgramDir, GetParam().toDefault ? programDir() : dataDir());
}

INSTANTIATE_TEST_SUITE_P(Folders, ProgramDirTest,
                         ::testing::Values(FolderCase{"Empty", "", true},
                                           FolderCase{"Upper", "C:\\RIDAZI", false},
                                           FolderCase{"MixedCase", "c:\\RiDaZi\\", false}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(StatModelTest, OtherProgramFolderIsKept) {
    stats().ProgramDir = "/opt/elsewhere/";
    normalizeProgramDir();
    EXPECT_EQ(stats().ProgramDir, "/opt/elsewhere/");
}

}  // namespace
