// The preferences window's life: the line-up editor filled at creation, activation, resizing,
// losing the focus, tab changes, and the spinner that steps the focused settings box.
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "shell/number_pad_target.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using PrefsWindowTest = testkit::ProgramTest;

constexpr bool Up = false;  // the up arrow moves towards Min (1)
constexpr bool Down = true;

// The box takes the focus (which shows the spinner beside it), then the user clicks an arrow.
void spin(int box, bool down) {
    FrmPrefs& f = *frmPrefs;
    f.VScroll1.setVisible(true);
    f.VScroll1.setTag(std::to_string(box));
    ASSERT_TRUE(f.VScroll1.userArrow(down));
}

TEST_F(PrefsWindowTest, TheSpinnerStepsTheBoxItsTagNames) {
    struct Case {
        int box;
        const char* before;
        bool down;
        const char* after;
    };
    const Case cases[] = {
        {15, "", Up, "6:30 PM"},
        {15, "", Down, "6:00 PM"},
        {15, "11:45 PM", Up, "12:00 AM"},
        {15, "12:00 AM", Down, "11:45 PM"},
        {15, "12:15 AM", Down, "12:00 AM"},
        {15, "12:45 PM", Up, "1:00 PM"},
        {15, "6:15 pm", Up, "6:30 PM"},
        {15, "6:50 PM", Up, "7:05 PM"},  // typed minutes carry into the hour
        {15, "7:05 PM", Down, "6:50 PM"},
        {15, "soon", Up, "12:15 AM"},
        {15, "soon", Down, "11:45 PM"},
        {0, "0", Down, "0"},
        {0, "4", Up, "5"},
        {30, "abc", Up, "1"},
        {30, "abc", Down, "0"},
        {16, " 3", Up, "4"},
        {11, "2.5", Down, "1.5"},
        {14, "0", Down, "-1"},
        {14, "-1", Down, "-2"},
        {14, "abc", Down, "-1"},
        {14, "", Up, "1"},
    };
    frmPrefs->show();
    const rt::Color buttonColor = frmPrefs->cmdScores.backColor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " \"" + c.before + "\"" + (c.down ? " down" : " up"));
        frmPrefs->txtLiveSettings[c.box].setText(c.before);
        spin(c.box, c.down);
        EXPECT_EQ(frmPrefs->txtLiveSettings[c.box].text(), c.after);
        EXPECT_EQ(frmPrefs->VScroll1.value(), 0) << "back at rest";
    }
    EXPECT_EQ(frmPrefs->cmdScores.backColor(), buttonColor) << "only the score boxes remind";
}

TEST_F(PrefsWindowTest, SteppingATypedScoreTurnsSetScoresLightYellow) {
    for (int box : {31, 32}) {
        SCOPED_TRACE(box);
        frmPrefs->show();
        spin(box, Up);
        EXPECT_EQ(frmPrefs->txtLiveSettings[box].text(), "6");
        EXPECT_EQ(frmPrefs->cmdScores.backColor(), 0xC0FFFFu);
        ASSERT_TRUE(frmPrefs.unload());
    }
}

TEST_F(PrefsWindowTest, ATabChangeHidesTheSpinnerAndForgetsItsBox) {
    frmPrefs->show();
    frmPrefs->VScroll1.setVisible(true);
    frmPrefs->VScroll1.setTag("31");
    ASSERT_TRUE(frmPrefs->SSTab1.userSelectTab(ScoreboardTab));
    EXPECT_FALSE(frmPrefs->VScroll1.visible());
    EXPECT_EQ(frmPrefs->VScroll1.tag(), "");
    EXPECT_FALSE(frmPrefs->VScroll1.userArrow(Up));
    EXPECT_EQ(frmPrefs->txtLiveSettings[31].text(), "5");
}

TEST_F(PrefsWindowTest, TheMouseOverTheTabsClearsTheGuideLinksUnderline) {
    frmPrefs->show();
    for (int i = 0; i <= 5; ++i)
        frmPrefs->lblControlPanel[i].setFontUnderline(true);
    ASSERT_TRUE(frmPrefs->SSTab1.userMouseMove(0, 0, 300, 300));
    for (int i = 0; i <= 5; ++i)
        EXPECT_FALSE(frmPrefs->lblControlPanel[i].font().underline) << i;
}

TEST_F(PrefsWindowTest, ActivationFollowsTheGameWindowsSoundAndAimsTheTouchKeysAtTheEditor) {
    struct Case {
        bool sound;
        bool editorShown;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.sound);
        frmGames->mnuGameMode[2].setChecked(c.sound);
        frmPrefs->Picture1.setVisible(c.editorShown);
        clearNumberPadTarget();
        frmPrefs->show();
        EXPECT_EQ(frmPrefs->chkSound.value(), c.sound ? 1 : 0);
        EXPECT_EQ(numberPadTarget(), c.editorShown ? &frmPrefs->txtNumber[0] : nullptr);
        // Each activation repeats it.
        frmGames->mnuGameMode[2].setChecked(!c.sound);
        frmGames->show();
        ASSERT_TRUE(frmGames->userActivate());
        ASSERT_TRUE(frmPrefs->userActivate());
        EXPECT_EQ(frmPrefs->chkSound.value(), c.sound ? 0 : 1);
        ASSERT_TRUE(frmPrefs.unload());
    }
}

// With the line-up editor shown each activation works the keyboard icon: the first shows the keys
// under the editor (window 45 + 5400 + 20 + 2115 + 400 high), the second hides them and the window
// ends level with the game window's statistics panel (390 + 5310 + 1200 + 70).
TEST_F(PrefsWindowTest, ActivatingTwiceWithTheEditorShownShowsThenHidesTheKeyboard) {
    frmPrefs->Picture1.setVisible(true);
    frmPrefs->pctKeybrd.setVisible(false);
    frmPrefs->show();
    EXPECT_TRUE(frmPrefs->pctKeybrd.visible());
    EXPECT_EQ(frmPrefs->pctKeybrd.top(), 5465);
    EXPECT_EQ(frmPrefs->height(), 7980);
    frmGames->show();
    ASSERT_TRUE(frmGames->userActivate());
    ASSERT_TRUE(frmPrefs->userActivate());
    EXPECT_FALSE(frmPrefs->pctKeybrd.visible());
    EXPECT_EQ(frmPrefs->height(), 6970);
}

TEST_F(PrefsWindowTest, ResizingKeepsTheHelpTextAndTabletSwitchAtTheRightEdge) {
    frmPrefs->setWidth(9000);
    EXPECT_EQ(frmPrefs->txtHelp.width(), 8900);
    EXPECT_EQ(frmPrefs->chkTablet.left(), 7600);
    frmPrefs->setWidth(60);
    EXPECT_EQ(frmPrefs->txtHelp.width(), 8900) << "a width below zero is not applied";
    EXPECT_EQ(frmPrefs->chkTablet.left(), 60 - 1300 - 100);
}

TEST_F(PrefsWindowTest, LosingTheFocusHidesTheWindowAndWritesNothing) {
    team().TeamFile = "Lions.tm";
    team().DataDir = dataDir();
    frmPrefs->show();
    ASSERT_TRUE(frmPrefs->userLostFocus());
    EXPECT_TRUE(frmPrefs.isLoaded());
    EXPECT_FALSE(frmPrefs->visible());
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "clock.clk"));
}

TEST_F(PrefsWindowTest, TheLineUpEditorShowsTheOpenTeam) {
    struct Case {
        bool numbers;
        std::vector<std::string> players;
    };
    for (const Case& c : {Case{true, {"12 Ann Lee", "Bo Diaz"}}, Case{false, {"Ann Lee", "Bo Diaz"}}}) {
        SCOPED_TRACE(c.numbers);
        frmTeamsOpen->txtTeam.setText("Lions");
        frmTeamsOpen->txtAbbrev.setText("LIO");
        TeamState& t = team();
        t.PlayerCount = 4;
        t.PlayerNames[3] = "Ann Lee";
        t.PlayerDetails[3] = "555-0101~fast~G~12";
        t.PlayerNames[4] = "Bo Diaz";
        t.PlayerDetails[4] = "555-0102~~F";  // no uniform number
        frmGames->mnuShowNumber.setChecked(c.numbers);
        ASSERT_TRUE(frmPrefs.unload());  // the game window loaded it before the roster was there
        FrmPrefs& f = *frmPrefs;
        EXPECT_EQ(f.txtTeamName[1].text(), "Lions");
        EXPECT_EQ(f.txtTeamName[3].text(), "LIO");
        std::vector<std::string> shown;
        for (int i = 0; i < f.lstAddTeam[1].listCount(); ++i)
            shown.push_back(f.lstAddTeam[1].list(i));
        EXPECT_EQ(shown, c.players);
        ASSERT_TRUE(frmPrefs.unload());
    }
}

TEST_F(PrefsWindowTest, WithoutATeamWindowTheEditorStaysEmpty) {
    EXPECT_EQ(frmPrefs->txtTeamName[1].text(), "");
    EXPECT_EQ(frmPrefs->lstAddTeam[1].listCount(), 0);
    EXPECT_FALSE(frmTeamsOpen.isLoaded()) << "creating the preferences opens no team window";
}

}  // namespace
