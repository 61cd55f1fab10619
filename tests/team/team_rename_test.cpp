#include "team/team_rename.h"
#include "core/team_state.h"
#include "platform/files/names.h"
#include "platform/forms/screen.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shell_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teamops::crlf;
using teamops::fileNames;
using teamops::fixture;
using teamops::rowName;

const std::string kInvalidName =
    "Not a valid ZarvoStats filename.  You cannot use a . in the file name except for .tm";

class RenameTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Mainmenu.get();
        testkit::copyFolder(fixture("archive/lions"), dataDir());
        // A player file far beyond the last one, and files that keep their names.
        for (const char* name : {"Lions.60", "Lions.bks", "Lions.ba2", "Lions.ftp", "Lions.str", "Lions.C100",
                                 "Lions.C101", "Lions.L101", "Lions.htm"})
            testkit::writeBytes(dataDir() + name, crlf({name}));
        TeamState& t = team();
        t.DataDir = dataDir();
        t.TeamFile = "Lions.tm";
        t.TeamBase = "Lions";
        t.GameFile = "Lions.GAM";
        t.RecentTeam1 = dataDir() + "Lions.tm";
    }
};

TEST_F(RenameTest, RenamesEveryFileOfTheTeamAndPointsTheStateAtThem) {
    const std::vector<std::string> before = fileNames(dataDir());
    driver().answerInput("Lions2");
    driver().answerMsgBox(forms::vbOK);
    RenameTeam();

    ASSERT_EQ(driver().inputs().size(), 1u);
    EXPECT_EQ(driver().inputs()[0].prompt, "Enter a New Filename\r\r");
    EXPECT_EQ(driver().inputs()[0].title, "Rename Lions.tm");
    EXPECT_EQ(driver().inputs()[0].defaultText, "Lions.tm");
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Rename Complete!");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbInformation);

    std::vector<std::string> renamed;
    for (int n :
         {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 60})
        renamed.push_back("Lions2." + std::to_string(n));
    for (const char* name :
         {"Lions2.gam", "Lions2.car", "Lions2.tm", "Lions2.def", "Lions2.lud", "Lions2.bak", "Lions2.htm",
          "Lions2.bks", "Lions2.C1", "Lions2.L3", "Lions2.C100"})
        renamed.push_back(name);
    // Not renamed: the second backup, the summary, the site settings, the report, numbers above 100.
    for (const char* name : {"Lions.ba2", "Lions.lea", "Lions.ftp", "Lions.str", "Lions.C101", "Lions.L101",
                             "Lions.ar", "types.dat"})
        if (files::exists(dataDir() + name)) renamed.push_back(name);
    std::sort(renamed.begin(), renamed.end());
    EXPECT_EQ(fileNames(dataDir()), renamed);
    EXPECT_EQ(fileNames(dataDir()).size(), before.size());
    EXPECT_EQ(testkit::readBytes(dataDir() + "Lions2.20"),
              testkit::readBytes(fixture("archive/lions/LIONS.20")));

    const TeamState& t = team();
    EXPECT_EQ(t.TeamFile, "Lions2.tm");
    EXPECT_EQ(t.TeamBase, "Lions2");
    EXPECT_EQ(t.GameFile, "Lions2.gam");
    EXPECT_EQ(t.RecentTeam1, dataDir() + "Lions2.tm");
    EXPECT_EQ(Mainmenu->caption(), "ZarvoStats : " + dataDir() + "Lions2.tm");
    EXPECT_EQ(frmStatus->lblStatusLine.caption(), "Rename Complete");
    EXPECT_FALSE(frmStatus->visible());
}

TEST_F(RenameTest, TheCaptionFollowsTheSiteFamilyAsTheOpeningDoes) {
    shell().SiteFamily = 2;
    driver().answerInput("Lions2");
    driver().answerMsgBox(forms::vbOK);
    RenameTeam();
    EXPECT_EQ(Mainmenu->caption(), "Zarvo Stats : " + dataDir() + "Lions2.tm");
}

TEST_F(RenameTest, AFinalTmInCapitalsIsTheSameName) {
    driver().answerInput("Lions2.TM");
    driver().answerMsgBox(forms::vbOK);
    RenameTeam();
    EXPECT_EQ(team().TeamFile, "Lions2.tm");
    EXPECT_TRUE(files::exists(dataDir() + "Lions2.tm"));
    EXPECT_FALSE(files::exists(dataDir() + "Lions.tm"));
}

struct RefusedCase {
    const char* label;
    std::vector<std::string> answers;
    std::vector<std::string> messages;
};

class RenameRefused : public RenameTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RenameRefused, LeavesEveryFileAndTheState) {
    const std::vector<std::string> before = fileNames(dataDir());
    for (const std::string& answer : GetParam().answers)
        driver().answerInput(answer);
    for (size_t i = 0; i < GetParam().messages.size(); ++i)
        driver().answerMsgBox(forms::vbOK);
    RenameTeam();
    EXPECT_EQ(driver().inputs().size(), GetParam().answers.size());
    std::vector<std::string> shown;
    for (const auto& message : driver().messages())
        shown.push_back(message.prompt);
    EXPECT_EQ(shown, GetParam().messages);
    EXPECT_EQ(fileNames(dataDir()), before);
    EXPECT_EQ(team().TeamFile, "Lions.tm");
    EXPECT_EQ(team().TeamBase, "Lions");
}

INSTANTIATE_TEST_SUITE_P(Answers, RenameRefused,
                         ::testing::Values(RefusedCase{"Nothing", {""}, {}},
                                           RefusedCase{"SameName", {"Lions.tm"}, {}},
                                           RefusedCase{"DotInName", {"Lions.old", ""}, {kInvalidName}},
                                           RefusedCase{"NothingBeforeTheDot", {".tm", ""}, {kInvalidName}},
                                           RefusedCase{"FolderPart",
                                                       {"../Lions2", "sub/Lions2", ""},
                                                       {kInvalidName, kInvalidName}}),
                         rowName<RefusedCase>);

TEST_F(RenameTest, AnExistingTeamIsReplacedOnlyAfterOk) {
    testkit::writeBytes(dataDir() + "Cubs.tm", "cubs roster\r\n");
    testkit::writeBytes(dataDir() + "Cubs.1", "cubs player\r\n");
    testkit::writeBytes(dataDir() + "Cubs.99", "other cubs player\r\n");
    const std::string question =
        dataDir() + "Cubs.tm  currently exists and will be overwritten \r\rOk to replace team ?";
    driver().answerInput("Cubs");
    driver().answerMsgBox(forms::vbCancel);
    driver().answerInput("Cubs");
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    RenameTeam();

    ASSERT_EQ(driver().messages().size(), 3u);
    EXPECT_EQ(driver().messages()[0].prompt, question);
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKCancel);
    EXPECT_EQ(driver().messages()[1].prompt, question);
    EXPECT_EQ(driver().messages()[2].prompt, "Rename Complete!");
    EXPECT_EQ(testkit::readBytes(dataDir() + "Cubs.tm"),
              testkit::readBytes(fixture("archive/lions/Lions.tm")));
    EXPECT_EQ(testkit::readBytes(dataDir() + "Cubs.1"), testkit::readBytes(fixture("archive/lions/Lions.1")));
    EXPECT_EQ(testkit::readBytes(dataDir() + "Cubs.99"), "other cubs player\r\n");
    EXPECT_EQ(team().TeamFile, "Cubs.tm");
}

TEST_F(RenameTest, TheCurrentBaseNameKeepsEveryFile) {
    const std::vector<std::string> before = fileNames(dataDir());
    driver().answerInput("LIONS");
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    RenameTeam();
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[1].prompt, "Rename Complete!");
    EXPECT_EQ(fileNames(dataDir()), before);
    EXPECT_EQ(testkit::readBytes(dataDir() + "Lions.1"),
              testkit::readBytes(fixture("archive/lions/Lions.1")));
}

TEST_F(RenameTest, ACancelDuringThePlayerFilesPutsTheirNamesBack) {
    const std::vector<std::string> before = fileNames(dataDir());
    driver().answerInput("Lions2");
    driver().whenWaiting([] {});
    driver().whenWaiting([] {});
    driver().whenWaiting([] { frmStatus->cmdCancelit.userClick(); });
    driver().answerMsgBox(forms::vbYes);
    RenameTeam();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Ok to Cancel Backup");
    EXPECT_EQ(fileNames(dataDir()), before);
    EXPECT_EQ(team().TeamFile, "Lions.tm");
    EXPECT_FALSE(frmStatus->visible());
}

struct BlockedCase {
    const char* label;
    const char* stray;  // a file of the new name, left by another team, that no rename may replace
};

class RenameBlocked : public RenameTest, public ::testing::WithParamInterface<BlockedCase> {};

// A file that cannot take its new name must not leave the team split between two names under a
// "Rename Complete!" note: every file goes back to the old name and the user is told.
TEST_P(RenameBlocked, PutsEveryNameBackAndSaysSo) {
    testkit::writeBytes(dataDir() + GetParam().stray, "stray\r\n");
    const std::vector<std::string> before = fileNames(dataDir());
    driver().answerInput("Lions2");
    driver().answerMsgBox(forms::vbOK);
    RenameTeam();

    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "A problem occured renaming your team.  Please check the disk and filename and try again");
    EXPECT_EQ(fileNames(dataDir()), before);
    EXPECT_EQ(testkit::readBytes(dataDir() + GetParam().stray), "stray\r\n");
    EXPECT_EQ(testkit::readBytes(dataDir() + "Lions.tm"),
              testkit::readBytes(fixture("archive/lions/Lions.tm")));
    const TeamState& t = team();
    EXPECT_EQ(t.TeamFile, "Lions.tm");
    EXPECT_EQ(t.TeamBase, "Lions");
    EXPECT_EQ(t.GameFile, "Lions.GAM");
    EXPECT_FALSE(frmStatus->visible());
}

INSTANTIATE_TEST_SUITE_P(Stray, RenameBlocked,
                         ::testing::Values(BlockedCase{"PlayerFile", "Lions2.20"},
                                           BlockedCase{"GameList", "Lions2.gam"},
                                           BlockedCase{"LastCombinationFile", "Lions2.C100"}),
                         rowName<BlockedCase>);

TEST_F(RenameTest, AnUnreadableRosterStopsBeforeAnyRename) {
    team().TeamFile = "Ghost.tm";
    const std::vector<std::string> before = fileNames(dataDir());
    driver().answerInput("Lions2");
    driver().answerMsgBox(forms::vbOK);
    RenameTeam();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "A problem occured renaming your team.  Please check the disk and filename and try again");
    EXPECT_EQ(fileNames(dataDir()), before);
    EXPECT_EQ(forms::screen().mousePointer(), 0);
}

}  // namespace
