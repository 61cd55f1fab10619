// The main window's Rename Team command: a team chosen in the program's file dialog gets a new
// base name for all its files, whatever their letter case; the open team follows its files.
#include "core/team_state.h"
#include "platform/files/names.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "shell/frmcmndlg.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/recent_teams.h"
#include "shell/shell_state.h"
#include "team/team_open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string fixture(const std::string& name) { return std::string(TAVRIX_FIXTURES) + "/" + name; }

class RenameTeamCommandTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        testkit::ProgramTest::SetUp();
        Mainmenu->show();
        testkit::copyFolder(fixture("archive/lions"), season());
        team().BrowseDir = season();
    }
    std::string season() const { return dataDir() + "season/"; }
    // Exact names, so a file that kept its old letter case shows.
    bool hasExactly(const std::string& name) const { return std::filesystem::exists(season() + name); }
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(season()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The next showing of the file dialog picks `name`, or cancels with an empty name.
    void chooseInDialog(const std::string& name) {
        driver().answerModal("frmCmnDlg", [this, name](forms::Form& f) {
            auto& w = static_cast<FrmCmnDlg&>(f);
            dialogCaption_ = w.caption();
            if (name.empty()) {
                ASSERT_TRUE(w.cmdOpenCancel.userClick());
                return;
            }
            w.txtOpenFile.setText(name);
            ASSERT_TRUE(w.cmdOpenOK.userClick());
        });
    }
    std::vector<std::string> shownMessages() {
        std::vector<std::string> shown;
        for (const auto& m : driver().messages())
            shown.push_back(m.prompt);
        return shown;
    }

    std::string dialogCaption_;
};

TEST_F(RenameTeamCommandTest, RenamesEveryFileOfTheChosenTeamInAnyLetterCase) {
    FrmMainmenu& m = Mainmenu.get();
    ASSERT_TRUE(m.menuCopy.visible());
    chooseInDialog("Lions.tm");
    driver().answerInput("Cubs");
    driver().answerMsgBox(forms::vbOK);
    ASSERT_TRUE(m.menuCopy.userClick());

    EXPECT_EQ(dialogCaption_, "Select Team or File to Rename");
    ASSERT_EQ(driver().inputs().size(), 1u);
    EXPECT_EQ(driver().inputs()[0].prompt, "Enter a new team name to rename Lions");
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Rename Complete!");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbInformation);
    // LIONS.20, lions.12, lions.gam and LIONS.L3 are spelt otherwise in the folder.
    for (const char* name : {"Cubs.1", "Cubs.12", "Cubs.20", "Cubs.30", "Cubs.gam", "Cubs.car", "Cubs.tm",
                             "Cubs.def", "Cubs.lud", "Cubs.bak", "Cubs.C1", "Cubs.L3"})
        EXPECT_TRUE(hasExactly(name)) << name;
    for (const char* name : {"Lions.1", "Lions.12", "Lions.20", "Lions.gam", "Lions.tm", "Lions.L3"})
        EXPECT_FALSE(files::exists(season() + name)) << name;
    for (const char* name : {"Lions.ftp", "Lions.lea", "types.dat"})
        EXPECT_TRUE(hasExactly(name)) << name;
    EXPECT_EQ(testkit::readBytes(season() + "Cubs.tm"),
              testkit::readBytes(fixture("archive/lions/Lions.tm")));
    EXPECT_EQ(testkit::readBytes(season() + "Cubs.20"),
              testkit::readBytes(fixture("archive/lions/LIONS.20")));
    // No team was open: the team state is not the renamed team's.
    EXPECT_EQ(team().TeamFile, "");
    EXPECT_EQ(m.caption(), "ZarvoStats");
    EXPECT_FALSE(frmStatus->visible());
}

struct KeptCase {
    const char* label;
    const char* chosen;                // "" cancels the dialog
    std::vector<std::string> answers;  // input box answers
    bool otherTeam;                    // a team Cubs is in the folder
    std::vector<int> buttons;          // message box answers
    std::vector<std::string> messages;
};

class RenameTeamCommandKeeps : public RenameTeamCommandTest,
                               public ::testing::WithParamInterface<KeptCase> {};

TEST_P(RenameTeamCommandKeeps, EveryFileWhenTheCommandEndsEarly) {
    const KeptCase& c = GetParam();
    if (c.otherTeam) testkit::writeBytes(season() + "Cubs.tm", "Cubs|2024\r\n");
    const std::vector<std::string> before = listing();
    chooseInDialog(c.chosen);
    for (const std::string& answer : c.answers)
        driver().answerInput(answer);
    for (int button : c.buttons)
        driver().answerMsgBox(button);
    Mainmenu->menuCopy_Click();
    EXPECT_EQ(driver().inputs().size(), c.answers.size());
    std::vector<std::string> expected;
    for (const std::string& m : c.messages)
        expected.push_back(m == "question" ? season() +
                                                 "Cubs.tm  currently exists and will be overwritten "
                                                 "\r\rOk to replace team ?"
                                           : m);
    EXPECT_EQ(shownMessages(), expected);
    EXPECT_EQ(listing(), before);
    if (c.otherTeam) {
        EXPECT_EQ(testkit::readBytes(season() + "Cubs.tm"), "Cubs|2024\r\n");
    }
}

const char* const kInvalid =
    "Not a valid ZarvoStats filename.  You cannot use a . in the file name except for .tm";

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameTeamCommandKeeps,
    ::testing::Values(
        KeptCase{"CancelledDialog", "", {}, false, {}, {}},
        KeptCase{"EmptyAnswer", "Lions.tm", {""}, false, {}, {}},
        KeptCase{"SameName", "Lions.tm", {"Lions.tm"}, false, {}, {}},
        KeptCase{"DotInName", "Lions.tm", {"Cubs.old"}, false, {forms::vbOK}, {kInvalid}},
        // A typed folder part never moves the team out of its folder.
        KeptCase{"FolderPart", "Lions.tm", {"../Cubs"}, false, {forms::vbOK}, {kInvalid}},
        KeptCase{"OtherTeamKeptOnCancel", "Lions.tm", {"Cubs"}, true, {forms::vbCancel}, {"question"}}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(RenameTeamCommandTest, TheOpenTeamFollowsItsRenamedFilesAndTheSiteFamily) {
    testkit::copyFolder(fixture("team"), dataDir());
    TeamState& t = team();
    t.TeamFile = "Lions.tm";
    t.DataDir = dataDir();
    OpenTeamFile(t.TeamFile, t.DataDir);
    ASSERT_EQ(t.TeamChanged, "n");
    shell().SiteFamily = 2;
    t.BrowseDir = dataDir();
    chooseInDialog("Lions.tm");
    driver().answerInput("Cubs.TM");
    driver().answerMsgBox(forms::vbOK);
    Mainmenu->menuCopy_Click();

    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Rename Complete!"});
    for (const char* name : {"Cubs.tm", "Cubs.gam", "Cubs.6"})
        EXPECT_TRUE(std::filesystem::exists(dataDir() + name)) << name;
    EXPECT_EQ(t.TeamFile, "Cubs.tm");
    EXPECT_EQ(t.TeamBase, "Cubs");
    EXPECT_EQ(t.GameFile, "Cubs.gam");
    EXPECT_EQ(t.RecentTeam1, dataDir() + "Cubs.tm");
    EXPECT_EQ(Mainmenu->caption(), "Zarvo Stats : " + dataDir() + "Cubs.tm");
}

// The recent-team entries of the File menu after a rename. Paths are relative to the data folder
// unless they are Windows paths, as defaults.inf may hold them.
struct RecentCase {
    const char* label;
    const char* recent1;
    const char* recent2;
    const char* expected1;
    const char* expected2;
};

class RecentTeamsAfterRename : public RenameTeamCommandTest,
                               public ::testing::WithParamInterface<RecentCase> {
protected:
    std::string path(const std::string& entry) const {
        return entry.empty() || entry.rfind("C:", 0) == 0 ? entry : dataDir() + entry;
    }
};

TEST_P(RecentTeamsAfterRename, FollowTheRenamedTeamWithoutStaleOrDoubledEntries) {
    const RecentCase& c = GetParam();
    TeamState& t = team();
    t.RecentTeam1 = path(c.recent1);
    t.RecentTeam2 = path(c.recent2);
    chooseInDialog("Lions.tm");
    driver().answerInput("Cubs");
    driver().answerMsgBox(forms::vbOK);
    Mainmenu->menuCopy_Click();
    EXPECT_EQ(t.RecentTeam1, path(c.expected1));
    EXPECT_EQ(t.RecentTeam2, path(c.expected2));
    EXPECT_EQ(Mainmenu->OpenFileList.caption(), "1: " + path(c.expected1));
    EXPECT_EQ(Mainmenu->OpenFileList2.caption(), "2: " + path(c.expected2));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RecentTeamsAfterRename,
    ::testing::Values(
        RecentCase{"EntryOneFollows", "season/Lions.tm", "Tigers.tm", "season/Cubs.tm", "Tigers.tm"},
        RecentCase{"WindowsPathInAnyCaseFollows", "Tigers.tm", "C:\\RIDAZI\\season\\LIONS.TM", "Tigers.tm",
                   "season/Cubs.tm"},
        RecentCase{"DoubledEntryGoes", "season/Lions.tm", "season/Cubs.tm", "season/Cubs.tm", ""},
        RecentCase{"SameNameInAnotherFolderStays", "Lions.tm", "Tigers.tm", "Lions.tm", "Tigers.tm"}),
    [](const auto& row) { return std::string(row.param.label); });

// The open team's own rename: entry 1 and its caption name the new roster; the entry that named
// the new name before goes.
TEST_F(RenameTeamCommandTest, RenamingTheOpenTeamMovesItsRecentEntry) {
    testkit::copyFolder(fixture("team"), dataDir());
    TeamState& t = team();
    t.RecentTeam1 = dataDir() + "Cubs.tm";
    t.TeamFile = "Lions.tm";
    t.DataDir = dataDir();
    OpenTeamFile(t.TeamFile, t.DataDir);
    ASSERT_EQ(t.RecentTeam2, dataDir() + "Cubs.tm");
    driver().answerInput("Cubs");
    driver().answerMsgBox(forms::vbOK);
    ASSERT_TRUE(Mainmenu->mnuRename.userClick());
    EXPECT_EQ(t.TeamFile, "Cubs.tm");
    EXPECT_EQ(t.RecentTeam1, dataDir() + "Cubs.tm");
    EXPECT_EQ(t.RecentTeam2, "");
    EXPECT_EQ(Mainmenu->OpenFileList.caption(), "1: " + dataDir() + "Cubs.tm");
    EXPECT_EQ(Mainmenu->OpenFileList2.caption(), "2: ");
}

}  // namespace
