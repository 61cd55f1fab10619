// The on-screen keyboard of the preferences window, typing into the program's own boxes: a
// settings box and the line-up editor's number and name boxes.
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "shell/number_pad_target.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int Shift = 0;
constexpr int Cap = 1;
constexpr int Del = 3;
constexpr int Bk = 8;
constexpr int Enter = 13;
constexpr rt::Color DarkGrey = 0x404040;
constexpr rt::Color Lit = 0x808080;
constexpr int EventsPerSaveBox = 11;

class KeyboardTest : public testkit::ProgramTest {
protected:
    // The window shown with the line-up editor, as the game window's line-up command shows it.
    void showEditor() {
        frmPrefs->show();
        frmPrefs->Picture1.setVisible(true);
    }
    // A settings box focused (which opens the keyboard) and holding text, the caret at `caret`.
    forms::TextBox& settingsBox(const std::string& text, int caret) {
        frmPrefs->show();
        forms::TextBox& box = frmPrefs->txtLiveSettings[EventsPerSaveBox];
        box.setFocus();
        box.setText(text);
        box.setSelStart(caret);
        return box;
    }
    void press(int key) {
        ASSERT_TRUE(frmPrefs->lblKeyboard[key].userMouseDown(forms::vbLeftButton, 0, 0, 0));
    }
};

TEST_F(KeyboardTest, KeysTypeIntoTheFocusedSettingsBox) {
    struct Case {
        const char* name;
        std::string text;
        int caret;
        int key;
        std::string after;
        int caretAfter;
    };
    const Case cases[] = {
        {"digit in the middle", "1234", 2, '9', "12934", 5},
        {"digit at the end", "12", 2, '3', "123", 3},
        {"comma at the start", "12", 0, ',', ",12", 3},
        {"space", "1", 1, ' ', "1 ", 2},
        {"Del in the middle", "1234", 1, Del, "134", 1},
        {"Del at the end", "1234", 4, Del, "1234", 4},
        {"Bk in the middle", "1234", 2, Bk, "134", 1},
        {"Bk after the first character", "1234", 1, Bk, "234", 0},
        {"Bk at the start", "1234", 0, Bk, "1234", 0},
    };
    for (const Case& c : cases) {
        forms::TextBox& box = settingsBox(c.text, c.caret);
        press(c.key);
        EXPECT_EQ(box.text(), c.after) << c.name;
        EXPECT_EQ(box.selStart(), c.caretAfter) << c.name;
    }
}

TEST_F(KeyboardTest, InTabletModeTheBoxsCaretBookkeepingAgreesWithTheKeys) {
    frmPrefs->chkLiveSettings[0].setValue(forms::vbChecked);
    forms::TextBox& box = settingsBox("1234", 2);
    press('9');
    EXPECT_EQ(box.text(), "12934");
    EXPECT_EQ(box.selStart(), 5);
    box.setSelStart(2);
    press(Bk);
    EXPECT_EQ(box.text(), "1934");
    // The box counted the "3" now after the remembered place as typed, so the caret lands one on.
    EXPECT_EQ(box.selStart(), 2);
    EXPECT_EQ(box.tag(), "3");
}

TEST_F(KeyboardTest, ShiftTypesOneCapitalAndCapStaysOn) {
    forms::TextBox& box = settingsBox("", 0);
    press(Shift);
    EXPECT_EQ(frmPrefs->lblKeyboard[Shift].backColor(), Lit);
    EXPECT_EQ(frmPrefs->lblKeyboard['Q'].caption(), "Q");
    press('A');
    EXPECT_EQ(frmPrefs->lblKeyboard['A'].caption(), "a") << "Shift let go after one letter";
    EXPECT_EQ(frmPrefs->lblKeyboard[Shift].backColor(), DarkGrey);
    EXPECT_EQ(frmPrefs->lblKeyboard[Shift].tag(), "");
    press('B');
    EXPECT_EQ(box.text(), "Ab");

    box.setText("");
    press(Cap);
    press('A');
    press('B');
    EXPECT_EQ(box.text(), "AB");
    EXPECT_EQ(frmPrefs->lblKeyboard[Cap].backColor(), Lit);
    EXPECT_EQ(frmPrefs->lblKeyboard[Cap].tag(), "C");
    EXPECT_EQ(frmPrefs->lblKeyboard['Z'].caption(), "Z");
    EXPECT_EQ(frmPrefs->lblKeyboard['B'].backColor(), Lit) << "the last key stays lit";
    EXPECT_EQ(frmPrefs->lblKeyboard['A'].backColor(), DarkGrey);
    press(Cap);
    EXPECT_EQ(frmPrefs->lblKeyboard['Z'].caption(), "z");
    EXPECT_EQ(frmPrefs->lblKeyboard[Cap].backColor(), DarkGrey);
}

TEST_F(KeyboardTest, EnterWalksTheLineUpEditorFields) {
    showEditor();
    frmPrefs->txtNumber[1].setFocus();
    ASSERT_EQ(numberPadTarget(), &frmPrefs->txtNumber[1]);
    frmPrefs->pctKeyboard_Click();  // the editor's keyboard icon
    press('2');
    press('3');
    EXPECT_EQ(frmPrefs->txtNumber[1].text(), "23");
    press(Enter);
    EXPECT_TRUE(frmPrefs->txtPlayerName[1].hasFocus());
    EXPECT_EQ(numberPadTarget(), &frmPrefs->txtPlayerName[1]);
    press(Shift);
    press('L');
    press('I');
    EXPECT_EQ(frmPrefs->txtPlayerName[1].text(), "Li");
    press(Enter);
    EXPECT_TRUE(frmPrefs->cmdAdd[3].hasFocus());

    frmPrefs->txtNumber[0].setFocus();
    press(Enter);
    EXPECT_TRUE(frmPrefs->txtPlayerName[0].hasFocus());
    press(Enter);
    EXPECT_TRUE(frmPrefs->cmdAdd[1].hasFocus());

    forms::TextBox& box = settingsBox("4", 1);
    press(Enter);
    EXPECT_TRUE(box.hasFocus()) << "Enter in a settings box does nothing";
    EXPECT_EQ(box.text(), "4");
}

TEST_F(KeyboardTest, TabletModeOpensTheKeyboardForTheLineUpEditor) {
    showEditor();
    frmPrefs->txtNumber[0].setFocus();
    EXPECT_FALSE(frmPrefs->pctKeybrd.visible()) << "tablet mode is off";
    frmPrefs->chkLiveSettings[0].setValue(forms::vbChecked);
    frmPrefs->txtPlayerName[0].setFocus();
    EXPECT_TRUE(frmPrefs->pctKeybrd.visible());
    EXPECT_EQ(numberPadTarget(), &frmPrefs->txtPlayerName[0]);
}

TEST_F(KeyboardTest, IconShowsThePanelUnderTheEditorAndHidesIt) {
    FrmGames& games = frmGames.get();
    games.pctStats[1].move(0, 600, 4000, 5200);
    games.Panel3D3.move(0, 450, 9000, 300);
    frmPrefs->Picture1.move(15, 45, 7380, 5400);
    frmPrefs->setWidth(7480);
    frmPrefs->txtHelp.setVisible(true);

    frmPrefs->pctKeyboard.Click();
    forms::PictureBox& panel = frmPrefs->pctKeybrd;
    EXPECT_TRUE(panel.visible());
    EXPECT_FALSE(frmPrefs->txtHelp.visible());
    EXPECT_EQ(panel.left(), 20);
    EXPECT_EQ(panel.width(), 7480 - 75);
    EXPECT_EQ(panel.top(), 45 + 5400 + 20);
    EXPECT_EQ(frmPrefs->height(), 5465 + 2115 + 400);

    frmPrefs->pctKeyboard.Click();
    EXPECT_FALSE(panel.visible());
    EXPECT_FALSE(frmPrefs->txtHelp.visible());
    EXPECT_EQ(frmPrefs->height(), 600 + 5200 + 450 + 70) << "level with the game window's statistics panel";
}

}  // namespace
