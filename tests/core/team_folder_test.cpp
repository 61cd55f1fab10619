#include "core/team_folder.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/testkit/file_size_limit.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using teamops::fileNames;
using teamops::rowName;

class TeamFolderTest : public testkit::ProgramTest {
protected:
    void touch(const std::string& name) { testkit::writeBytes(dataDir() + name, name + "\r\n"); }
};

struct PlayerFilesCase {
    const char* label;
    std::vector<std::string> names;
    std::vector<int> numbers;
};

class FindPlayerFiles : public TeamFolderTest, public ::testing::WithParamInterface<PlayerFilesCase> {};

TEST_P(FindPlayerFiles, FindsEveryNumberWhateverTheGaps) {
    for (const std::string& name : GetParam().names)
        touch(name);
    std::vector<int> numbers;
    for (const PlayerDataFile& file : findPlayerFiles(dataDir(), "Lions", 4999)) {
        numbers.push_back(file.number);
        EXPECT_TRUE(files::exists(dataDir() + file.name)) << file.name;
    }
    EXPECT_EQ(numbers, GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FindPlayerFiles,
    ::testing::Values(PlayerFilesCase{"GapOfFive",
                                      {"Lions.1", "Lions.2", "Lions.4", "Lions.10", "Lions.11"},
                                      {1, 2, 4, 10, 11}},
                      PlayerFilesCase{"StartAbove21", {"Lions.22", "Lions.23"}, {22, 23}},
                      PlayerFilesCase{"GapOfMoreThanFifty", {"Lions.12", "Lions.1", "Lions.70"}, {1, 12, 70}},
                      PlayerFilesCase{"AnyLetterCase", {"LIONS.3", "lions.1", "Lions.2"}, {1, 2, 3}},
                      PlayerFilesCase{"NotPlayerFiles",
                                      {"Lions.07", "Lions.0", "Lions.1a", "Lions.tm", "Lions2.5", "XLions.5",
                                       "Lions..5", "Lions.5000", "Lions.-1", "Lions. 5"},
                                      {}}),
    rowName<PlayerFilesCase>);

TEST_F(TeamFolderTest, AMissingFolderHasNoPlayerFiles) {
    EXPECT_TRUE(findPlayerFiles(dataDir() + "nowhere/", "Lions", 4999).empty());
}

struct FolderCase {
    const char* label;
    std::string a;
    std::string b;
    bool same;
};

class SameFolder : public TeamFolderTest, public ::testing::WithParamInterface<FolderCase> {
protected:
    void SetUp() override {
        TeamFolderTest::SetUp();
        files::mkdir(dataDir() + "Teams");
        files::mkdir(dataDir() + "Backup");
        std::filesystem::create_directory_symlink(dataDir() + "Teams", dataDir() + "link");
    }
};

TEST_P(SameFolder, ComparesRealPaths) {
    EXPECT_EQ(sameFolder(dataDir() + GetParam().a, dataDir() + GetParam().b), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Folders, SameFolder,
                         ::testing::Values(FolderCase{"Equal", "Teams", "Teams", true},
                                           FolderCase{"TrailingSlash", "Teams/", "Teams", true},
                                           FolderCase{"LetterCase", "TEAMS", "teams/", true},
                                           FolderCase{"SymbolicLink", "link", "Teams", true},
                                           FolderCase{"DotSegments", "Backup/../Teams", "Teams", true},
                                           FolderCase{"Other", "Backup", "Teams", false},
                                           FolderCase{"MissingOther", "Gone", "Teams", false}),
                         rowName<FolderCase>);

TEST(PlainFileName, RefusesFolderPartsDotsAndControlCharacters) {
    for (const char* good : {"Lions.tm", "Lions.GAM", "Lions.12", "a b.txt", "Équipe.tm", ".hidden"})
        EXPECT_TRUE(isPlainFileName(good)) << good;
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "C:x", "x..y", "a\tb", "a\rb",
                            "a\x7f"
                            "b"})
        EXPECT_FALSE(isPlainFileName(bad)) << bad;
}

TEST_F(TeamFolderTest, RenamingOntoItselfInAnyLetterCaseLeavesTheFile) {
    touch("Lions.7");
    renameFile(dataDir() + "Lions.7", dataDir() + "LIONS.7", false);
    renameFile(dataDir() + "Lions.7", dataDir() + "LIONS.7", true);
    EXPECT_EQ(fileNames(dataDir()), std::vector<std::string>{"Lions.7"});
    EXPECT_EQ(testkit::readBytes(dataDir() + "Lions.7"), "Lions.7\r\n");
}

TEST_F(TeamFolderTest, RenamingOntoAnotherFileReplacesOnlyWhenAllowed) {
    touch("Lions.7");
    touch("Cubs.7");
    try {
        renameFile(dataDir() + "Lions.7", dataDir() + "cubs.7", false);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrFileExists);
    }
    renameFile(dataDir() + "Lions.7", dataDir() + "cubs.7", true);
    EXPECT_EQ(fileNames(dataDir()), std::vector<std::string>{"cubs.7"});
    EXPECT_EQ(testkit::readBytes(dataDir() + "cubs.7"), "Lions.7\r\n");
}

TEST_F(TeamFolderTest, RemovingANameWithWildcardsRemovesOnlyThatFile) {
    touch("Li*.tm");
    touch("Lions.tm");
    removeFile(dataDir() + "li*.TM");
    EXPECT_EQ(fileNames(dataDir()), std::vector<std::string>{"Lions.tm"});
    try {
        removeFile(dataDir() + "Li?.tm");
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrFileNotFound);
    }
    EXPECT_EQ(fileNames(dataDir()), std::vector<std::string>{"Lions.tm"});
}

TEST_F(TeamFolderTest, CopyingTextEndsEveryLineWithCrLf) {
    testkit::writeBytes(dataDir() + "in.txt", "a\nb\r\n\r\nc");
    EXPECT_EQ(copyTextFile(dataDir() + "in.txt", dataDir() + "out.txt"), 4);
    EXPECT_EQ(testkit::readBytes(dataDir() + "out.txt"), "a\r\nb\r\n\r\nc\r\n");
}

TEST_F(TeamFolderTest, ACopyThatFailsMidwayLeavesTheDestinationAsItWas) {
    testkit::writeBytes(dataDir() + "in.gam", std::string(4000, 'x') + "\r\n");
    testkit::writeBytes(dataDir() + "Lions.GAM", "the game list\r\n");
    {
        testkit::FileSizeLimit limit(1000);
        EXPECT_THROW(copyTextFile(dataDir() + "in.gam", dataDir() + "lions.gam"), rt::Error);
    }
    EXPECT_EQ(testkit::readBytes(dataDir() + "Lions.GAM"), "the game list\r\n");
}

struct RotationCase {
    const char* label;
    bool twoLevels;
    std::vector<std::string> before;
    std::vector<std::string> after;  // name=content, sorted by name
};

class RosterBackups : public TeamFolderTest, public ::testing::WithParamInterface<RotationCase> {};

// Every file holds its own name, so where it went shows in its contents.
TEST_P(RosterBackups, MoveEachVersionOneStepBack) {
    for (const std::string& name : GetParam().before)
        touch(name);
    rotateRosterBackups(dataDir(), "Lions.tm", "Lions", GetParam().twoLevels);
    std::vector<std::string> after;
    for (const std::string& name : fileNames(dataDir()))
        after.push_back(name + "=" + testkit::readBytes(dataDir() + name).substr(0, 9));
    EXPECT_EQ(after, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, RosterBackups,
    ::testing::Values(RotationCase{"TeamKeepsTwoRosterVersions",
                                   true,
                                   {"Lions.tm", "Lions.bak", "Lions.ba2", "Lions.CAR", "Lions.CAK"},
                                   {"Lions.CAK=Lions.CAR", "Lions.ba2=Lions.bak", "Lions.bak=Lions.tm\r"}},
                      RotationCase{"OpponentKeepsOne",
                                   false,
                                   {"Lions.tm", "Lions.bak", "Lions.ba2", "Lions.CAR"},
                                   {"Lions.CAK=Lions.CAR", "Lions.ba2=Lions.ba2", "Lions.bak=Lions.tm\r"}},
                      RotationCase{"FirstSaveHasNothingToMove", true, {}, {}}),
    rowName<RotationCase>);

TEST(TeamNames, BaseNamesAndTypedRenameTargets) {
    const std::pair<const char*, const char*> bases[] = {
        {"Lions.tm", "Lions"}, {"Lions", "Lions"}, {"a.b.tm", "a"}, {".tm", ""}};
    for (const auto& [name, base] : bases)
        EXPECT_EQ(teamBaseOf(name), base) << name;
    const std::pair<const char*, const char*> targets[] = {{"Lions2", "Lions2"}, {"Lions2.TM", "Lions2"},
                                                           {"Lions2.gam", ""},   {".tm", ""},
                                                           {"sub/Lions", ""},    {"", ""}};
    for (const auto& [answer, base] : targets)
        EXPECT_EQ(renameTargetBase(answer), base) << answer;
}

}  // namespace
