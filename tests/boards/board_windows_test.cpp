// The boards' placement question and sizing buttons, the statistics board's view and flag, the
// pop-up scoreboard's stored place and the shot clock giving the possession label back.
#include "boards/frmscoreboard2.h"
#include "boards/frmscoreboardsubs.h"
#include "boards/frmshotclock.h"
#include "boards/frmstatboard2.h"
#include "console/console_state.h"
#include "game/frmgames.h"
#include "platform/files/folders.h"
#include "platform/forms/ui_driver.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "shell/shell_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class Boards : public testkit::ProgramTest {
protected:
    void writeFile(const std::string& file, const std::string& text) {
        std::ofstream(files::currentDir() + file) << text;
    }
};

struct PlaceCase {
    const char* name;
    std::string stored;  // scoreboard2.dat, or nothing
    int answer;
    bool open;
    int left, top, width, height;
    bool sizing;  // the sizing buttons shown
};

class PlaceQuestion : public Boards, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceQuestion, MovesResizesOrCloses) {
    const PlaceCase& c = GetParam();
    if (!c.stored.empty()) writeFile("scoreboard2.dat", c.stored);
    frmScoreboard2->move(100, 200, 9600, 5400);
    frmScoreboard2->show();
    driver().answerMsgBox(c.answer);
    frmScoreboard2->cmdClose.setValue(true);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(
        driver().messages()[0].prompt,
        "[YES] to move to set scoreboard to the last stored location, [No] to resize, [Cancel] to close ?");
    EXPECT_EQ(driver().messages()[0].title, "Set Scoreboard");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNoCancel);
    ASSERT_EQ(frmScoreboard2.loaded() != nullptr, c.open);
    if (!c.open) return;
    FrmScoreboard2& board = *frmScoreboard2;
    EXPECT_EQ(board.left(), c.left);
    EXPECT_EQ(board.top(), c.top);
    EXPECT_EQ(board.width(), c.width);
    EXPECT_EQ(board.height(), c.height);
    EXPECT_EQ(board.cmdSize[0].visible(), c.sizing);
    EXPECT_EQ(board.cmdSize[1].visible(), c.sizing);
}

INSTANTIATE_TEST_SUITE_P(Boards, PlaceQuestion,
                         ::testing::Values(PlaceCase{"YesStoredPlace", "12000,6000,300,400\r\n", forms::vbYes,
                                                     true, 300, 400, 12000, 6000, false},
                                           PlaceCase{"YesLinesOfNumbers", "12000\r\n6000\r\n300\r\n400\r\n",
                                                     forms::vbYes, true, 300, 400, 12000, 6000, false},
                                           PlaceCase{"YesNoFileStays", "", forms::vbYes, true, 100, 200, 9600,
                                                     5400, false},
                                           PlaceCase{"YesBrokenFileStays", "12000,wide\r\n", forms::vbYes,
                                                     true, 100, 200, 9600, 5400, false},
                                           PlaceCase{"NoShowsTheSizingButtons", "12000,6000,300,400\r\n",
                                                     forms::vbNo, true, 100, 200, 9600, 5400, true},
                                           PlaceCase{"CancelCloses", "12000,6000,300,400\r\n",
                                                     forms::vbCancel, false, 0, 0, 0, 0, false}),
                         [](const auto& row) { return row.param.name; });

TEST_F(Boards, SizingButtonsShrinkAndGrowByATenth) {
    frmScoreboard2->move(100, 200, 9600, 5400);
    frmScoreboard2->cmdSize[1].setValue(true);
    EXPECT_EQ(frmScoreboard2->width(), 10560);
    EXPECT_EQ(frmScoreboard2->height(), 5940);
    frmScoreboard2->cmdSize[0].setValue(true);
    EXPECT_EQ(frmScoreboard2->width(), 9504);
    EXPECT_EQ(frmScoreboard2->height(), 5346);
    EXPECT_EQ(frmScoreboard2->left(), 100);
}

TEST_F(Boards, TheStatisticsBoardSwapsItsViewAndClearsTheFlagWhenItCloses) {
    EXPECT_EQ(frmStatboard2->cmd5Play.caption(), "5 Players");
    frmStatboard2->cmd5Play.setValue(true);
    EXPECT_EQ(frmStatboard2->cmd5Play.caption(), "1 Player");
    frmStatboard2->cmd5Play.setValue(true);
    EXPECT_EQ(frmStatboard2->cmd5Play.caption(), "5 Players");
    frmPrefs->cmdScoreboard[5].setTag("1");
    frmStatboard2.unload();
    EXPECT_EQ(frmPrefs->cmdScoreboard[5].tag(), "");
}

TEST_F(Boards, TheStatisticsBoardClosingLeavesAClosedPreferencesWindowClosed) {
    frmStatboard2->show();
    frmStatboard2.unload();
    EXPECT_EQ(frmPrefs.loaded(), nullptr);
}

TEST_F(Boards, ThePopUpScoreboardOpensAtItsStoredPlaceAndKeepsTheBarState) {
    writeFile("scoreboardsubs.dat", "5000,3000,600,900\r\n");
    FrmScoreboardSubs& subs = *frmScoreboardSubs;
    EXPECT_EQ(subs.left(), 600);
    EXPECT_EQ(subs.top(), 900);
    EXPECT_EQ(subs.width(), 5000);
    EXPECT_EQ(subs.height(), 3000);
    EXPECT_FALSE(subs.Timer1.enabled());
    EXPECT_FALSE(subs.Timer2.enabled());
    EXPECT_EQ(shell().SubBarState, 1);
    frmScoreboardSubs.unload();
    EXPECT_EQ(shell().SubBarState, 0);
}

TEST_F(Boards, ThePopUpScoreboardOfTheConsoleIsNotBesideTheGameWindow) {
    consoleState().ConsoleActive = 1;
    frmScoreboardSubs->show();
    EXPECT_EQ(shell().SubBarState, 0);
}

struct ShotClockCloseCase {
    const char* name;
    int consoleActive;
    std::string caption;
};

class ShotClockClose : public Boards, public ::testing::WithParamInterface<ShotClockCloseCase> {};

TEST_P(ShotClockClose, GivesThePossessionLabelBackOutsideTheConsole) {
    frmGames->Label22[5].setCaption("17");
    frmGames->Label22[5].setForeColor(0xFF00);
    frmShotClock->show();
    EXPECT_EQ(frmShotClock->lblSeconds.caption(), "24");
    consoleState().ConsoleActive = static_cast<std::int16_t>(GetParam().consoleActive);
    frmShotClock.unload();
    EXPECT_EQ(frmGames->Label22[5].caption(), GetParam().caption);
    EXPECT_EQ(frmGames->Label22[5].foreColor(), GetParam().consoleActive ? 0xFF00u : 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Boards, ShotClockClose,
                         ::testing::Values(ShotClockCloseCase{"GameWindow", 0, "Poss"},
                                           ShotClockCloseCase{"Console", 1, "17"}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
