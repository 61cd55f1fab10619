// The on-screen keyboard under the line-up editor: its keys type into the touch keys' target box,
// Shift and Cap switch the letters to upper case, Enter walks the line-up editor's fields.
#include "game/frmgames.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/color.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"
#include "shell/number_pad_target.h"

#include <algorithm>
#include <string>

namespace {

enum KeyCode {
    ShiftKey = 0,
    CapKey = 1,
    DelKey = 3,
    BkKey = 8,
    EnterKey = 13,
};

constexpr rt::Color KeyColor = 0x404040;
constexpr rt::Color LitKeyColor = 0x808080;
constexpr const char* ModifierOn = "C";

bool isLetter(int key) { return key >= 'A' && key <= 'Z'; }

void setLetterCase(FrmPrefs& prefs, bool upper) {
    rt::ResumeNext step;
    for (int key = 'A'; key <= 'Z'; ++key)
        step([&] { prefs.lblKeyboard[key].setCaption(rt::chrW(upper ? key : key + 32)); });
}

void setModifier(FrmPrefs& prefs, int key, bool on) {
    setLetterCase(prefs, on);
    forms::Label& label = prefs.lblKeyboard[key];
    label.setBackColor(on ? LitKeyColor : KeyColor);
    label.setTag(on ? ModifierOn : "");
}

bool modifierOn(FrmPrefs& prefs, int key) {
    return rt::testOr(false, [&] { return prefs.lblKeyboard[key].tag() == ModifierOn; });
}

// The character a key types: letters in lower case unless Cap is on or Shift is (Shift then
// lets go).
int keyCharacter(FrmPrefs& prefs, int key) {
    if (!isLetter(key) || modifierOn(prefs, CapKey)) return key;
    if (modifierOn(prefs, ShiftKey)) {
        rt::ResumeNext()([&] { setModifier(prefs, ShiftKey, false); });
        return key;
    }
    return key + 32;
}

// Enter walks the line-up editor: number, then name, then that side's "Save".
void moveToNextField(FrmPrefs& prefs, const forms::TextBox& target) {
    const int side = target.index();
    if (target.name() == "txtNumber" && (side == 0 || side == 1)) prefs.txtPlayerName[side].setFocus();
    if (target.name() == "txtPlayerName" && (side == 0 || side == 1)) prefs.cmdAdd[side * 2 + 1].setFocus();
}

int rememberedPosition(const forms::TextBox& box) { return static_cast<int>(rt::val(box.tag())); }

// Each edit writes the text whole, so the target's change handling runs before the caret is set.
void typeKey(forms::TextBox& target, int key, int character) {
    rt::ResumeNext step;
    const int caret = target.selStart();
    step([&] { target.setTag(std::to_string(caret)); });
    const std::string text = target.text();
    const int length = rt::len(text);
    if (key == DelKey) {
        if (caret < length) step([&] { target.setText(rt::left(text, caret) + rt::mid(text, caret + 2)); });
        step([&] { target.setSelStart(rememberedPosition(target)); });
    } else if (key == BkKey) {
        if (caret == 0) return;
        step([&] { target.setText(rt::left(text, caret - 1) + rt::mid(text, caret + 1)); });
        step([&] { target.setSelStart(std::max(0, rememberedPosition(target) - 1)); });
    } else {
        step([&] { target.setText(rt::left(text, caret) + rt::chrW(character) + rt::mid(text, caret + 1)); });
        step([&] { target.setSelStart(rt::len(target.text())); });
    }
}

}  // namespace

void FrmPrefs::pctKeyboard_Click() {
    if (!pctKeybrd.visible()) {
        pctKeybrd.setWidth(width() - 75);
        pctKeybrd.setLeft(20);
        txtHelp.setVisible(false);
        pctKeybrd.setTop(Picture1.top() + Picture1.height() + 20);
        setHeight(pctKeybrd.top() + pctKeybrd.height() + 400);
        pctKeybrd.setVisible(true);
        pctKeybrd.zOrder(0);
        return;
    }
    pctKeybrd.setVisible(false);
    // The window ends level with the game window's statistics panel.
    FrmGames& games = frmGames.get();
    setHeight(games.pctStats[1].top() + games.pctStats[1].height() + games.Panel3D3.top() + 70);
}

void FrmPrefs::lblKeyboard_MouseDown(int index, int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    if (index == ShiftKey || index == CapKey) {
        setModifier(*this, index, lblKeyboard[index].backColor() != LitKeyColor);
        return;
    }
    rt::ResumeNext step;
    for (forms::Control* key : lblKeyboard.elements())
        if (key->index() != ShiftKey && key->index() != CapKey) step([&] { key->setBackColor(KeyColor); });
    step([&] { lblKeyboard[index].setBackColor(LitKeyColor); });
    const int character = keyCharacter(*this, index);
    forms::TextBox* target = numberPadTarget();
    if (!target) return;
    if (index == EnterKey) {
        step([&] { moveToNextField(*this, *target); });
        return;
    }
    typeKey(*target, index, character);
}

void FrmPrefs::Label1_Click() {
    forms::msgBox(
        "The Windows on-screen keyboard is not available on this system."
        "\r"
        "Use the keyboard icon of the line-up editor to open the program's own keyboard.",
        forms::vbOKOnly, "");
}
