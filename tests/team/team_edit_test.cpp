#include "core/stat_state.h"
#include "core/team_files.h"
#include "exchange/import_state.h"
#include "game/frmgames.h"
#include "platform/files/names.h"
#include "shell/frmstatus.h"
#include "team/frmteamsopen.h"
#include "team/roster_edit.h"
#include "team/team_save.h"
#include "team_fixture.h"

#include <gtest/gtest.h>

namespace {

class EditRosterTest : public TeamTest {
protected:
    static FrmTeamsOpen& w() { return *frmTeamsOpen.loaded(); }

    // The user presses Add and types a player into the editor.
    static void enterNewPlayer(const std::string& name, const std::string& number) {
        ASSERT_TRUE(w().cmdAddPlayer.userClick());
        w().txtName.setText(name);
        w().txtNumber.setText(number);
    }

    static void editPlayer(int listIndex, const std::string& name, const std::string& number) {
        w().lstPlayers.setListIndex(listIndex);
        w().txtName.setText(name);
        w().txtNumber.setText(number);
    }

    std::string centerOneFile() const { return dataDir() + "Lions.7"; }
};

TEST_F(EditRosterTest, AddingCenterOneCreatesHisDataFileAndRosterEntry) {
    openLions();
    enterNewPlayer("Center One", "7");
    EditTeamRoster();
    EXPECT_EQ(data("Lions.7"), "Lions. 7For Player Center One Last Edited on 03-15-2024\r\n");
    TeamState& t = team();
    EXPECT_EQ(t.PlayerCount, 6);
    EXPECT_EQ(t.MaxPlayerFileNo, 7);
    EXPECT_EQ(t.PlayerNames[6], "Center One");
    EXPECT_EQ(t.PlayerFileNos[6], "7         ");
    EXPECT_EQ(uniformNumber(t.PlayerDetails[6]), "7");
    EXPECT_EQ(t.TeamChanged, "Y");
    EXPECT_NE(t.PlayerRecordChanged, "Y");
    EXPECT_EQ(w().lstPlayers.listCount(), 4);
    EXPECT_EQ(w().lstPlayers.list(3), "Center One");
    EXPECT_EQ(w().lstPlayers.listIndex(), 3);
    EXPECT_EQ(w().lblTeamStats[0].caption(), " 4");
    EXPECT_FALSE(w().cmdSavePlayer.font().bold);
    EXPECT_TRUE(w().cmdAddPlayer.hasFocus());
    EXPECT_EQ(frmStatus->lblStatusLine.caption(), kEditDoneHint);
    expectNoMoreMessages();

    SaveTeamFile();
    const std::string roster = data("Lions.tm");
    EXPECT_NE(roster.find("\r\nCenter One|7|"), std::string::npos) << testkit::visible(roster);
    EXPECT_EQ(roster.substr(roster.size() - 4), "~7\r\n");
}

class ReservedNameTest : public EditRosterTest,
                         public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ReservedNameTest, IsStoredInItsOneSpelling) {
    const auto& [typed, stored] = GetParam();
    openLions();
    enterNewPlayer(typed, "");
    EditTeamRoster();
    ASSERT_EQ(team().PlayerCount, 6);
    EXPECT_EQ(team().PlayerNames[6], stored);
    EXPECT_EQ(w().lstPlayers.list(3), stored);
    EXPECT_EQ(w().txtName.text(), stored);
}

INSTANTIATE_TEST_SUITE_P(Names, ReservedNameTest,
                         ::testing::Values(std::pair{"team", "TEAM"}, std::pair{"Teams", "TEAM"},
                                           std::pair{"opponent", "Opponents"},
                                           std::pair{"OPPONENTS", "Opponents"}, std::pair{"  Zed  ", "Zed"}));

class DuplicateTest : public EditRosterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DuplicateTest, NameDifferingOnlyInCaseOrOuterBlanksIsRefused) {
    openLions();
    enterNewPlayer(GetParam(), "9");
    driver().answerMsgBox(forms::vbOK);
    EditTeamRoster();
    const std::string shown = w().txtName.text();
    expectMessage(
        "A Player named [" + shown + "] is already on the team.  Duplicate player names are not allowed",
        forms::vbOKOnly);
    EXPECT_EQ(driver().beeps(), 1);
    EXPECT_EQ(team().PlayerRecordChanged, "N");
    EXPECT_EQ(team().PlayerCount, 5);
    EXPECT_EQ(w().lstPlayers.listCount(), 3);
    EXPECT_FALSE(files::exists(centerOneFile()));
    EXPECT_TRUE(w().txtName.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Names, DuplicateTest, ::testing::Values("alan guard", " BEN FORWARD ", "lions"));

TEST_F(EditRosterTest, RenamingAListedPlayerSkipsTheDuplicateCheck) {
    openLions();
    editPlayer(1, "Alan Guard", "21");
    EditTeamRoster();
    expectNoMoreMessages();
    EXPECT_EQ(team().PlayerNames[4], "Alan Guard");
    EXPECT_EQ(uniformNumber(team().PlayerDetails[4]), "21");
    EXPECT_EQ(team().PlayerFileNos[4], "2         ");
    EXPECT_EQ(w().lstPlayers.list(1), "Alan Guard");
    EXPECT_EQ(w().lstPlayers.listIndex(), 1);
    EXPECT_EQ(team().PlayerCount, 5);
}

TEST_F(EditRosterTest, EmptyNameTakesTheNumberOrIsRefused) {
    openLions();
    enterNewPlayer("", "12");
    EditTeamRoster();
    EXPECT_EQ(team().PlayerNames[6], "Player12");
    EXPECT_EQ(data("Lions.7"), "Lions. 7For Player Player12 Last Edited on 03-15-2024\r\n");

    enterNewPlayer("  ", "");
    driver().answerMsgBox(forms::vbOK);
    EditTeamRoster();
    expectMessage(kNoPlayerName, forms::vbOKOnly);
    EXPECT_EQ(team().PlayerRecordChanged, "Y");
    EXPECT_EQ(team().PlayerCount, 6);
    EXPECT_TRUE(w().txtName.hasFocus());
}

struct ExistsCase {
    const char* label;
    const char* existing;
    int answer;  // 0: no question expected
    const char* after;
    bool added;
};

class FileExistsTest : public EditRosterTest, public ::testing::WithParamInterface<ExistsCase> {};

TEST_P(FileExistsTest, ExistingDataFileIsAskedAboutWhenItHoldsData) {
    const ExistsCase& c = GetParam();
    openLions();
    testkit::writeBytes(centerOneFile(), c.existing);
    if (c.answer) driver().answerMsgBox(c.answer);
    enterNewPlayer("Center One", "7");
    EditTeamRoster();
    if (c.answer) {
        expectMessage(
            "The Datafile <" + centerOneFile() +
                "> for player Center One already exists and contains data.\r\rThis is the player name "
                "and date the initial file was created:\rLions. 7For Player Old Timer Last Edited on "
                "01-02-2020\r\rNote:\rIf you are missing your entire team roster press [Cancel] and exit "
                "out without saving changes (choose NO when prompted to save changes). Then choose [Open "
                "Existing Team], change the file type from .tm to .bak and open the backup team.  Then press "
                "[SAVE] to restore your roster.\r\rDo you want to clear the data and create a new file?",
            forms::vbYesNoCancel, kFileExistsTitle);
    }
    expectNoMoreMessages();
    EXPECT_EQ(data("Lions.7"), c.after);
    EXPECT_EQ(team().PlayerCount, c.added ? 6 : 5);
    EXPECT_EQ(team().MaxPlayerFileNo, c.added ? 7 : 6);
    EXPECT_EQ(team().PlayerRecordChanged == "Y", !c.added);
}

const char* const kOldData = "Lions. 7For Player Old Timer Last Edited on 01-02-2020\r\n1|2|3\r\n";
const char* const kNewHeader = "Lions. 7For Player Center One Last Edited on 03-15-2024\r\n";

INSTANTIATE_TEST_SUITE_P(
    Answers, FileExistsTest,
    ::testing::Values(ExistsCase{"YesClearsIt", kOldData, forms::vbYes, kNewHeader, true},
                      ExistsCase{"NoKeepsIt", kOldData, forms::vbNo, kOldData, true},
                      ExistsCase{"CancelChangesNothing", kOldData, forms::vbCancel, kOldData, false},
                      ExistsCase{"OneLineIsReplacedWithoutAsking", "just a header\r\n", 0, kNewHeader, true},
                      ExistsCase{"EmptyIsReplacedWithoutAsking", "", 0, kNewHeader, true}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(EditRosterTest, ImportConfirmationAsksBeforeEachPlayer) {
    openLions();
    importState().ImportConfirm = 1;
    driver().answerMsgBox(forms::vbCancel);
    enterNewPlayer("Center One", "7");
    EditTeamRoster();
    expectMessage("OK To Add <Center One> as " + centerOneFile(), forms::vbOKCancel);
    EXPECT_FALSE(files::exists(centerOneFile()));
    EXPECT_EQ(team().PlayerCount, 5);
    EXPECT_EQ(team().PlayerRecordChanged, "Y");

    driver().answerMsgBox(forms::vbOK);
    EditTeamRoster();
    expectMessage("OK To Add <Center One> as " + centerOneFile(), forms::vbOKCancel);
    EXPECT_TRUE(files::exists(centerOneFile()));
    EXPECT_EQ(team().PlayerCount, 6);
}

TEST_F(EditRosterTest, TickedCareerBoxTakesTheGridRows) {
    openLions();
    w().lstPlayers.setListIndex(0);
    forms::Grid& grid = w().StatGrid;
    grid.setCols(20);
    grid.setRows(5);
    grid.setTextMatrix(2, 0, "ignored");
    grid.setTextMatrix(2, 1, "10");    // GP
    grid.setTextMatrix(2, 4, "45");    // FGM
    grid.setTextMatrix(2, 12, "50");   // REB
    grid.setTextMatrix(2, 18, "120");  // PTS
    grid.setTextMatrix(2, 19, "25");   // HI
    grid.setTextMatrix(3, 0, "2022-23");
    grid.setTextMatrix(3, 1, "8");
    grid.setTextMatrix(3, 11, "3.5");  // DReb is read but not kept
    grid.setTextMatrix(3, 18, ".5");
    w().chkCareer.setValue(1);
    team().PlayerRecordChanged = "Y";
    EditTeamRoster();
    EXPECT_EQ(testkit::visible(team().CareerTable(1, 3)),
              testkit::visible("2024\t10\t120\t25\t0\t50\t0\t0\t45\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t"));
    EXPECT_EQ(testkit::visible(team().CareerTable(2, 3)),
              testkit::visible("2022-23\t8\t.5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t|"));
    EXPECT_EQ(stats().StatValues[60], 0.0f);  // the last row read was empty
    EXPECT_EQ(grid.fixedRows(), 3);
    EXPECT_EQ(grid.fixedCols(), 0);
}

TEST_F(EditRosterTest, UntickedCareerBoxLeavesCareerAndStatValues) {
    openLions();
    stats().StatValues[17] = 99;
    const std::string before = team().CareerTable(1, 3);
    editPlayer(0, "Alan Guard", "3");
    EditTeamRoster();
    EXPECT_EQ(team().CareerTable(1, 3), before);
    EXPECT_EQ(stats().StatValues[17], 99.0f);
}

TEST_F(EditRosterTest, OpenGameWindowFollowsRenamedPlayers) {
    openLions();
    FrmGames& g = frmGames.get();
    g.lstAddPlayers.addItem("3 Alan Guard");
    g.lstOrder.addItem("> Ben Forward");
    g.lblHome[2].setCaption("12");
    g.lblHome[2].setTag("Ben Forward");
    w().cmdSavePlayer.setTag("N");

    editPlayer(0, "Alan Gard", "4");
    EditTeamRoster();
    EXPECT_EQ(g.lstAddPlayers.list(0), "4 Alan Gard");

    editPlayer(1, "Ben F", "15");
    EditTeamRoster();
    EXPECT_EQ(g.lstOrder.list(0), "> Ben F");
    EXPECT_EQ(g.lblHome[2].caption(), "15");
    EXPECT_EQ(g.lblHome[2].tag(), "Ben F");
    EXPECT_EQ(g.lblName[2].caption(), "15 Ben F");

    enterNewPlayer("Center One", "7");
    EditTeamRoster();
    EXPECT_EQ(g.lstAddPlayers.list(1), "7 Center One");
}

TEST_F(EditRosterTest, DataFileThatCannotBeMadeGivesUpAfterThreeTries) {
    openLions();
    team().DataDir = dataDir() + "gone/";
    for (int i = 0; i < 3; ++i)
        driver().answerMsgBox(forms::vbOK);
    enterNewPlayer("Center One", "7");
    EditTeamRoster();
    ASSERT_EQ(driver().messages().size(), 3u);
    for (const auto& m : driver().messages())
        EXPECT_EQ(m.title, "Warning ! Error #  76 encountered during execution");
    EXPECT_EQ(team().PlayerCount, 5);
    EXPECT_EQ(team().PlayerRecordChanged, "Y");
    EXPECT_EQ(w().lblStatusLine.caption(), "Player Center One Not Added.  Please check disk.");
}

TEST_F(EditRosterTest, NothingPendingSavesAChangedTeam) {
    openLions();
    team().TeamChanged = "Y";
    EditTeamRoster();
    EXPECT_EQ(team().TeamChanged, "N");
    EXPECT_TRUE(files::exists(dataDir() + "Lions.bak"));
}

}  // namespace
