// User gestures: the order of mouse and key events, KeyPreview, Default and Cancel buttons.
#include "sample_forms.h"

namespace formstest {
namespace {

class UserInput : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        frm->show();
        eventLog().clear();
    }
    forms::FormRef<FrmSample> frm;
};

TEST_F(UserInput, AClickRunsMouseDownMouseUpThenClick) {
    EXPECT_TRUE(frm->cmdOk.userClick());
    EXPECT_EQ(eventLog(), (Log{"txtName_LostFocus", "cmdOk_GotFocus", "cmdOk_MouseDown 1", "cmdOk_MouseUp 1",
                               "cmdOk_Click value=False"}));
}

TEST_F(UserInput, ADoubleClickRunsTheClickThenDblClickThenTheSecondRelease) {
    forms::Label& lbl = frm->lblStatus;
    lbl.MouseDown = [](int button, int, float, float) { logEvent("MouseDown " + std::to_string(button)); };
    lbl.MouseUp = [](int button, int, float, float) { logEvent("MouseUp " + std::to_string(button)); };
    lbl.Click = [] { logEvent("Click"); };
    lbl.DblClick = [&] {
        logEvent("DblClick");
        lbl.setVisible(false);
    };
    EXPECT_TRUE(lbl.userDblClick());
    EXPECT_EQ(eventLog(), (Log{"MouseDown 1", "MouseUp 1", "Click", "DblClick"}))
        << "a handler that hides the label keeps the second release from it";
    lbl.setVisible(true);
    lbl.DblClick = [] { logEvent("DblClick"); };
    eventLog().clear();
    EXPECT_TRUE(lbl.userDblClick());
    EXPECT_EQ(eventLog(), (Log{"MouseDown 1", "MouseUp 1", "Click", "DblClick", "MouseUp 1"}));
}

TEST_F(UserInput, ARightClickRunsNoClick) {
    frm->cmdOk.userClick(forms::vbRightButton);
    EXPECT_EQ(eventLog().back(), "cmdOk_MouseUp 2");
}

TEST_F(UserInput, TheUserCannotReachDisabledOrHiddenControls) {
    frm->cmdOk.setEnabled(false);
    frm->fraLeft.setVisible(false);
    EXPECT_FALSE(frm->cmdOk.userClick());
    EXPECT_FALSE(frm->optSide[1].userClick()) << "its frame is hidden";
    frm->hide();
    EXPECT_FALSE(frm->chkAuto.userClick());
    EXPECT_TRUE(eventLog().empty());
}

TEST_F(UserInput, ClickingCheckBoxesAndOptionsChangesTheirValue) {
    frm->chkAuto.userClick();
    frm->chkAuto.userClick();
    frm->chkAuto.setValue(forms::vbGrayed);
    frm->chkAuto.userClick();
    frm->optSide[1].userClick();
    frm->optSide[1].userClick();
    frm->rbnMode.userClick();
    EXPECT_EQ(eventLog(), (Log{"txtName_LostFocus", "chkAuto_Click 1", "chkAuto_Click 0", "chkAuto_Click 2",
                               "chkAuto_Click 1", "optSide_Click 1", "rbnMode_Click -1"}));
}

TEST_F(UserInput, TypingRunsKeyDownKeyPressChangeKeyUpPerKey) {
    frm->txtName.setText("");
    eventLog().clear();
    EXPECT_TRUE(frm->txtName.userType("aB"));
    EXPECT_EQ(eventLog(),
              (Log{"txtName_KeyDown 65 0", "txtName_KeyPress 97", "txtName_Change a", "txtName_KeyUp 65",
                   "txtName_KeyDown 66 1", "txtName_KeyPress 66", "txtName_Change aB", "txtName_KeyUp 66"}));
    EXPECT_EQ(frm->txtName.selStart(), 2);
}

TEST_F(UserInput, AKeyPressHandlerMayDropOrChangeTheKey) {
    frm->txtName.setText("");
    frm->onKeyPress = [](int& key) {
        if (key == 'x') key = 0;
        if (key >= 'a' && key <= 'z') key -= 32;
    };
    frm->txtName.userType("axbé");
    EXPECT_EQ(frm->txtName.text(), "ABé");
    EXPECT_EQ(frm->txtName.selStart(), 3) << "positions count characters, not bytes";
}

// The entry line is fed from the numeric keypad: its keys keep their own codes and still type.
TEST_F(UserInput, KeypadKeysTypeTheirCharacterUnderTheirOwnCode) {
    frm->txtName.setText("");
    eventLog().clear();
    frm->onKeyPress = [](int& key) {
        if (key == '*') key = 0;
    };
    EXPECT_TRUE(frm->txtName.userKey(101));  // keypad 5
    EXPECT_TRUE(frm->txtName.userKey(106));  // keypad *, swallowed
    EXPECT_TRUE(frm->txtName.userKey(107));  // keypad +
    EXPECT_EQ(frm->txtName.text(), "5+");
    EXPECT_EQ(eventLog(), (Log{"txtName_KeyDown 101 0", "txtName_KeyPress 53", "txtName_Change 5",
                               "txtName_KeyUp 101", "txtName_KeyDown 106 0", "txtName_KeyPress 42",
                               "txtName_KeyUp 106", "txtName_KeyDown 107 0", "txtName_KeyPress 43",
                               "txtName_Change 5+", "txtName_KeyUp 107"}));
}

TEST_F(UserInput, KeyPreviewGivesTheWindowEachKeyFirst) {
    frm->setKeyPreview(true);
    frm->txtName.setText("");
    eventLog().clear();
    frm->txtName.userType("1");
    EXPECT_EQ(eventLog(),
              (Log{"Form_KeyDown 49", "txtName_KeyDown 49 0", "Form_KeyPress 49", "txtName_KeyPress 49",
                   "txtName_Change 1", "Form_KeyUp 49", "txtName_KeyUp 49"}));

    frm->onFormKeyPress = [](int& key) { key = 0; };
    eventLog().clear();
    frm->txtName.userType("2");
    EXPECT_EQ(frm->txtName.text(), "1");
    EXPECT_EQ(eventLog(), (Log{"Form_KeyDown 50", "txtName_KeyDown 50 0", "Form_KeyPress 50", "Form_KeyUp 50",
                               "txtName_KeyUp 50"}));
}

struct KeyCase {
    std::string name;
    std::function<void(FrmSample&)> prepare;
    int keyCode;
    int shift;
    Log expected;
};

class DialogKeys : public UserInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, GoWhereTheOriginalSendsThem) {
    GetParam().prepare(*frm);
    eventLog().clear();
    EXPECT_TRUE(frm->txtName.userKey(GetParam().keyCode, GetParam().shift));
    EXPECT_EQ(eventLog(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DialogKeys,
    ::testing::Values(
        KeyCase{"EnterRunsDefault", [](FrmSample&) {}, forms::vbKeyReturn, 0, {"cmdOk_Click value=False"}},
        KeyCase{"EnterWithoutDefaultIsAKey",
                [](FrmSample& f) { f.cmdOk.setDefault(false); },
                forms::vbKeyReturn,
                0,
                {"txtName_KeyDown 13 0", "txtName_KeyPress 13", "txtName_KeyUp 13"}},
        KeyCase{"EnterSkipsADisabledDefault",
                [](FrmSample& f) { f.cmdOk.setEnabled(false); },
                forms::vbKeyReturn,
                0,
                {"txtName_KeyDown 13 0", "txtName_KeyPress 13", "txtName_KeyUp 13"}},
        KeyCase{"EscapeRunsCancel", [](FrmSample&) {}, forms::vbKeyEscape, 0, {"cmdCancel_Click"}},
        KeyCase{"EscapeRunsAHiddenCancel",
                [](FrmSample& f) { f.cmdCancel.setVisible(false); },
                forms::vbKeyEscape,
                0,
                {"cmdCancel_Click"}},
        KeyCase{"MenuShortcut", [](FrmSample&) {}, forms::vbKeyS, forms::vbCtrlMask, {"mnuFileSave_Click"}},
        KeyCase{"TabMovesTheFocus",
                [](FrmSample&) {},
                forms::vbKeyTab,
                0,
                {"txtName_LostFocus", "cmdOk_GotFocus"}},
        KeyCase{"DeleteEditsWithoutKeyPress",
                [](FrmSample& f) {
                    f.txtName.setFocus();
                    f.txtName.setSelStart(0);
                },
                forms::vbKeyDelete,
                0,
                {"txtName_KeyDown 46 0", "txtName_Change esign", "txtName_KeyUp 46"}}),
    [](const auto& row) { return row.param.name; });

TEST_F(UserInput, DefaultIsOnePerWindow) {
    frm->cmdCancel.setDefault(true);
    EXPECT_FALSE(frm->cmdOk.isDefault());
    frm->txtName.userKey(forms::vbKeyReturn);
    EXPECT_EQ(eventLog(), (Log{"cmdCancel_Click"}));
}

// MaxLength cuts text however it arrives, counted in characters; 0 sets no limit.
TEST_F(UserInput, MaxLengthCutsTypedTextAndTextSetFromCode) {
    struct Row {
        const char* name;
        int maxLength;
        std::function<void(forms::TextBox&)> write;
        std::string want;
    };
    const Row rows[] = {
        {"typed", 3, [](forms::TextBox& t) { t.userType("abcdef"); }, "abc"},
        {"Text from code", 5, [](forms::TextBox& t) { t.setText("Longer than five"); }, "Longe"},
        {"Text by name", 5, [](forms::TextBox& t) { t.setProperty("Text", "Longer than five"); }, "Longe"},
        {"characters, not bytes", 5, [](forms::TextBox& t) { t.setText("Renée Dubois"); }, "Renée"},
        {"SelText fills the room left", 5,
         [](forms::TextBox& t) {
             t.setText("ab");
             t.setSelStart(1);
             t.setSelText("XYZW");
         },
         "aXYZb"},
        {"no limit", 0, [](forms::TextBox& t) { t.setText("Longer than five"); }, "Longer than five"},
    };
    for (const Row& row : rows) {
        frm->txtName.setMaxLength(0);
        frm->txtName.setText("");
        frm->txtName.setMaxLength(row.maxLength);
        row.write(frm->txtName);
        EXPECT_EQ(frm->txtName.text(), row.want) << row.name;
    }
}

TEST_F(UserInput, LockedStopsTypingButNotCode) {
    frm->txtName.setLocked(true);
    frm->txtName.setText("Lions");
    frm->txtName.userType("x");
    frm->txtName.userKey(forms::vbKeyBack);
    EXPECT_EQ(frm->txtName.text(), "Lions");
}

// Ctrl+A selects the whole text, in a locked box too (its text can still be copied); KeyPress sees
// it as character 1 first and may drop it.
TEST_F(UserInput, CtrlASelectsTheWholeText) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "editable");
        frm->txtName.setLocked(locked);
        frm->txtName.setText("Alan Quick");
        frm->txtName.setSelStart(3);
        ASSERT_TRUE(frm->txtName.userKey(forms::vbKeyA, forms::vbCtrlMask));
        EXPECT_EQ(frm->txtName.selStart(), 0);
        EXPECT_EQ(frm->txtName.selLength(), 10);
        EXPECT_EQ(frm->txtName.selText(), "Alan Quick");
    }
    frm->txtName.setLocked(false);
    frm->txtName.setSelStart(3);
    frm->onKeyPress = [](int& keyAscii) { keyAscii = 0; };
    frm->txtName.userKey(forms::vbKeyA, forms::vbCtrlMask);
    EXPECT_EQ(frm->txtName.selLength(), 0) << "a dropped key selects nothing";
}

TEST_F(UserInput, BackspaceDeletesBeforeTheCaretAndEnterTypesEnterInAMultiLineBox) {
    frm->cmdOk.setDefault(false);
    frm->txtName.setText("");
    frm->txtName.setMultiLine(true);
    frm->txtName.userType("ab\bc\rd");
    EXPECT_EQ(frm->txtName.text(), "ac\r\nd");
}

TEST_F(UserInput, ADropHandsTheTargetTheSourceAndThePoint) {
    frm->lblStatus.DragDrop = [](forms::Control& source, float x, float y) {
        logEvent("drop " + source.name() + "(" + std::to_string(source.index()) + ") at " +
                 std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    };
    frm->lblHome[1].drag();
    EXPECT_TRUE(frm->lblHome[1].dragging());
    EXPECT_TRUE(frm->lblStatus.userDrop(frm->lblHome[1], 120, 45));
    EXPECT_FALSE(frm->lblHome[1].dragging());
    EXPECT_EQ(eventLog(), (Log{"drop lblHome(1) at 120,45"}));
}

}  // namespace
}  // namespace formstest
