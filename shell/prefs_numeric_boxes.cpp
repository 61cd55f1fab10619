// The settings boxes' shared events: a text change keeps a few boxes in range and passes some
// values to the game window at once; taking the focus makes the box the touch keys' target and
// puts the spinner beside it.
#include "game/frmgames.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"
#include "shell/number_pad_target.h"
#include "shell/prefs_grid_look.h"

#include <string>

namespace {

enum SettingsBox {
    MinutesPerPeriodBox = 1,
    BoxScoreFontBox = 13,
    VideoDelayBox = 14,
    GridFontBox = 30,
};

constexpr int TabletModeSetting = 0;
constexpr int DeleteForwardCode = 3;
constexpr int BackspaceCode = 8;

int number(const std::string& text) { return static_cast<int>(rt::val(text)); }

// Tablet input methods can only append text, so a box remembers in its Tag where the caret
// stood; the character that arrives there is a typed one, or the code of a delete or backspace
// to carry out at that place.
void keepCaret(forms::TextBox& box) {
    const int at = number(box.tag());
    const std::string text = box.text();
    const int length = rt::len(text);
    if (at >= length) return;
    const int code = rt::ascW(rt::mid(text, at + 1, 1));
    if (code == DeleteForwardCode) {
        box.setText(rt::left(text, at) + rt::mid(text, at + 3));
        box.setSelStart(at);
    } else if (code == BackspaceCode) {
        if (length == 1) {
            box.setText("");
            box.setSelStart(0);
        } else if (at > 0) {
            box.setText(rt::left(text, at - 1) + rt::mid(text, at + 2));
            box.setSelStart(at - 1);
        }
    } else {
        box.setSelStart(at + 1);
        box.setTag(std::to_string(box.selStart()));
    }
}

// The control's place in window coordinates: its place in each container added up.
std::pair<int, int> windowPlace(const forms::Control& control) {
    int left = control.left();
    int top = control.top();
    for (const forms::Control* c = control.container(); c; c = c->container()) {
        left += c->left();
        top += c->top();
    }
    return {left, top};
}

bool spinnerHiddenFor(int index) {
    for (int box : {12, 21, 22, 23, 26})
        if (index == box) return true;
    return false;
}

}  // namespace

void FrmPrefs::txtLiveSettings_Change(int index) {
    forms::TextBox& box = txtLiveSettings[index];
    rt::ResumeNext step;
    step([&] {
        if (index != GridFontBox) return;
        applyGridFontSize(frmGames.get(), rt::val(box.text()));
    });
    step([&] {
        if (index != MinutesPerPeriodBox || rt::val(box.text()) <= 60) return;
        // Loading corrects a stored value without telling the scorer about it.
        if (!LoadingSettings) forms::msgBox("Minutes cannot exceed 60)", forms::vbOKOnly, "");
        box.setText("60");
    });
    step([&] {
        if (index == VideoDelayBox) frmGames->mnuVideo[0].setTag(box.text());
    });
    step([&] {
        if (index != BoxScoreFontBox) return;
        if (rt::val(box.text()) > 14) box.setText("14");
        if (rt::val(box.text()) < 7) box.setText("7");
    });
    if (chkLiveSettings[TabletModeSetting].value() != forms::vbChecked) return;
    step([&] { keepCaret(box); });
}

void FrmPrefs::txtLiveSettings_GotFocus(int index) {
    forms::TextBox& box = txtLiveSettings[index];
    rt::ResumeNext step;
    step([&] { setNumberPadTarget(box); });
    step([&] { VScroll1.setVisible(false); });
    step([&] {
        if (pctKeybrd.visible()) return;
        Picture1.setHeight(SSTab1.top() + SSTab1.height());
        pctKeyboard_Click();
    });
    step([&] {
        const auto [left, top] = windowPlace(box);
        VScroll1.move(left + box.width() + 10, top - 30);
        VScroll1.zOrder(0);
        VScroll1.setTag(std::to_string(index));
    });
    step([&] { VScroll1.setVisible(!spinnerHiddenFor(index)); });
}
