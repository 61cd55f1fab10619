#include "shell/progress.h"

#include "game/frmgames.h"
#include "platform/forms/form_ref.h"
#include "platform/rt/numbers.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"

namespace {

constexpr int kGap = 300;

WindowBox boxOf(const forms::Form& form) { return {form.left(), form.top(), form.width(), form.height()}; }

// Half of a twips difference, kept whole as the window's position is.
int half(int twips) { return rt::clng(twips / 2.0); }

void hideProgress(FrmStatus& status) {
    status.hide();
    status.lblPercent.setCaption("0%");
    status.pctBar.setWidth(4);
    status.cmdCancelit.setTag("");
}

}  // namespace

WindowBox statusWindowPlace(const WindowBox& status, const WindowBox& target, bool atGameWindow) {
    WindowBox place = status;
    place.left = target.left + half(target.width - status.width);
    if (!atGameWindow)
        place.top = target.top + half(target.height - status.height) + kGap;
    else if (target.top > status.height)
        place.top = target.top - status.height - kGap;
    else
        place.top = target.top + half(target.height - status.height) + kGap;
    return place;
}

void ShowProgress(int16_t percent, int16_t placement, const std::string& text) {
    FrmStatus& status = frmStatus.get();
    if (percent > 100) {
        hideProgress(status);
        return;
    }
    // The game window is read only while it is loaded; touching it here would load it.
    const forms::Form* game = placement == 2 ? forms::findLoadedForm(FrmGames::Name) : nullptr;
    const WindowBox target = game ? boxOf(*game) : boxOf(Mainmenu.get());
    const WindowBox place = statusWindowPlace(boxOf(status), target, game != nullptr);
    status.move(place.left, place.top);
    status.show();
    status.cmdCancelit.setVisible(true);
    status.pctBar.setWidth(static_cast<int>(static_cast<float>(percent / 100.0 * kProgressBarWidth)));
    status.lblPercent.setCaption(rt::cstr(percent) + "%");
    status.lblStatus.setCaption(text);
    status.refresh();
}
