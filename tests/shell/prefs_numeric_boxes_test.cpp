// The settings boxes: range checks, values passed to the game window, the tablet caret
// bookkeeping and the spinner placed beside the focused box.
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "shell/number_pad_target.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using NumericBoxesTest = testkit::ProgramTest;

constexpr int MinutesBox = 1;
constexpr int BoxScoreFontBox = 13;
constexpr int VideoDelayBox = 14;
constexpr int GridFontBox = 30;

TEST_F(NumericBoxesTest, TypingMoreThanSixtyMinutesWarnsAndSetsSixty) {
    frmPrefs->show();
    forms::TextBox& box = frmPrefs->txtLiveSettings[MinutesBox];
    box.setText("");
    ASSERT_TRUE(box.userFocus());
    box.userType("7");
    EXPECT_TRUE(driver().messages().empty()) << "7 minutes are allowed";
    driver().answerMsgBox(forms::vbOK);
    box.userType("5");
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Minutes cannot exceed 60)");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
    EXPECT_EQ(box.text(), "60");
}

TEST_F(NumericBoxesTest, LoadingNinetyMinutesSetsSixtyWithoutAMessage) {
    frmPrefs->LoadingSettings = true;
    frmPrefs->txtLiveSettings[MinutesBox].setText("90");
    frmPrefs->LoadingSettings = false;
    EXPECT_EQ(frmPrefs->txtLiveSettings[MinutesBox].text(), "60");
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(NumericBoxesTest, BoxScoreFontSizeIsHeldBetweenSevenAndFourteen) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"", "7"}, Case{"20", "14"}, Case{"5", "7"}, Case{"abc", "7"}, Case{"9", "9"},
                          Case{"14", "14"}}) {
        frmPrefs->txtLiveSettings[BoxScoreFontBox].setText(c.typed);
        EXPECT_EQ(frmPrefs->txtLiveSettings[BoxScoreFontBox].text(), c.shown) << "typed \"" << c.typed << '"';
    }
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(NumericBoxesTest, GridFontSizeReachesTheGameWindowGridsWithinItsRange) {
    FrmGames& games = frmGames.get();
    frmPrefs->txtLiveSettings[GridFontBox].setText("12");
    for (forms::Grid* grid : {&games.GridEvents[0], &games.gridCodes, &games.StatGrid[0], &games.StatGrid[1]})
        EXPECT_EQ(grid->font().size, 12.0f) << grid->name();
    EXPECT_EQ(games.GridFourFactors.font().size, 10.0f);

    for (const char* outside : {"2", "24", "30"}) {
        frmPrefs->txtLiveSettings[GridFontBox].setText(outside);
        EXPECT_EQ(frmPrefs->txtLiveSettings[GridFontBox].text(), outside) << "the text stays as typed";
        EXPECT_EQ(games.StatGrid[1].font().size, 12.0f) << outside;
        EXPECT_EQ(games.GridFourFactors.font().size, 10.0f) << outside;
    }
    frmPrefs->txtLiveSettings[GridFontBox].setText("3");
    EXPECT_EQ(games.GridEvents[0].font().size, 3.0f);
    EXPECT_EQ(games.GridFourFactors.font().size, 1.0f);
}

TEST_F(NumericBoxesTest, VideoDelayIsTheFirstVideoSourcesDelay) {
    frmPrefs->txtLiveSettings[VideoDelayBox].setText("3.5");
    EXPECT_EQ(frmGames->mnuVideo[0].tag(), "3.5");
    frmPrefs->txtLiveSettings[VideoDelayBox].setText("");
    EXPECT_EQ(frmGames->mnuVideo[0].tag(), "");
}

TEST_F(NumericBoxesTest, JumpBallTimeReachesTheGameWindowAsTheVideoDelay) {
    struct Case {
        const char* typed;
        const char* delay;
    };
    for (const Case& c : {Case{"1:02:03", "3723"}, Case{"10:00:00", "0"}}) {
        driver().answerInput(c.typed);
        driver().answerMsgBox(forms::vbOK);
        frmPrefs->cmdSync.setValue(true);
        EXPECT_EQ(frmPrefs->txtLiveSettings[VideoDelayBox].text(), c.delay) << c.typed;
        EXPECT_EQ(frmGames->mnuVideo[0].tag(), c.delay) << c.typed;
    }
}

// In tablet mode a box's Tag remembers the caret; a delete or backspace code that arrives there
// is carried out, any other character counts as typed there.
TEST_F(NumericBoxesTest, TabletModeCarriesOutCodesAtTheRememberedCaret) {
    struct Case {
        const char* name;
        std::string before;
        std::string tag;
        std::string text;
        std::string after;
        int caret;
    };
    const Case cases[] = {
        {"delete forward", "", "2", std::string("ab\x03") + "cd", "abd", 2},
        {"backspace", "", "2", std::string("ab\x08") + "cd", "acd", 1},
        {"delete code as the last character", "", "2", "ab\x03", "ab", 2},
        {"backspace code alone", "x", "0", "\x08", "", 0},
        {"backspace at the start does nothing", "", "0", std::string("\x08") + "ab",
         std::string("\x08") + "ab", 0},
        {"a typed character moves the caret on", "ac", "1", "abc", "abc", 2},
        {"nothing after the remembered place", "ab", "3", "abc", "abc", 0},
    };
    frmPrefs->chkLiveSettings[0].setValue(forms::vbChecked);
    const int box = 20;  // a box without range rules
    for (const Case& c : cases) {
        forms::TextBox& t = frmPrefs->txtLiveSettings[box];
        t.setText(c.before);
        t.setTag(c.tag);
        t.setText(c.text);
        EXPECT_EQ(t.text(), c.after) << c.name;
        EXPECT_EQ(t.selStart(), c.caret) << c.name;
    }
    forms::TextBox& t = frmPrefs->txtLiveSettings[box];
    t.setText("ac");
    t.setTag("1");
    t.setText("abc");
    EXPECT_EQ(t.tag(), "2") << "the remembered place moves on with the caret";
}

TEST_F(NumericBoxesTest, WithoutTabletModeCodesStayInTheText) {
    forms::TextBox& t = frmPrefs->txtLiveSettings[20];
    t.setTag("2");
    t.setText(std::string("ab\x03") + "cd");
    EXPECT_EQ(t.text(), std::string("ab\x03") + "cd");
}

TEST_F(NumericBoxesTest, FocusedBoxTakesTheTouchKeysAndTheSpinner) {
    frmPrefs->show();
    frmPrefs->SSTab1.setTab(VideoTab);
    frmPrefs->txtLiveSettings[33].setFocus();
    EXPECT_EQ(numberPadTarget(), &frmPrefs->txtLiveSettings[33]);
    forms::VScrollBar& spinner = frmPrefs->VScroll1;
    EXPECT_TRUE(spinner.visible());
    // Box 33 lies at 2880, 690 in its frame, the frame at 120, 1320 on the tab control, the tab
    // control at 0, 45; the box is 495 wide.
    EXPECT_EQ(spinner.left(), 0 + 120 + 2880 + 495 + 10);
    EXPECT_EQ(spinner.top(), 45 + 1320 + 690 - 30);
    EXPECT_EQ(spinner.tag(), "33");

    // The live output target shown decides which of its boxes the scorer sees; the focus event
    // is raised as the box raises it.
    for (int hidden : {21, 26}) {
        frmPrefs->txtLiveSettings[hidden].GotFocus();
        EXPECT_FALSE(spinner.visible()) << hidden;
        EXPECT_EQ(spinner.tag(), std::to_string(hidden));
    }
    frmPrefs->txtLiveSettings[24].GotFocus();
    EXPECT_TRUE(spinner.visible());
}

TEST_F(NumericBoxesTest, FocusOpensTheKeyboardUnderTheLineUpEditorAlsoWithoutTabletMode) {
    frmPrefs->show();
    ASSERT_EQ(frmPrefs->chkLiveSettings[0].value(), forms::vbUnchecked);
    ASSERT_FALSE(frmPrefs->pctKeybrd.visible());
    frmPrefs->txtLiveSettings[0].setFocus();
    EXPECT_TRUE(frmPrefs->pctKeybrd.visible());
    EXPECT_EQ(frmPrefs->Picture1.height(), 45 + 6900) << "the tab control's top and height";
    EXPECT_EQ(frmPrefs->pctKeybrd.top(), 45 + 6945 + 20);
    EXPECT_EQ(frmPrefs->height(), 7010 + 2115 + 400);

    frmPrefs->Picture1.setHeight(100);
    frmPrefs->txtLiveSettings[2].setFocus();
    EXPECT_TRUE(frmPrefs->pctKeybrd.visible()) << "an open panel stays open";
    EXPECT_EQ(frmPrefs->Picture1.height(), 100);
}

}  // namespace
