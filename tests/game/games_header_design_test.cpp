// The game window's header, scoreboard and status row as it opens: the design values that the
// header, clock, factors and player card handlers start from.
#include "game/frmgames.h"
#include "platform/testkit/design_values.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GamesHeaderDesignTest : public testkit::ProgramTest {};

// Values the window's description gives for these controls.
const testkit::DesignValue designValues[] = {
    // Line score and the opponent's name.
    {"txtRunsGiven", 1, "Text", "11/24/09"},
    {"lblRunsScored", -1, "Caption", "0"},
    {"lblUsScore", 0, "Caption", "Us"},
    {"lblDate", -1, "Caption", "Date"},
    {"Label21", -1, "Caption", "Time"},
    {"Label2", 20, "Caption", "Final"},
    {"Label3", -1, "Caption", ">"},
    {"txtTeam", -1, "Text", "Opponent"},
    {"txtTeam", -1, "Sorted", "True"},
    {"txtTeam", -1, "Style", "0"},
    {"cmbGameType", -1, "Sorted", "False"},
    {"cmbField", -1, "Style", "0"},
    {"cmbWeather", -1, "Sorted", "False"},
    {"cmdImportGame", -1, "Caption", ""},
    {"cmdImportPalm", -1, "Caption", ""},
    {"imgWeb", -1, "Visible", "False"},
    {"txtRunsGiven", 3, "BackColor", "16777215"},
    {"txtRunsGiven", 16, "BackColor", "16777215"},
    // Home and visitor markers: scoreboard words, header letters, factor strip copies.
    {"lblWhoisHome", 0, "Caption", "HOME"},
    {"lblWhoisHome", 1, "Caption", "VISITOR"},
    {"lblWhoisHome", 2, "Caption", "H"},
    {"lblWhoisHome", 3, "Caption", "V"},
    {"lblWhoisHome", 4, "Caption", "H"},
    {"lblWhoisHome", 5, "Caption", "V"},
    // Game information fields.
    {"lblWeather", -1, "Caption", "Team Rating:"},
    {"OptHomeAway", 0, "Caption", "Home"},
    {"OptHomeAway", 1, "Caption", "Away"},
    {"OptHomeAway", 2, "Caption", "Neutral"},
    {"Label55", 0, "Caption", "Attendance:"},
    {"Label55", 1, "Caption", "Video/HTML Game Link:"},
    {"txtNew", 1, "Text", "http://"},
    {"txtNew", 1, "ToolTipText", "link to game video or webpage"},
    {"txtNew", 2, "ToolTipText", "UTC Video Start Time"},
    {"txtPlovik", -1, "ToolTipText", "Tallmark Game File Location"},
    // Game factors strip.
    {"Label2", 0, "Caption", "     Paint     off-TO  2nd-Ch   Trans   Bench     Ucst "},
    {"lblFactors", 0, "Caption", "Close"},
    {"lblFactors", 1, "Caption", "Scoring"},
    {"vscrollRunsGiven", 0, "Visible", "False"},
    // Clock panel and scoreboard.
    {"lblTime", -1, "Caption", "20:00"},
    {"lblTime", -1, "Tag", ""},
    {"lblTeam", 0, "Caption", "Home Team"},
    {"lblTeam", 1, "Caption", "Visitor"},
    {"lblSettings", -1, "Caption", "v"},
    {"lblSettings", -1, "FontBold", "True"},
    {"lblScoreboard", 0, "Caption", "100"},
    {"lblScoreboard", 1, "Caption", "0"},
    {"Label22", 0, "Caption", "FOULS"},
    {"Label22", 1, "Caption", "FOULS"},
    {"Label22", 2, "Caption", "TOL"},
    {"Label22", 3, "Caption", "TOL"},
    {"Label22", 4, "Caption", "Period"},
    {"Label22", 5, "Caption", "Poss"},
    {"Label22", 6, "Caption", "F"},
    {"Label22", 7, "Caption", "F"},
    {"Label14", 0, "Caption", "0"},
    {"Label14", 1, "Caption", "0"},
    {"Label14", 2, "Caption", "5"},
    {"Label14", 3, "Caption", "0"},
    {"Label14", 4, "Caption", "0"},
    {"Label14", 5, "Caption", "3"},
    {"Label14", 6, "Caption", "2"},
    {"Label14", 7, "Caption", "3"},
    {"Label14", 8, "Caption", "2"},
    {"Label14", 0, "ForeColor", "49152"},
    {"Label14", 4, "ForeColor", "49344"},
    {"Label30", 0, "Caption", "0"},
    {"Label30", 1, "Caption", "0"},
    {"lblBonus", 0, "Caption", "<"},
    {"lblBonus", 1, "Caption", ">"},
    {"lblBonus", 0, "ForeColor", "8421504"},
    {"lblBonusText", 0, "Caption", "-"},
    {"lblBonusText", 1, "Caption", "-"},
    {"lblOptions", 9, "Caption", "60"},
    {"lblOptions", 10, "Caption", "30"},
    {"lblOptions", 10, "BackColor", "12632256"},
    {"lblOptionTChrg", 3, "Caption", "TC"},
    {"lblOptionTChrg", 4, "Caption", "JB"},
    {"cmdClockLarge", -1, "Caption", "Clock"},
    {"cmdClock", 1, "Caption", "Next Period"},
    {"cmdClock", 2, "Caption", "ReSet Clock"},
    {"cmdClock", 3, "Caption", "Camera"},
    {"cmdClock", 1, "Visible", "False"},
    {"cmdClock", 2, "Visible", "False"},
    {"cmdClock", 3, "BackColor", "12632256"},
    {"txtFirstHalfFoul", 1, "Text", ""},
    {"txtFirstHalfTime", 3, "Text", ""},
    // Selected player cards.
    {"lblHomeStatsLabel", 0, "Caption", "NET"},
    {"lblHomeStatsLabel", 1, "Caption", "GAMES:"},
    {"lblHomeStatsLabel", 7, "Caption", "NET"},
    {"lblHomeStatsLabel", 8, "Caption", "GAMES"},
    {"lblHomeStats", 4, "Caption", "0"},
    {"lblVisitorStats", 1, "Caption", "0"},
    // Loose controls and timers.
    {"cmdLiveExit", -1, "Caption", "LiveScore"},
    {"shpXML", -1, "Visible", "False"},
    {"shpXML", -1, "BorderColor", "49152"},
    {"Timer1", -1, "Interval", "100"},
    {"Timer1", -1, "Enabled", "False"},
    {"TimerCamera", -1, "Interval", "1000"},
    {"TimerCamera", -1, "Enabled", "False"},
    {"SpinTimerUp", -1, "Interval", "200"},
    {"SpinTimerUp", -1, "Enabled", "False"},
    {"SpinTimerDn", -1, "Interval", "200"},
    {"SpinTimerDn", -1, "Enabled", "False"},
};

TEST_F(GamesHeaderDesignTest, ControlsOpenWithTheirDesignValues) {
    testkit::expectDesignValues(*frmGames, designValues);
}

// Every box of the line score and of the factors strip exists from the start, in its panel:
// 0 to 16 in the header, 17 to 28 in the factors strip; each period has its button.
TEST_F(GamesHeaderDesignTest, ScoreBoxesAndPeriodButtonsExistInTheirPanels) {
    for (int i = 0; i <= 28; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frmGames->txtRunsGiven[i].property("Container"), i <= 16 ? "Panel3D1" : "SSPanel3");
    }
    EXPECT_EQ(frmGames->Periods3D2.lbound(), 1);
    EXPECT_EQ(frmGames->Periods3D2.ubound(), 7);
    for (int k = 1; k <= 7; ++k)
        EXPECT_FALSE(frmGames->Periods3D2[k].value()) << k;
}

// Each group of controls lies in the panel that holds it.
TEST_F(GamesHeaderDesignTest, ControlsLieInTheirPanels) {
    const struct {
        const char* control;
        int index;
        const char* container;
    } places[] = {
        {"lblWhoisHome", 0, "panelBackDrop"},
        {"lblWhoisHome", 1, "panelBackDrop"},
        {"lblWhoisHome", 4, "SSPanel3"},
        {"lblWhoisHome", 5, "SSPanel3"},
        {"GridFourFactors", -1, "SSPanel3"},
        {"lblFactors", 0, "SSPanel3"},
        {"cmdClockLarge", -1, "panelBackDrop"},
        {"cmdClock", 3, "panelBackDrop"},
        {"cmdClock", 1, "panelGameClock"},
        {"lblTime", -1, "panelGameClock"},
        {"Label14", 8, "panelGameClock"},
        {"lblSettings", -1, "panelGameClock"},
        {"Shape1", -1, "panelGameClock"},
        {"VScroll1", -1, "panelGameClock"},
        {"PhotoHome", 0, "panelBackDrop"},
        {"lblOptions", 9, "panelBackDrop"},
        {"PhotoVisitor", 0, "panelBackDrop"},
        {"PhotoHome", 6, "panelPlayer"},
        {"PhotoVisitor", 6, "panelPlayer"},
        {"lblHomeStats", 0, "panelPlayer"},
        {"lblVisitorStats", 0, "panelPlayer"},
        {"lblStatusLine", -1, "Picture1"},
        {"imgWider", 1, "Picture1"},
        {"vscrollRunsGiven", 0, "Picture1"},
    };
    for (const auto& p : places)
        EXPECT_EQ(frmGames->control(p.control, p.index).property("Container"), p.container)
            << p.control << "(" << p.index << ")";
}

// The clock buttons stand 50 twips either side of the clock panel's middle; the fold label opens
// the panel below 1100, where they lie.
TEST_F(GamesHeaderDesignTest, ClockButtonsFlankThePanelMiddleBelowTheFold) {
    const int middle = 4185 / 2;
    EXPECT_EQ(frmGames->cmdClock[1].left() + frmGames->cmdClock[1].width(), middle - 50);
    EXPECT_EQ(frmGames->cmdClock[2].left(), middle + 50);
    EXPECT_GE(frmGames->cmdClock[1].top(), 1100);
    EXPECT_EQ(frmGames->lblSettings.top() + frmGames->lblSettings.height(), 1100 - 20);
}

// The status line ends 50 short of the narrower picture, which stands left of the wider one;
// both sit 170 above the bottom of the window's content picture.
TEST_F(GamesHeaderDesignTest, StatusLineEndsBeforeTheWidenPictures) {
    auto& g = *frmGames;
    EXPECT_EQ(g.imgWider[1].left() + g.imgWider[1].width(), g.imgWider[0].left());
    EXPECT_EQ(g.lblStatusLine.width(), g.imgWider[1].left() - 50);
    EXPECT_EQ(g.imgWider[0].top() + g.imgWider[0].height(), g.Picture1.height() - 170);
    EXPECT_EQ(g.lblStatusLine.top(), g.imgWider[0].top());
}

// The live button stands 10 twips right of the game list's exit button, on its line and as high.
TEST_F(GamesHeaderDesignTest, LiveButtonBesideTheExitButton) {
    auto& g = *frmGames;
    EXPECT_EQ(g.cmdLiveExit.left(), g.Panel3D3.left() + g.cmdGameClose.left() + g.cmdGameClose.width() + 10);
    EXPECT_EQ(g.cmdLiveExit.top(), g.Panel3D3.top() + g.cmdGameClose.top());
    EXPECT_EQ(g.cmdLiveExit.height(), g.cmdGameClose.height());
}

}  // namespace
