// The preferences window's buttons that act on the game in progress, seen on the program's own
// game, opponent and message windows. Where a button presses a game window button whose handling
// belongs to another part of the game window, the test listens to that press.
#include "game/frmgames.h"
#include "game/game_load_state.h"
#include "platform/rt/color.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "shell/message_window.h"
#include "team/frmopponentsopen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PrefsGameButtonsTest = testkit::ProgramTest;

constexpr int Buttons = 0xF;  // the button bits of a message box's flags
constexpr const char* ClearEventsQuestion =
    "OK to delete the event logs for this game but leave all the players in the game where they are ? \r\r"
    "This action will not delete the game stats\r\r"
    "Note: To delete the game stats remove all the players from the game \r"
    "by right clicking in the player list and selecting REMOVE ALL PLAYERS";

TEST_F(PrefsGameButtonsTest, ClearFoulsZeroesTheTeamFoulsAfterOk) {
    for (int answer : {forms::vbOK, forms::vbCancel}) {
        SCOPED_TRACE(answer);
        FrmGames& g = *frmGames;
        g.lblBonusText[0].setCaption("B");
        g.lblBonusText[1].setCaption("D");
        g.Label14[0].setCaption("8");
        g.Label14[1].setCaption("11");
        driver().answerMsgBox(answer);
        frmPrefs->cmdLive[1].setValue(true);
        EXPECT_EQ(driver().messages().back().prompt, "OK to clear all Fouls and Bonus?");
        EXPECT_EQ(driver().messages().back().title, "Clear Fouls");
        const bool ok = answer == forms::vbOK;
        EXPECT_EQ(g.lblBonusText[0].caption(), ok ? "" : "B");
        EXPECT_EQ(g.lblBonusText[1].caption(), ok ? "" : "D");
        EXPECT_EQ(g.Label14[0].caption(), ok ? "0" : "8");
        EXPECT_EQ(g.Label14[1].caption(), ok ? "0" : "11");
    }
}

TEST_F(PrefsGameButtonsTest, ClearEventsEmptiesTheLogsOnlyAndSaysComplete) {
    FrmGames& g = *frmGames;
    g.GridEvents[0].setRows(4);
    g.lstEvents.addItem("H 23 Made 2");
    g.lblScoreboard[0].setCaption("12");
    g.lblPts[0].setCaption("6");

    driver().answerMsgBox(forms::vbCancel);
    frmPrefs->cmdLive[2].setValue(true);
    ASSERT_EQ(driver().messages().size(), 1u) << "no Complete after Cancel";
    EXPECT_EQ(driver().messages()[0].prompt, ClearEventsQuestion);
    EXPECT_EQ(driver().messages()[0].title, "Delete Game Events Log");
    EXPECT_EQ(driver().messages()[0].flags & Buttons, forms::vbOKCancel);
    EXPECT_EQ(g.GridEvents[0].rows(), 4);
    EXPECT_EQ(g.lstEvents.listCount(), 1);

    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    frmPrefs->cmdLive[2].setValue(true);
    ASSERT_EQ(driver().messages().size(), 3u);
    EXPECT_EQ(driver().messages()[2].prompt, "Complete");
    EXPECT_EQ(g.GridEvents[0].rows(), 1);
    EXPECT_EQ(g.lstEvents.listCount(), 0);
    EXPECT_EQ(g.lblScoreboard[0].caption(), "12");
    EXPECT_EQ(g.lblPts[0].caption(), "6");
}

TEST_F(PrefsGameButtonsTest, EndGameRunsTheGameWindowsEndGameAfterYes) {
    FrmGames& g = *frmGames;
    std::vector<std::string> tagsSeen;
    g.mnuLiveMenu[2].Click = [&] { tagsSeen.push_back(g.cmdPrintCurrentGame.tag()); };

    driver().answerMsgBox(forms::vbNo);
    frmPrefs->cmdLive[3].setValue(true);
    EXPECT_TRUE(tagsSeen.empty());
    EXPECT_EQ(driver().messages()[0].prompt,
              "Do you want to end the game and finalize playing time and stats?");
    EXPECT_EQ(driver().messages()[0].title, "End Game");
    EXPECT_EQ(driver().messages()[0].flags & Buttons, forms::vbYesNo);

    driver().answerMsgBox(forms::vbYes);
    frmPrefs->cmdLive[3].setValue(true);
    EXPECT_EQ(tagsSeen, std::vector<std::string>{"64"});
    EXPECT_EQ(g.cmdPrintCurrentGame.tag(), "");
}

TEST_F(PrefsGameButtonsTest, CloseHidesTheWindowAndItsKeyboardButKeepsItLoaded) {
    frmPrefs->show();
    frmPrefs->pctKeybrd.setVisible(true);
    frmPrefs->txtLiveSettings[1].setText("10");
    frmPrefs->cmdLive[4].setValue(true);
    ASSERT_TRUE(frmPrefs.isLoaded());
    EXPECT_FALSE(frmPrefs.loaded()->visible());
    EXPECT_FALSE(frmPrefs.loaded()->pctKeybrd.visible());
    EXPECT_EQ(frmPrefs.loaded()->txtLiveSettings[1].text(), "10");
}

// Each team's timeouts left are the full and the partial ones of the settings together; a
// full-timeouts setting that is no number leaves the totals alone.
struct TimeoutCase {
    const char* name;
    const char* full;
    const char* partial;
    const char* total;
};

class PrefsResetTimeoutsTest : public testkit::ProgramTest,
                               public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(PrefsResetTimeoutsTest, SetsTheTimeoutsLeftFromTheSettings) {
    const TimeoutCase& c = GetParam();
    FrmGames& g = *frmGames;
    for (int i = 2; i <= 8; ++i)
        g.Label14[i].setCaption("9");
    frmPrefs->txtLiveSettings[2].setText(c.full);
    frmPrefs->txtLiveSettings[3].setText(c.partial);
    driver().answerMsgBox(forms::vbOK);
    frmPrefs->cmdLive[5].setValue(true);
    EXPECT_EQ(driver().messages()[0].prompt, "OK to Reset Scoreboard Timeouts?");
    EXPECT_EQ(driver().messages()[0].title, "Reset Timeouts");
    EXPECT_EQ(g.Label14[5].caption(), c.full);
    EXPECT_EQ(g.Label14[7].caption(), c.full);
    EXPECT_EQ(g.Label14[6].caption(), c.partial);
    EXPECT_EQ(g.Label14[8].caption(), c.partial);
    EXPECT_EQ(g.Label14[2].caption(), c.total);
    EXPECT_EQ(g.Label14[3].caption(), c.total);
    EXPECT_EQ(g.Label14[4].caption(), "9");
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsResetTimeoutsTest,
                         ::testing::Values(TimeoutCase{"FullAndPartial", "3", "2", "5"},
                                           TimeoutCase{"NoPartial", "4", "", "4"},
                                           TimeoutCase{"PartialCountsByItsLeadingNumber", "3", "1 each", "4"},
                                           TimeoutCase{"NoFullLeavesTheTotals", "", "2", "9"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrefsGameButtonsTest, ResetTimeoutsCancelledChangesNothing) {
    frmGames->Label14[5].setCaption("1");
    driver().answerMsgBox(forms::vbCancel);
    frmPrefs->cmdLive[5].setValue(true);
    EXPECT_EQ(frmGames->Label14[5].caption(), "1");
}

TEST_F(PrefsGameButtonsTest, SetScoreToNothingAllZeroesBothScores) {
    for (int answer : {forms::vbCancel, forms::vbOK}) {
        SCOPED_TRACE(answer);
        FrmGames& g = *frmGames;
        g.lblScoreboard[0].setCaption("14");
        g.lblScoreboard[1].setCaption("9");
        g.lblRunsScored.setCaption("14");
        g.txtRunsGiven[0].setText("9");
        driver().answerMsgBox(answer);
        frmPrefs->cmdLive[6].setValue(true);
        EXPECT_EQ(driver().messages().back().prompt,
                  "OK to Reset Scoreboard Scores for Intersquad Scrimmages?");
        EXPECT_EQ(driver().messages().back().title, "Reset Score Only");
        const bool ok = answer == forms::vbOK;
        EXPECT_EQ(g.lblScoreboard[0].caption(), ok ? "0" : "14");
        EXPECT_EQ(g.lblScoreboard[1].caption(), ok ? "0" : "9");
        EXPECT_EQ(g.lblRunsScored.caption(), ok ? "0" : "14");
        EXPECT_EQ(g.txtRunsGiven[0].text(), ok ? "0" : "9");
    }
}

// Sync Scores saves pending player lines first, then the game with both sides marked.
struct SyncCase {
    const char* name;
    const char* playerMark;
    const char* opponentPlayerMark;
    int presses;
};

class PrefsSyncScoresTest : public testkit::ProgramTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(PrefsSyncScoresTest, SavesPendingPlayersThenTheGameWithManualOff) {
    const SyncCase& c = GetParam();
    GameLoadState& marks = gameLoad();
    marks.PlayerStatsChanged = c.playerMark;
    marks.OppPlayerStatsChanged = c.opponentPlayerMark;
    marks.GameChanged = "n";
    marks.OppGameChanged = "n";
    frmPrefs->chkScoreadjust.setValue(forms::vbChecked);
    FrmGames& g = *frmGames;
    g.cmdSaveGame.setCaption("&Save Player");
    struct Press {
        std::string caption, gameMark, oppGameMark;
        int manual;
    };
    std::vector<Press> presses;
    g.cmdSaveGame.Click = [&] {
        presses.push_back({g.cmdSaveGame.caption(), marks.GameChanged, marks.OppGameChanged,
                           frmPrefs->chkScoreadjust.value()});
    };
    driver().answerMsgBox(forms::vbOK);
    frmPrefs->cmdLive[7].setValue(true);
    EXPECT_EQ(driver().messages()[0].prompt,
              "OK to Compile Player Stats and Recalculate the Scoreboard Scores based on Player Points?");
    EXPECT_EQ(driver().messages()[0].title, "Check Scoreboard Scores");
    ASSERT_EQ(static_cast<int>(presses.size()), c.presses);
    for (const Press& p : presses)
        EXPECT_EQ(p.manual, forms::vbUnchecked);
    EXPECT_EQ(presses.back().caption, "&Save Game");
    EXPECT_EQ(presses.back().gameMark, "Y");
    EXPECT_EQ(presses.back().oppGameMark, "Y");
    if (c.presses > 1) {
        EXPECT_EQ(presses.front().gameMark, "n") << "player lines are saved before the game";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsSyncScoresTest,
                         ::testing::Values(SyncCase{"NothingPending", "N", "n", 1},
                                           SyncCase{"PlayerPending", "Y", "N", 2},
                                           SyncCase{"OpponentPlayerPending", "N", "Y", 2},
                                           SyncCase{"BothPending", "Y", "Y", 3}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrefsGameButtonsTest, SyncScoresCancelledSavesNothing) {
    int presses = 0;
    frmGames->cmdSaveGame.Click = [&] { ++presses; };
    frmPrefs->chkScoreadjust.setValue(forms::vbChecked);
    driver().answerMsgBox(forms::vbCancel);
    frmPrefs->cmdLive[7].setValue(true);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(frmPrefs->chkScoreadjust.value(), forms::vbChecked);
}

TEST_F(PrefsGameButtonsTest, SetScoresPutsTheBoxesOnTheScoreboardAndTurnsManualOn) {
    FrmPrefs& p = *frmPrefs;
    FrmGames& g = *frmGames;
    p.txtLiveSettings[32].setText("7");  // the home box keeps its "5"
    p.cmdScores.setBackColor(0x0000FFu);
    g.lblScoreboard[0].setCaption("22");

    driver().answerMsgBox(forms::vbNo);
    p.cmdScores.setValue(true);
    EXPECT_EQ(driver().messages()[0].prompt, "OK to set the Scoreboard to \r\r5 to 7");
    EXPECT_EQ(driver().messages()[0].title, "Change Score");
    EXPECT_EQ(driver().messages()[0].flags & Buttons, forms::vbYesNo);
    EXPECT_EQ(g.lblScoreboard[0].caption(), "22");
    EXPECT_EQ(p.chkScoreadjust.value(), forms::vbUnchecked);

    driver().answerMsgBox(forms::vbYes);
    p.cmdScores.setValue(true);
    EXPECT_EQ(g.lblScoreboard[0].caption(), "5");
    EXPECT_EQ(g.lblRunsScored.caption(), "5");
    EXPECT_EQ(g.lblScoreboard[1].caption(), "7");
    EXPECT_EQ(g.txtRunsGiven[0].text(), "7");
    EXPECT_EQ(p.cmdScores.backColor(), rt::syscolor::ButtonFace);
    EXPECT_EQ(p.chkScoreadjust.value(), forms::vbChecked);
}

// During live scoring "Set" shows as many court positions per team as "# Players in game" says;
// otherwise, or with a number out of 0 to 5, the positions are left alone.
struct PlayersCase {
    const char* name;
    bool live;
    const char* players;
    const char* shownAfter;  // positions 1 to 5, shown (1) or hidden (0); they start as "10101"
};

class PrefsSetPlayersTest : public testkit::ProgramTest, public ::testing::WithParamInterface<PlayersCase> {};

TEST_P(PrefsSetPlayersTest, ShowsTheCourtPositionsInPlay) {
    const PlayersCase& c = GetParam();
    FrmGames& g = *frmGames;
    g.GameMode3D3[0].setValue(c.live);
    for (int p = 1; p <= 5; ++p) {
        g.lblHome[p].setVisible(p % 2 == 1);
        g.lblVisitor[p].setVisible(p % 2 == 1);
    }
    frmPrefs->cmbPlayers.setText(c.players);
    frmPrefs->cmdPlayers.setValue(true);
    for (int p = 1; p <= 5; ++p) {
        const bool shown = c.shownAfter[p - 1] == '1';
        EXPECT_EQ(g.lblHome[p].visible(), shown) << "home " << p;
        EXPECT_EQ(g.lblVisitor[p].visible(), shown) << "visitor " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsSetPlayersTest,
                         ::testing::Values(PlayersCase{"ThreeDuringLiveScoring", true, "3", "11100"},
                                           PlayersCase{"FiveDuringLiveScoring", true, "5", "11111"},
                                           PlayersCase{"NoneDuringLiveScoring", true, "0", "00000"},
                                           PlayersCase{"OutsideLiveScoring", false, "3", "10101"},
                                           PlayersCase{"MoreThanFive", true, "6", "10101"},
                                           PlayersCase{"BelowNothing", true, "-1", "10101"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrefsGameButtonsTest, PlayListShowsEachPlayWithItsNumber) {
    forms::ListBox& plays = frmGames->lstPlays;
    plays.clear();
    plays.addItem("+ Add Plays");
    for (int i = 1; i <= 10; ++i)
        plays.addItem("Play " + std::to_string(i));
    frmPrefs->cmdPlayList.setValue(true);
    ASSERT_TRUE(Message.isLoaded());
    EXPECT_EQ(Message->caption(), "Numbered Play List");
    std::string expected;
    for (int i = 1; i <= 9; ++i)
        expected += "\r\n   " + std::to_string(i) + ": Play " + std::to_string(i);
    expected += "\r\n 10: Play 10";
    EXPECT_EQ(Message->Box.text(), expected);
}

TEST_F(PrefsGameButtonsTest, PlayListOfNoPlaysIsEmpty) {
    frmGames->lstPlays.clear();
    frmGames->lstPlays.addItem("+ Add Plays");
    frmPrefs->cmdPlayList.setValue(true);
    EXPECT_EQ(Message->caption(), "Numbered Play List");
    EXPECT_EQ(Message->Box.text(), "");
}

}  // namespace
