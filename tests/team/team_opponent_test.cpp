#include "core/team_files.h"
#include "game/frmgames.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/testkit/expect_file.h"
#include "shell/frmprefs.h"
#include "team/frmopponentsopen.h"
#include "team/opponent_open.h"
#include "team/roster_edit.h"
#include "team/team_save.h"
#include "team_fixture.h"

#include <gtest/gtest.h>

namespace {

class OpponentTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        copyTeam();
        team().DataDir = dataDir();
        frmGames->cmdOpponent[1].setTag("-1");
    }

    // The game window's opponent button after the user picked a roster file.
    static void openOpponent(const std::string& folder, const std::string& file) {
        TeamState& t = team();
        frmGames->cmdOpponent[0].setTag(folder + file);
        t.OppDataDir = folder;
        t.OppTeamFile = file;
        OpenOpponent(t.OppTeamFile, t.OppDataDir);
    }

    static FrmGames& g() { return frmGames.get(); }
    static FrmOpponentsOpen& o() { return *frmOpponentsOpen.loaded(); }

    static std::vector<std::string> items(const forms::ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i)
            out.push_back(list.list(i));
        return out;
    }

    void writeRosterWithColour(const std::string& colour) {
        std::string roster = data("Lions.tm");
        roster.replace(roster.find("|32768\r\n"), 8, "|" + colour + "\r\n");
        testkit::writeBytes(dataDir() + "Lions.tm", roster);
    }
};

using Items = std::vector<std::string>;

TEST_F(OpponentTest, FixtureOpensIntoTheOpponentHalfAndTheVisitorSide) {
    openOpponent(dataDir(), "Lions.tm");
    expectNoMoreMessages();
    TeamState& t = team();
    EXPECT_EQ(t.OppPlayerCount, 5);
    EXPECT_EQ(t.OppMaxPlayerFileNo, 6);
    EXPECT_EQ(t.OppTeamBase, "Lions");
    EXPECT_EQ(t.OppGameFile, "Lions.GAM");
    EXPECT_EQ(t.OppCareerFile, "Lions.CAR");
    EXPECT_EQ(t.OppGameNo, -1);
    EXPECT_EQ(t.CurrentOppPlayerName, "TEAM");
    EXPECT_EQ(t.OppLastGameNo, 2);
    EXPECT_EQ(t.OppTeamChanged, "n");
    EXPECT_EQ(t.OppPlayerRecordChanged, "n");
    EXPECT_EQ(t.OppCareerTable(2, 3).substr(0, 5), "2023\t");
    EXPECT_EQ(rosterLineText(opponentTables(), 1), "Lions|2024|32~4~ 0~1|LNS~L123");
    EXPECT_EQ(t.ScheduleGrid.upper(), 2);
    EXPECT_EQ(t.ScheduleGrid[2][7], "Bears");
    EXPECT_EQ(t.ScheduleGrid[2][1], "01/12/2024");
    EXPECT_EQ(t.ScheduleGrid[2][2], "7:30 PM");
    EXPECT_EQ(t.ScheduleGrid[2][4], "50");
    EXPECT_EQ(t.ScheduleGrid[2][5], "61");

    EXPECT_EQ(items(g().lstOpponentAdd), (Items{"+ Add Player", "Alan Guard", "Ben Forward", "Carl Center"}));
    EXPECT_EQ(items(g().lstOpponentGames), (Items{"1: Tigers", "2: Bears"}));
    EXPECT_EQ(g().lblVisitor[0].caption(), "T");
    EXPECT_EQ(g().lblVisitor[0].tag(), "TEAM");
    EXPECT_EQ(g().lblTeamName[1].backColor(), 32768u);
    EXPECT_EQ(g().lblTeamName[1].foreColor(), 16777215u);
    EXPECT_EQ(g().cmbShotType[5].foreColor(), 32768u);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(g().lblVisitor[i].foreColor(), 32768u) << i;

    EXPECT_EQ(o().caption(), "Opponent: Lions.tm");
    EXPECT_EQ(o().top(), g().top() + 700);
    EXPECT_EQ(items(o().lstPlayers), (Items{"Alan Guard", "Ben Forward", "Carl Center"}));
    EXPECT_EQ(o().lstPlayers.listIndex(), 0);
    EXPECT_EQ(o().lstPlayers.foreColor(), 32768u);
    EXPECT_EQ(o().txtTeam.text(), "Lions");
    EXPECT_EQ(o().txtTeamYear.text(), "2024");
    EXPECT_EQ(o().Label2[0].toolTipText(), "L123");
    EXPECT_EQ(o().txtCoach.text(), "Pat Coach");
    EXPECT_EQ(o().lblCareerStats[3].caption(), "Per 32");
    EXPECT_EQ(o().SSTab1.tab(), 0);  // the page in the file is not applied
    EXPECT_EQ(o().lblTeamStats[0].caption(), " 3");
}

TEST_F(OpponentTest, OpenThenSaveGivesTheFilesBackWithOneBackupLevel) {
    openOpponent(dataDir(), "Lions.tm");
    SaveOpponentFile();
    SaveOpponentFile();
    testkit::expectFileEquals(dataDir() + "Lions.tm", fixture("Lions.tm"));
    testkit::expectFileEquals(dataDir() + "Lions.CAR", fixture("Lions.CAR"));
    testkit::expectFileEquals(dataDir() + "Lions.bak", fixture("Lions.tm"));
    EXPECT_FALSE(files::exists(dataDir() + "Lions.ba2"));
    EXPECT_EQ(o().lblStatusLine.caption(), "Lions.tm Saved");
}

TEST_F(OpponentTest, ShownNumbersPrefixTheBenchEntries) {
    g().mnuShowNumber.setChecked(true);
    openOpponent(dataDir(), "Lions.tm");
    EXPECT_EQ(items(g().lstOpponentAdd),
              (Items{"+ Add Player", "3 Alan Guard", "12 Ben Forward", "Carl Center"}));
}

TEST_F(OpponentTest, NamesZeroAndThreeOnlyResetTheVisitorSide) {
    for (const char* name : {"0", "3"}) {
        g().lstOpponentAdd.addItem("stale");
        g().lblVisitor[2].setCaption("9");
        g().lblPts[17].setCaption("12");
        openOpponent("", name);
        EXPECT_EQ(items(g().lstOpponentAdd), Items{"+ Add Player"});
        EXPECT_EQ(g().lblVisitor[2].caption(), "_");
        EXPECT_EQ(g().lblPts[17].caption(), "");
        EXPECT_EQ(team().OppPlayerCount, 0);
        EXPECT_EQ(team().OppGameNo, -1);
    }
    expectNoMoreMessages();
}

TEST_F(OpponentTest, RosterMissingInItsFolderIsTakenFromTheTeamFolder) {
    openOpponent(dataDir() + "elsewhere/", "Lions.tm");
    expectNoMoreMessages();
    EXPECT_EQ(team().OppDataDir, dataDir());
    EXPECT_EQ(team().OppPlayerCount, 5);
    EXPECT_EQ(o().caption(), "Opponent: " + dataDir() + "Lions.tm");
}

TEST_F(OpponentTest, DecliningTheNewDatabaseLeavesTheOpenOpponentButton) {
    driver().answerMsgBox(forms::vbNo);
    openOpponent(dataDir(), "Tigers.tm");
    expectMessage(
        "The opponent's team file cannot be located.\r\rIf you are using the cloud drive click(NO) then "
        "exit out and download the other team.\r\rDo you want to create a new Team Database for the "
        "opponent " +
            dataDir() + "Tigers.tm?",
        forms::vbYesNo);
    EXPECT_FALSE(files::exists(dataDir() + "Tigers.tm"));
    EXPECT_TRUE(g().cmdOpponent[0].visible());
    EXPECT_TRUE(g().lblOpenOpponent.visible());
    EXPECT_FALSE(g().VScroll3[1].visible());
    EXPECT_EQ(g().cmdOpponent[0].tag(), "");
}

TEST_F(OpponentTest, NewDatabaseTakesTheGameWindowsNameWithoutTheCreatingMessage) {
    g().txtTeam.setText("Tigers");
    g().GameMode3D3[0].setValue(true);
    driver().answerMsgBox(forms::vbYes);
    openOpponent(dataDir(), "Tigers.tm");
    expectMessage(createOpponentQuestion(dataDir() + "Tigers.tm"), forms::vbYesNo);
    expectNoMoreMessages();
    EXPECT_EQ(data("Tigers.tm"), newTeamFileText("", 2024));
    EXPECT_EQ(data("Tigers.CAR"), "Career Database\r\n\r\n");
    EXPECT_EQ(team().OppPlayerCount, 2);
    EXPECT_EQ(team().OppPlayerNames[1], "Tigers");
    EXPECT_EQ(o().txtTeam.text(), "Tigers");
    EXPECT_EQ(g().lblVisitorName.caption(), "Tigers");
    EXPECT_EQ(g().lblTeamName[1].caption(), "Tigers");
}

TEST_F(OpponentTest, NewDatabaseInTheFolderItsLinkNamesIsTheOneOpened) {
    const std::string league = dataDir() + "league/";
    files::mkdir(league);
    g().txtTeam.setText("Tigers");
    driver().answerMsgBox(forms::vbYes);
    openOpponent(league, "Tigers.tm");
    expectMessage(createOpponentQuestion(league + "Tigers.tm"), forms::vbYesNo);
    expectNoMoreMessages();
    EXPECT_EQ(testkit::readBytes(league + "Tigers.tm"), newTeamFileText("", 2024));
    EXPECT_FALSE(files::exists(dataDir() + "Tigers.tm"));
    const TeamState& t = team();
    EXPECT_EQ(t.OppDataDir, league);
    EXPECT_EQ(t.OppTeamFile, "Tigers.tm");
    EXPECT_EQ(t.OppPlayerCount, 2);
    EXPECT_EQ(t.OppPlayerNames[1], "Tigers");
    EXPECT_EQ(testkit::readBytes(league + "Tigers.CAR"), "Career Database\r\n\r\n");
}

TEST_F(OpponentTest, NewDatabaseThatCannotBeWrittenIsAskedForAgain) {
    frmGames->cmdOpponent[0].setTag(dataDir() + "nowhere/Tigers.tm");
    team().OppDataDir = dataDir();
    team().OppTeamFile = "Tigers.tm";
    driver().answerMsgBox(forms::vbYes);
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbNo);
    OpenOpponent(team().OppTeamFile, team().OppDataDir);
    const std::string question = createOpponentQuestion(dataDir() + "nowhere/Tigers.tm");
    expectMessage(question, forms::vbYesNo);
    expectMessage(
        "Problem creating team, check drive location and read/write permission and try again or press "
        "[NO] on the next screen to change team file location.",
        forms::vbCritical);
    expectMessage(question, forms::vbYesNo);
    expectNoMoreMessages();
    EXPECT_TRUE(g().lblOpenOpponent.visible());
}

TEST_F(OpponentTest, NamelessTeamIsAskedForItsName) {
    testkit::writeBytes(dataDir() + "Tigers.tm", "|2024|\r\n|||\r\n");
    g().txtTeam.setText("");
    driver().answerInput("OPPONENT X");
    openOpponent(dataDir(), "Tigers.tm");
    ASSERT_EQ(driver().inputs().size(), 1u);
    EXPECT_EQ(
        driver().inputs()[0].prompt,
        "Enter a Team Name for the Opponent\r\rTo avoid this step enter a name in the Team Form for the "
        "opponent");
    EXPECT_EQ(team().OppPlayerNames[1], "OPPONENT X");
    EXPECT_EQ(o().txtTeam.text(), "Opponent");
    EXPECT_EQ(g().lblVisitorName.caption(), "OPPONENT X");
}

TEST_F(OpponentTest, TeamNamedOpponentKeepsItsNameAndShowsTheTypedOne) {
    testkit::writeBytes(dataDir() + "Tigers.tm", "Opponent|2024|\r\n|||\r\n");
    g().txtTeam.setText("");
    driver().answerInput("Wildcats");
    openOpponent(dataDir(), "Tigers.tm");
    ASSERT_EQ(driver().inputs().size(), 1u);
    EXPECT_EQ(driver().inputs()[0].prompt, opponentNamePrompt(true));
    EXPECT_EQ(team().OppPlayerNames[1], "Opponent");
    EXPECT_EQ(g().lblTeamName[1].caption(), "Wildcats");
    EXPECT_EQ(o().txtTeam.text(), "");
}

TEST_F(OpponentTest, RosterThatCannotBeReadToItsEndIsNeverReplaced) {
    team().RosterMax = 4;
    driver().answerMsgBox(forms::vbOK);
    openOpponent(dataDir(), "Lions.tm");
    expectMessage("The opponent's team file " + dataDir() + "Lions.tm cannot be read.  It was left as it is.",
                  forms::vbOKOnly);
    expectNoMoreMessages();
    testkit::expectFileEquals(dataDir() + "Lions.tm", fixture("Lions.tm"));
    EXPECT_EQ(team().OppTeamFile, "");
    SaveOpponentFile();
    testkit::expectFileEquals(dataDir() + "Lions.tm", fixture("Lions.tm"));
    EXPECT_TRUE(g().lblOpenOpponent.visible());
}

struct PreselectCase {
    const char* label;
    const char* tag;
    int selected;
    bool missingMessage;
};

class PreselectTest : public OpponentTest, public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(PreselectTest, ChoosesTheGameOrSaysItIsMissing) {
    const PreselectCase& c = GetParam();
    g().cmdOpponent[1].setTag(c.tag);
    g().cmdOpponent[1].setCaption("Players");
    if (c.missingMessage) driver().answerMsgBox(forms::vbOK);
    openOpponent(dataDir(), "Lions.tm");
    if (c.missingMessage) expectMessage(kMissingOpponentGame, forms::vbOKOnly);
    expectNoMoreMessages();
    EXPECT_EQ(g().lstOpponentGames.listIndex(), c.selected);
    EXPECT_EQ(g().cmdSaveOpponent.visible(), c.selected < 0);
    EXPECT_EQ(g().cmdOpponent[1].caption(), c.selected < 0 ? "Players" : "Games");
}

INSTANTIATE_TEST_SUITE_P(Tags, PreselectTest,
                         ::testing::Values(PreselectCase{"Second", "1", 1, false},
                                           PreselectCase{"None", "-1", -1, false},
                                           PreselectCase{"PastTheEnd", "2", -1, true},
                                           PreselectCase{"FarPastTheEnd", "7", -1, true}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(OpponentTest, GameListCutShortKeepsTheRecordsBeforeItInLiveScoring) {
    testkit::writeBytes(dataDir() + "Lions.GAM",
                        "1|Tigers~Home|d|t|1|2|\r\nnotes\r\n1|\r\n2|Bears~Away|d|t|3|4|\r\n");
    g().GameMode3D3[0].setValue(true);
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    openOpponent(dataDir(), "Lions.tm");
    expectMessage("Problem with file " + dataDir() + "Lions.GAM", forms::vbOKOnly);
    expectMessage(
        "The game database file for Lions is now being created.\r\rHowever, if there should be game data "
        "already for this team \ruse the Cloud Drive or Backup Team option to copy all the player and game "
        "databases from the original computer/drive.\r\rYou will be prompted on the next screen if you want "
        "to create a new game database for Lions.",
        forms::vbInformation, "Creating file: Lions.GAM");
    expectNoMoreMessages();
    EXPECT_EQ(items(g().lstOpponentGames), Items{"1: Tigers"});
    EXPECT_FALSE(g().lstOpponentAdd.visible());
    EXPECT_EQ(team().OppLastGameNo, 0);
}

struct ColourCase {
    const char* label;
    const char* colour;
    bool allowWhiteText;
    rt::Color visitorText;
};

class VisitorColourTest : public OpponentTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(VisitorColourTest, WhiteTeamsGetReadableVisitorText) {
    const ColourCase& c = GetParam();
    writeRosterWithColour(c.colour);
    frmPrefs->chkLiveSettings[81].setValue(c.allowWhiteText ? 1 : 0);
    openOpponent(dataDir(), "Lions.tm");
    EXPECT_EQ(g().lblTeamName[1].foreColor(), 0u);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(g().lblVisitor[i].foreColor(), c.visitorText) << i;
}

INSTANTIATE_TEST_SUITE_P(Colours, VisitorColourTest,
                         ::testing::Values(ColourCase{"WhiteNoWhiteText", "16777215", false, 0},
                                           ColourCase{"WhiteWithWhiteText", "16777215", true, 0x8000000F}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(OpponentTest, DarkGreyAndNonNumericColoursLeaveTheGameWindowAlone) {
    for (const char* colour : {"4210752", "blue"}) {
        SCOPED_TRACE(colour);
        copyTeam();
        writeRosterWithColour(colour);
        g().lblTeamName[1].setBackColor(255);
        openOpponent(dataDir(), "Lions.tm");
        EXPECT_EQ(g().lblTeamName[1].backColor(), 255u);
    }
}

TEST_F(OpponentTest, OpponentEditorAddsPlayersAndRefusesDuplicates) {
    openOpponent(dataDir(), "Lions.tm");
    o().cmdAddPlayer_Click();
    o().txtName.setText("Zed");
    o().txtNumber.setText("5");
    EditOpponentRoster();
    EXPECT_EQ(data("Lions.7"), "Lions. 7For Player Zed Last Edited on 03-15-2024\r\n");
    EXPECT_EQ(team().OppPlayerCount, 6);
    EXPECT_EQ(team().OppPlayerFileNos[6], "7");
    EXPECT_EQ(team().OppTeamChanged, "Y");
    EXPECT_EQ(g().lstOpponentAdd.list(4), "5 Zed");

    o().cmdAddPlayer_Click();
    o().txtName.setText("alan guard");
    driver().answerMsgBox(forms::vbOK);
    EditOpponentRoster();
    expectMessage(kDuplicateOpponentPlayer, forms::vbOKOnly);
    EXPECT_EQ(team().OppPlayerRecordChanged, "");
    EXPECT_EQ(team().OppPlayerCount, 6);
}

TEST_F(OpponentTest, OpponentEditorGivesUpOnTheThirdFailure) {
    openOpponent(dataDir(), "Lions.tm");
    team().OppDataDir = dataDir() + "gone/";
    for (int i = 0; i < 4; ++i)
        driver().answerMsgBox(forms::vbOK);
    o().cmdAddPlayer_Click();
    o().txtName.setText("Zed");
    EditOpponentRoster();
    ASSERT_EQ(driver().messages().size(), 4u);
    expectMessage(driver().messages()[0].prompt, forms::vbOKOnly + forms::vbExclamation);
    expectMessage(driver().messages()[1].prompt, forms::vbOKOnly + forms::vbExclamation);
    expectMessage(driver().messages()[2].prompt, forms::vbOKOnly + forms::vbExclamation);
    expectMessage("Could not locate the Opponent's Database :" + dataDir() +
                      "Lions.tm\r\rPress the Oppnt button or Lineups to find the team database",
                  forms::vbOKOnly);
    EXPECT_EQ(g().cmdOpponent[0].tag(), "");
    EXPECT_EQ(team().OppPlayerCount, 5);
}

}  // namespace
