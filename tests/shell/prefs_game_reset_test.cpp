// "Reset GAME" of the preferences window, seen on the program's own game window.
#include "core/team_files.h"
#include "core/team_state.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "platform/testkit/program_test.h"
#include "reports/frmcombinations.h"
#include "shell/frmprefs.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* ResetQuestion =
    "OK to clear all active players from the game, clear the event logs, reset the scoreboard and start "
    "the game over ?";
constexpr const char* CompleteNote =
    "Complete!\r\rNote: To delete existing player stats remove all the players from the game \r"
    "by right clicking in the player list and selecting REMOVE ALL PLAYERS.";
constexpr const char* IntersquadNote =
    "Complete!\r\rNote: For intersquad scrimmages player stats from previous scrimmages will not be "
    "removed unless you delete all players from the game.";

class PrefsGameResetTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        team().TeamBase = "LIONS";
        team().OppTeamBase = "TIGERS";
    }

    // A game in the middle of its second period, with players on court and events logged.
    static void gameUnderWay() {
        FrmGames& g = *frmGames;
        for (int k = 0; k < 10; ++k) {
            g.lblCombo[k].setCaption("+4");
            g.lblFoul[k].setCaption("3");
            g.lblRun[k].setCaption("6");
            g.lblRun[k].setTag("6");
            g.lblPts[k].setCaption("12");
            g.lblPts[k + 10].setCaption("2-3");
            g.lblPts[k + 20].setCaption("1-1");
            g.lblDPts[k].setCaption("5");
            g.lblName[k + 1].setCaption("Player");
            g.lblName[k + 1].setTag("P" + std::to_string(k));
            g.Label8[k].setCaption("2");
            g.Label8[k].setTag("3:12");
        }
        for (int p = 1; p <= 5; ++p) {
            g.lblHome[p].setCaption("2" + std::to_string(p));
            g.lblHome[p].setTag("H" + std::to_string(p));
            g.lblVisitor[p].setCaption("3" + std::to_string(p));
            g.lblVisitor[p].setTag("V" + std::to_string(p));
            g.PhotoHome[p].setTag("home.jpg");
            g.PhotoVisitor[p].setTag("visitor.jpg");
            g.PhotoHome[p].setPicture("home.jpg");
            g.PhotoVisitor[p].setPicture("visitor.jpg");
        }
        g.lblRunsScored.setCaption(" 42 ");
        g.txtRunsGiven[0].setText("37 ");
        g.txtRunsGiven[3].setText("20");
        g.txtRunsGiven[28].setText("9");
        for (int i : {0, 1, 2, 3})
            g.lblScoreboard[i].setCaption("7");
        g.lblBonusText[0].setCaption("B");
        g.lblBonusText[1].setCaption("D");
        for (int i = 0; i <= 8; ++i)
            g.Label14[i].setCaption("9");
        g.lblPGNo[0].setCaption("11");
        g.lblPGNo[1].setCaption("23");
        g.lblTime.setCaption("3:12");
        g.GridEvents[0].setRows(6);
        g.GridFourFactors.setRows(3);
        g.lstEvents.addItem("H 23 Made 2");
        frmCombinations->StatGrid.setRows(4);
        frmCombinations->StatGridOpponent.setRows(5);
        StatCountersState& counters = statCounters();
        counters.GameStatBoxes.redim(3, 45);
        counters.GameStatBoxes(0, 2) = 4;
        counters.GameStatBoxes(1, 3) = 7;
        counters.GameStatBoxes(2, 45) = 1;
    }

    void resetWithOk() {
        driver().answerMsgBox(forms::vbOK);
        driver().answerMsgBox(forms::vbOK);
        frmPrefs->cmdLive[0].setValue(true);
    }
};

TEST_F(PrefsGameResetTest, ClearsTheCourtLogsAndScoreboardAndShowsThePlayersPoints) {
    gameUnderWay();
    frmPrefs->txtLiveSettings[2].setText("4");
    frmPrefs->txtLiveSettings[3].setText("1");
    frmPrefs->PhotoHome.setPicture("silhouette.bmp");
    resetWithOk();

    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].prompt, ResetQuestion);
    EXPECT_EQ(driver().messages()[0].title, "Delete Game Events Log");
    EXPECT_EQ(driver().messages()[0].flags & 0xF, forms::vbOKCancel);
    EXPECT_EQ(driver().messages()[1].prompt, CompleteNote);
    EXPECT_EQ(driver().messages()[1].flags & 0xF, forms::vbOKOnly);

    FrmGames& g = *frmGames;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.lblCombo[k].caption(), "0");
        EXPECT_EQ(g.lblFoul[k].caption(), "0");
        EXPECT_EQ(g.lblRun[k].caption(), "0");
        EXPECT_EQ(g.lblRun[k].tag(), "0");
        EXPECT_EQ(g.lblPts[k].caption(), "0");
        EXPECT_EQ(g.lblPts[k + 10].caption(), "0-0");
        EXPECT_EQ(g.lblPts[k + 20].caption(), "0-0");
        EXPECT_EQ(g.lblDPts[k].caption(), "0");
        EXPECT_EQ(g.lblName[k + 1].caption(), "");
        EXPECT_EQ(g.lblName[k + 1].tag(), "'");
        EXPECT_EQ(g.Label8[k].caption(), "1");
        EXPECT_EQ(g.Label8[k].tag(), "8:00") << "playing time counts from the reset clock";
    }
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(g.lblHome[p].caption(), "_");
        EXPECT_EQ(g.lblHome[p].tag(), "");
        EXPECT_EQ(g.lblVisitor[p].caption(), "_");
        EXPECT_EQ(g.lblVisitor[p].tag(), "");
        EXPECT_EQ(g.PhotoHome[p].tag(), "");
        EXPECT_EQ(g.PhotoVisitor[p].tag(), "");
        EXPECT_EQ(g.PhotoHome[p].picture(), "silhouette.bmp");
        EXPECT_EQ(g.PhotoVisitor[p].picture(), "silhouette.bmp");
    }
    EXPECT_EQ(g.lblScoreboard[0].caption(), "42");
    EXPECT_EQ(g.lblScoreboard[1].caption(), "37");
    EXPECT_EQ(g.lblScoreboard[2].caption(), "0");
    EXPECT_EQ(g.lblScoreboard[3].caption(), "0");
    EXPECT_EQ(g.lblRunsScored.caption(), " 42 ") << "the players' stats stay";
    EXPECT_EQ(g.txtRunsGiven[3].text(), "");
    EXPECT_EQ(g.txtRunsGiven[28].text(), "");
    EXPECT_EQ(g.lblBonusText[0].caption(), "");
    EXPECT_EQ(g.lblBonusText[1].caption(), "");
    EXPECT_EQ(g.Label14[0].caption(), "0");
    EXPECT_EQ(g.Label14[1].caption(), "0");
    EXPECT_EQ(g.Label14[2].caption(), "9") << "the timeout totals are left as they were";
    EXPECT_EQ(g.Label14[3].caption(), "9");
    EXPECT_EQ(g.Label14[4].caption(), "1");
    EXPECT_EQ(g.Label14[5].caption(), "4");
    EXPECT_EQ(g.Label14[7].caption(), "4");
    EXPECT_EQ(g.Label14[6].caption(), "1");
    EXPECT_EQ(g.Label14[8].caption(), "1");
    EXPECT_EQ(g.lblPGNo[0].caption(), "#");
    EXPECT_EQ(g.lblPGNo[1].caption(), "#");
    EXPECT_EQ(g.lblTime.caption(), "8:00");
    EXPECT_EQ(g.GridEvents[0].rows(), 1);
    EXPECT_EQ(g.GridFourFactors.rows(), 1);
    EXPECT_EQ(g.lstEvents.listCount(), 0);
    EXPECT_EQ(frmCombinations->StatGrid.rows(), 1);
    EXPECT_EQ(frmCombinations->StatGridOpponent.rows(), 1);

    const StatCountersState& counters = statCounters();
    ASSERT_EQ(counters.GameStatBoxes.rowUpper(), 3);
    ASSERT_EQ(counters.GameStatBoxes.entryUpper(), 45);
    EXPECT_EQ(counters.GameStatBoxes(0, 2), 0);
    EXPECT_EQ(counters.GameStatBoxes(1, 3), 0);
    EXPECT_EQ(counters.GameStatBoxes(2, 45), 0);
}

TEST_F(PrefsGameResetTest, AnIntersquadScrimmageStartsAtNothingToNothing) {
    gameUnderWay();
    team().OppTeamBase = "LIONS";
    resetWithOk();
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[1].prompt, IntersquadNote);
    FrmGames& g = *frmGames;
    EXPECT_EQ(g.lblScoreboard[0].caption(), "0");
    EXPECT_EQ(g.lblScoreboard[1].caption(), "0");
    EXPECT_EQ(g.lblRunsScored.caption(), "0");
    EXPECT_EQ(g.txtRunsGiven[0].text(), "0");
}

TEST_F(PrefsGameResetTest, WithoutTheSilhouetteTheCourtPhotosAreEmpty) {
    gameUnderWay();
    frmPrefs->PhotoHome.setPicture("silhouette.bmp");
    frmPrefs->chkLiveSettings[33].setValue(forms::vbUnchecked);
    resetWithOk();
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(frmGames->PhotoHome[p].picture(), "") << p;
        EXPECT_EQ(frmGames->PhotoVisitor[p].picture(), "") << p;
    }
}

TEST_F(PrefsGameResetTest, CancelChangesNothing) {
    gameUnderWay();
    driver().answerMsgBox(forms::vbCancel);
    frmPrefs->cmdLive[0].setValue(true);
    ASSERT_EQ(driver().messages().size(), 1u);
    FrmGames& g = *frmGames;
    EXPECT_EQ(g.lblPts[0].caption(), "12");
    EXPECT_EQ(g.lblHome[1].caption(), "21");
    EXPECT_EQ(g.lblScoreboard[0].caption(), "7");
    EXPECT_EQ(g.lblTime.caption(), "3:12");
    EXPECT_EQ(g.GridEvents[0].rows(), 6);
    EXPECT_EQ(statCounters().GameStatBoxes(1, 3), 7);
}

// The clock goes back to a period's length: "Minutes per Period" when it is set, else the team's
// minutes per game shared out over its periods, as a time the clock reads back.
struct ClockCase {
    const char* name;
    const char* minutesPerPeriod;
    const char* minutesPerGame;
    const char* periods;
    const char* clockBefore;
    const char* clockAfter;
};

class PrefsGameResetClockTest : public PrefsGameResetTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(PrefsGameResetClockTest, SetsTheClockToAPeriodsLength) {
    const ClockCase& c = GetParam();
    sizeRosterTables(teamTables(), 2);
    frmTeamsOpen->txtInnings.setText(c.minutesPerGame);
    frmTeamsOpen->txtPeriods.setText(c.periods);
    frmPrefs->txtLiveSettings[1].setText(c.minutesPerPeriod);
    frmGames->lblTime.setCaption(c.clockBefore);
    resetWithOk();
    EXPECT_EQ(frmGames->lblTime.caption(), c.clockAfter);
    EXPECT_EQ(frmGames->Label8[9].tag(), c.clockAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsGameResetClockTest,
    ::testing::Values(ClockCase{"WholeMinutesSetting", "8", "32", "4", "3:12", "8:00"},
                      ClockCase{"MinutesAndSecondsSetting", "7:30", "32", "4", "3:12", "7:30"},
                      ClockCase{"FromTheTeamsGame", "0", "32", "4", "3:12", "8:00"},
                      ClockCase{"HalfMinutesFromTheTeamsGame", "0", "30", "4", "3:12", "7:30"},
                      ClockCase{"ThirdsOfAMinuteFromTheTeamsGame", "", "10", "3", "3:12", "3:20"},
                      ClockCase{"NoPeriodsKeepsTheClock", "0", "32", "0", "3:12", "3:12"},
                      ClockCase{"NoPeriodsCompletesTheClock", "0", "32", "0", "12", "12:00"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
