// The line-up editor's number and name boxes take the touch keys; in tablet mode the focus of
// one of them also opens the on-screen keyboard.
#include "platform/rt/error.h"
#include "shell/frmprefs.h"
#include "shell/number_pad_target.h"

namespace {

constexpr int TabletModeSetting = 0;

void editorBoxFocused(FrmPrefs& prefs, const forms::TextBox& box) {
    setNumberPadTarget(box);
    rt::ResumeNext()([&] {
        if (prefs.chkLiveSettings[TabletModeSetting].value() == forms::vbChecked &&
            !prefs.pctKeybrd.visible())
            prefs.pctKeyboard_Click();
    });
}

}  // namespace

void FrmPrefs::txtNumber_GotFocus(int index) { editorBoxFocused(*this, txtNumber[index]); }

void FrmPrefs::txtPlayerName_GotFocus(int index) { editorBoxFocused(*this, txtPlayerName[index]); }
