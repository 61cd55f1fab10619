#include "team/team_open.h"
#include "core/team_files.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/forms/screen.h"
#include "platform/rt/text.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"
#include "team_fixture.h"

#include <gtest/gtest.h>

namespace {

using OpenTeamTest = TeamTest;

TEST_F(OpenTeamTest, FixtureTeamFillsStateAndWindows) {
    openLions();
    TeamState& t = team();
    EXPECT_EQ(t.TeamFile, "Lions.tm");
    EXPECT_EQ(t.TeamBase, "Lions");
    EXPECT_EQ(t.GameFile, "Lions.GAM");
    EXPECT_EQ(t.DataDir, dataDir());
    EXPECT_EQ(t.PlayerCount, 5);
    EXPECT_EQ(t.MaxPlayerFileNo, 6);
    EXPECT_EQ(t.RecentTeam1, dataDir() + "Lions.tm");
    EXPECT_EQ(t.PlayerRecordChanged, "n");
    EXPECT_EQ(t.PlayerFileNos[1], "2024      ");
    EXPECT_EQ(t.PositionLayouts(1, 1), 1);
    EXPECT_EQ(t.PositionLayouts(2, 1), 3);
    EXPECT_EQ(t.PositionLayouts(3, 1), -1);
    EXPECT_EQ(t.CareerTable(1, 4),
              "2024\t10\t90\t20\t5\t80\t25\t75\t40\t22\t12\t10\t240\t0\t0\t6\t14\t9\t30\t\t");
    EXPECT_EQ(t.RosterPrintTable.entryUpper(), 5);

    FrmTeamsOpen& w = *frmTeamsOpen.loaded();
    EXPECT_TRUE(w.visible());
    ASSERT_EQ(w.lstPlayers.listCount(), 3);
    EXPECT_EQ(w.lstPlayers.list(2), "Carl Center");
    EXPECT_EQ(w.lstPlayers.listIndex(), 0);
    EXPECT_EQ(w.txtName.text(), "Alan Guard");
    EXPECT_EQ(w.txtTeam.text(), "Lions");
    EXPECT_EQ(w.txtTeamYear.text(), "2024");
    EXPECT_EQ(w.txtAbbrev.text(), "LNS");
    EXPECT_EQ(w.Label2[0].toolTipText(), "L123");
    EXPECT_EQ(w.txtSchoolName.text(), "Central High");
    EXPECT_EQ(w.txtCoach.text(), "Pat Coach");
    EXPECT_EQ(w.cmbGender.text(), "Boys");
    EXPECT_EQ(w.txtTeamColor.backColor(), 32768u);
    EXPECT_EQ(w.txtInnings.text(), "32");
    EXPECT_EQ(w.lblCareerStats[3].caption(), "Per 32");
    EXPECT_EQ(w.txtPeriods.text(), "4");
    EXPECT_EQ(w.chkCareer.value(), 0);
    EXPECT_EQ(w.SSTab1.tab(), 1);
    EXPECT_EQ(w.SSTab1.tag(), "1");
    EXPECT_EQ(w.lblTeamStats[0].caption(), " 3");
    EXPECT_EQ(w.chkAllGames.value(), 1);
    EXPECT_TRUE(w.lblCareerStats[1].font().bold);
    EXPECT_EQ(w.Label1[0].tag(), "Never");
    // The opening's own filling of the boxes leaves the header entries as read.
    EXPECT_EQ(t.TeamChanged, "n");
    EXPECT_EQ(rosterLineText(teamTables(), 1), "Lions|2024|32~4~ 0~1|LNS~L123");
    EXPECT_EQ(t.PlayerAddress[2], "Central High~Pat Coach^Boys");

    FrmMainmenu& m = *Mainmenu.loaded();
    EXPECT_EQ(m.caption(), "ZarvoStats : " + dataDir() + "Lions.tm");
    EXPECT_EQ(m.OpenFileList.caption(), "1: " + dataDir() + "Lions.tm");
    EXPECT_FALSE(m.menuOpenFile.enabled());
    EXPECT_TRUE(m.menuClose.enabled());
    EXPECT_TRUE(m.mnuRename.enabled());
    EXPECT_TRUE(m.mnuCloud.enabled());
    EXPECT_FALSE(m.menuDelete.enabled());
    EXPECT_FALSE(m.menuBackupA[3].enabled());
    EXPECT_TRUE(m.menuChangeWindow[1].visible());
    EXPECT_FALSE(m.GroupPush3D1[0].enabled());
    EXPECT_TRUE(m.GroupPush3D1[1].enabled());
    EXPECT_EQ(frmStatus->lblOpponent.caption(), "0");
    EXPECT_EQ(forms::screen().mousePointer(), 0);
    expectNoMoreMessages();
}

TEST_F(OpenTeamTest, EmptyNameOnlyResetsTheFlags) {
    TeamState& t = team();
    t.TeamChanged = "Y";
    t.MaxPlayerFileNo = 9;
    t.TeamFile = "";
    OpenTeamFile(t.TeamFile, t.DataDir);
    EXPECT_EQ(t.TeamChanged, "N");
    EXPECT_EQ(t.PlayerRecordChanged, "N");
    EXPECT_EQ(t.MaxPlayerFileNo, 0);
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
}

TEST_F(OpenTeamTest, WindowsPathWithEmptyFolderIsSplitIntoDataDir) {
    copyTeam();
    TeamState& t = team();
    t.TeamFile = "C:\\RIDAZI\\Lions.tm";
    std::string folder;
    OpenTeamFile(t.TeamFile, folder);
    EXPECT_EQ(t.TeamFile, "Lions.tm");
    EXPECT_EQ(t.DataDir, dataDir());
    EXPECT_EQ(folder, dataDir());
    EXPECT_EQ(t.GameFile, "Lions.GAM");
    EXPECT_EQ(t.RecentTeam1, dataDir() + "Lions.tm");
    EXPECT_EQ(t.TeamChanged, "n");
}

TEST_F(OpenTeamTest, FolderWithoutTrailingSlashGetsOne) {
    copyTeam();
    TeamState& t = team();
    t.TeamFile = "Lions.tm";
    t.DataDir = dataDir().substr(0, dataDir().size() - 1);
    OpenTeamFile(t.TeamFile, t.DataDir);
    EXPECT_EQ(t.DataDir, dataDir());
    EXPECT_EQ(t.PlayerCount, 5);
}

TEST_F(OpenTeamTest, RecentEntriesFollowWhatWasOpened) {
    copyTeam();
    testkit::writeBytes(dataDir() + "Bears.tm", "Bears|2024|32~4~ 0~0|BRS|\r\n|||\r\n");
    TeamState& t = team();
    const std::string lions = dataDir() + "Lions.tm", bears = dataDir() + "Bears.tm";
    auto openPath = [&](const std::string& path) {
        frmTeamsOpen.unload();
        t.TeamFile = path;
        std::string folder;
        OpenTeamFile(t.TeamFile, folder);
    };
    openPath(bears);
    openPath(lions);
    EXPECT_EQ(t.RecentTeam1, lions);
    EXPECT_EQ(t.RecentTeam2, bears);
    openPath(t.RecentTeam1);  // entry "1: " again: nothing moves
    EXPECT_EQ(t.RecentTeam1, lions);
    EXPECT_EQ(t.RecentTeam2, bears);
    openPath(t.RecentTeam2);  // entry "2: " swaps them
    EXPECT_EQ(t.RecentTeam1, bears);
    EXPECT_EQ(t.RecentTeam2, lions);
    EXPECT_EQ(Mainmenu->OpenFileList2.caption(), "2: " + lions);
}

TEST_F(OpenTeamTest, BackupFileOpensWithoutTouchingRecentEntries) {
    copyTeam();
    testkit::writeBytes(dataDir() + "Lions.bak", data("Lions.tm"));
    TeamState& t = team();
    t.RecentTeam1 = "one";
    t.RecentTeam2 = "two";
    openTeam("Lions.bak");
    EXPECT_EQ(t.PlayerCount, 5);
    EXPECT_EQ(t.TeamBase, "Lions");
    EXPECT_EQ(t.RecentTeam1, "one");
    EXPECT_EQ(t.RecentTeam2, "two");
}

struct FailureCase {
    const char* label;
    const char* file;
    const char* content;  // nullptr: no such file
    int rosterMax;
};

class OpenFailureTest : public TeamTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(OpenFailureTest, ShowsTheUacMessageAndUnloadsTheTeamWindow) {
    const FailureCase& c = GetParam();
    if (c.content) testkit::writeBytes(dataDir() + c.file, c.content);
    Mainmenu.get();
    team().RosterMax = static_cast<int16_t>(c.rosterMax);
    team().RecentTeam1 = "before";
    driver().answerMsgBox(forms::vbOK);
    openTeam(c.file);
    expectMessage(
        "Problem with UAC or cannot locate file " + dataDir() + " " + c.file +
            "\r\rIf you are using Windows 7, 8, 10 or Vista exit out and start ZarvoStats by right "
            "clicking on the ridaziball icon and chosing [Run as Administrator]\r(This only needs to be "
            "done once)",
        forms::vbOKOnly);
    EXPECT_EQ(team().TeamChanged, "");
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
    EXPECT_EQ(team().RecentTeam2, "before");  // moved before the file was tried
    EXPECT_EQ(forms::screen().mousePointer(), 0);
    expectNoMoreMessages();
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureTest,
    ::testing::Values(FailureCase{"Missing", "Nobody.tm", nullptr, 5001},
                      FailureCase{"NameWithoutDot", "Lions", "Lions|2024|||\r\n|||\r\n", 5001},
                      FailureCase{"MoreLinesThanRosterMax", "Big.tm", "a|\r\nb|\r\nc|\r\nd|\r\n", 3}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(OpenTeamTest, ArchiveThatGivesNoRosterShowsTheArchiveMessage) {
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    openTeam("Lions.ar");
    ASSERT_EQ(driver().messages().size(), 2u);  // the restore's own word first
    EXPECT_EQ(driver().messages()[1].prompt,
              "Cannot locate file " + dataDir() +
                  " Lions.tm\r\rIf you opened this file from an Archive format then "
                  "close the Team Form and use the [Open Exiting Team] button as the file name may be "
                  "slightly different "
                  "from the archive name.");
    EXPECT_EQ(driver().messages()[1].flags, forms::vbOKOnly);
    EXPECT_EQ(team().TeamChanged, "");
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
}

TEST_F(OpenTeamTest, NewTeamOpensReadyToAddPlayers) {
    testkit::writeBytes(dataDir() + "Fresh.tm", newTeamFileText("", 2024));
    openTeam("Fresh.tm");
    TeamState& t = team();
    FrmTeamsOpen& w = *frmTeamsOpen.loaded();
    EXPECT_EQ(t.PlayerCount, 2);
    EXPECT_EQ(t.MaxPlayerFileNo, 0);
    EXPECT_EQ(t.NewPlayerIndex, 3);
    EXPECT_EQ(t.AddPlayerMode, "ON");
    EXPECT_EQ(w.lstPlayers.listCount(), 0);
    EXPECT_EQ(w.txtTeam.text(), "");
    EXPECT_EQ(w.txtTeamYear.text(), "2024");
    EXPECT_EQ(w.txtSchoolName.text(), "");
    EXPECT_EQ(w.lblStatusLine.caption(), kNoPlayersHint);
    EXPECT_EQ(w.lblTeamStats[0].caption(), " 0");
    EXPECT_TRUE(Mainmenu->Help3D1.value());
    EXPECT_EQ(w.SSTab1.tab(), 0);
    for (int l = 1; l <= 10; ++l)
        for (int p = 1; p <= 17; ++p)
            ASSERT_EQ(t.PositionLayouts(l, p), 0);
    // A missing career file is created with its header and nothing more.
    EXPECT_EQ(data("Fresh.CAR"), "Career Database\r\n\r\n");
    expectNoMoreMessages();
}

TEST_F(OpenTeamTest, MissingFirstPlayerFileIsReportedOnceAndTheOpeningGoesOn) {
    copyTeam();
    files::kill(dataDir() + "Lions.1");
    driver().answerMsgBox(forms::vbOK);
    openTeam();
    expectMessage(
        "The player database for Alan Guard cannot be found.\r\rIf you moved your team file to another "
        "location, use our Backup Team command on the Main Menu to copy all the player data.\r\rIf you "
        "renamed the team file manually, rename it back to the original team name and then open the old "
        "team file name and use our menu File>Rename/Move Team.",
        forms::vbCritical, kPlayerDataMissingTitle);
    expectNoMoreMessages();
    EXPECT_EQ(team().PositionLayouts(1, 2), 2);
    EXPECT_TRUE(frmTeamsOpen->visible());
}

TEST_F(OpenTeamTest, TeamFilesAreFoundInAnyLetterCase) {
    copyTeam();
    files::name(dataDir() + "Lions.CAR", dataDir() + "Lions.car");
    files::name(dataDir() + "Lions.GAM", dataDir() + "lions.gam");
    files::name(dataDir() + "Lions.1", dataDir() + "LIONS.1");
    testkit::writeBytes(dataDir() + "LIONS.BKS", "Backup 03-01-2024\r\nsecond\r\n");
    openTeam();
    expectNoMoreMessages();  // LIONS.1 is the first player's file
    EXPECT_EQ(team().CareerTable(2, 3).substr(0, 5), "2023\t");
    EXPECT_FALSE(files::exists(dataDir() + "Lions.CAR") &&
                 files::resolve(dataDir() + "Lions.CAR") != dataDir() + "Lions.car");
    EXPECT_EQ(files::dir(dataDir(), "*.car").size(), 1u);
    EXPECT_EQ(frmTeamsOpen->Label1[0].tag(), "Backup 03-01-2024");
}

TEST_F(OpenTeamTest, CareerTeamShowsTheCareerView) {
    copyTeam();
    std::string roster = data("Lions.tm");
    roster.replace(roster.find("32~4~ 0~1"), 9, "32~4~ 1~2");
    testkit::writeBytes(dataDir() + "Lions.tm", roster);
    openTeam();
    FrmTeamsOpen& w = *frmTeamsOpen.loaded();
    EXPECT_EQ(w.chkCareer.value(), 1);
    EXPECT_EQ(w.chkAllGames.value(), 0);
    EXPECT_TRUE(w.lblCareerStats[5].font().bold);
    EXPECT_FALSE(w.lblCareerStats[1].font().bold);
    EXPECT_EQ(w.lblCareerStats[1].tag(), "5");
    EXPECT_EQ(w.SSTab1.tab(), 2);
    EXPECT_EQ(team().TeamChanged, "n");
}

TEST_F(OpenTeamTest, SampleTeamIsWelcomedAndSavedWithItsDefaults) {
    testkit::writeBytes(dataDir() + "sample.tm", "Lions|2024|32~4~ 0~3|LNS\r\n|||\r\nAl|1||~~G~5\r\n");
    testkit::writeBytes(dataDir() + "sample.1", "sample. 1For Player Al Last Edited on 01-01-2024\r\n");
    driver().answerMsgBox(forms::vbOK);
    openTeam("sample.tm");
    expectMessage(sampleWelcomeMessage(), forms::vbInformation, kSampleWelcomeTitle);
    expectNoMoreMessages();
    EXPECT_EQ(
        sampleWelcomeMessage(),
        "Welcome to ZarvoStats Novarel for Varovarezu\r\rTo get started with Live Scoring, press [Games] "
        "above, then press the [LiveScore] button below.\r\rIf you need any assistance press the [User's "
        "Guides] button on the main menu page.");
    FrmTeamsOpen& w = *frmTeamsOpen.loaded();
    EXPECT_EQ(frmStatus->lblOpponent.caption(), "1");
    EXPECT_EQ(w.SSTab1.tab(), 0);  // the sample always opens on its first page
    EXPECT_EQ(w.txtTeamColor.backColor(), 128u);
    EXPECT_EQ(team().TeamChanged, "N");
    const std::string saved = data("sample.tm");
    EXPECT_NE(saved.find("|My School~My Coach^| 128\r\n"), std::string::npos) << testkit::visible(saved);
}

TEST_F(OpenTeamTest, ShippedSampleTeamOpensWithItsPlayersAndGames) {
    testkit::copyFolder(std::string(TAVRIX_SOURCE_DIR) + "/resources/sample", dataDir());
    driver().answerMsgBox(forms::vbOK);
    openTeam("sample.tm");
    expectMessage(sampleWelcomeMessage(), forms::vbInformation, kSampleWelcomeTitle);
    expectNoMoreMessages();
    EXPECT_EQ(team().PlayerCount, 14);
    EXPECT_EQ(team().MaxPlayerFileNo, 12);
    EXPECT_EQ(frmTeamsOpen->lstPlayers.listCount(), 12);
    EXPECT_EQ(team().PositionLayouts(2, 5), 6);
    EXPECT_EQ(team().TeamChanged, "N");
    const std::string layoutLine = rt::field(data("sample.tm"), "\r\n", 2);
    EXPECT_EQ(layoutLine.substr(layoutLine.rfind("~|")), "~||My School~My Coach^| 128");
}

TEST_F(OpenTeamTest, SampleNameInOtherCaseIsMarkedButNotWelcomed) {
    testkit::writeBytes(dataDir() + "Sample.TM", "Lions|2024|32~4~ 0~3|LNS\r\n|||\r\n");
    openTeam("Sample.TM");
    EXPECT_EQ(frmStatus->lblOpponent.caption(), "1");
    EXPECT_EQ(frmTeamsOpen->SSTab1.tab(), 3);
    expectNoMoreMessages();
}

}  // namespace

namespace {

// A team opened while another team's window is still open (the command-line team after the last
// team) shows only its own players and header, and the main window stays in the open-team state.
TEST_F(OpenTeamTest, ASecondTeamOverAnOpenOneShowsOnlyItsOwnPlayers) {
    openLions();
    testkit::copyFolder(std::string(TAVRIX_FIXTURES) + "/bears", dataDir());
    FrmTeamsOpen& lions = *frmTeamsOpen.loaded();
    lions.txtNotes.setText("stale note");
    lions.txtPeriods.setText("2");
    openTeam("Bears.tm");

    TeamState& t = team();
    EXPECT_EQ(t.TeamFile, "Bears.tm");
    EXPECT_EQ(t.PlayerCount, 4);
    EXPECT_EQ(t.PlayerNames[5], "");
    FrmTeamsOpen& w = *frmTeamsOpen.loaded();
    EXPECT_TRUE(w.visible());
    ASSERT_EQ(w.lstPlayers.listCount(), 2);
    EXPECT_EQ(w.lstPlayers.list(0), "Dan Wing");
    EXPECT_EQ(w.lstPlayers.list(1), "Eli Post");
    EXPECT_EQ(w.lstPlayers.listIndex(), 0);
    EXPECT_EQ(w.txtName.text(), "Dan Wing");
    EXPECT_EQ(w.txtNotes.text(), "");
    EXPECT_EQ(w.txtPeriods.text(), "4");
    EXPECT_EQ(w.txtSchoolName.text(), "North High");
    EXPECT_EQ(w.lblTeamStats[0].caption(), " 2");
    FrmMainmenu& m = *Mainmenu.loaded();
    EXPECT_EQ(m.caption(), "ZarvoStats : " + dataDir() + "Bears.tm");
    EXPECT_FALSE(m.menuOpenFile.enabled());
    EXPECT_TRUE(m.menuChangeWindow[1].visible());
    EXPECT_TRUE(m.GroupPushForm[1].visible());
    EXPECT_TRUE(m.GroupPush3D1[1].enabled());
    expectNoMoreMessages();
}

}  // namespace
