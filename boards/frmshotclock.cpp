#include "boards/frmshotclock.h"

#include "console/console_state.h"
#include "game/frmgames.h"
#include "platform/rt/color.h"
#include "platform/rt/error.h"

namespace {
constexpr int PossessionLabel = 5;
}

FrmShotClock::FrmShotClock() : Form(Name) {
    setCaption("Shot Clock");
    setBackColor(rt::rgb(0, 0, 0));
    move(0, 0, 2400, 1800);
    lblSeconds.setCaption("24");
    lblSeconds.move(0, 0, 2280, 1320);
    lblSeconds.setAlignment(2);
    lblSeconds.setForeColor(rt::rgb(255, 0, 0));
    lblSeconds.setFontSize(48);
    FORMS_ON_FORM(Unload);
}

void FrmShotClock::Form_Unload(int& /*cancel*/) {
    if (consoleState().ConsoleActive == 1) return;
    // A game window that is gone has no label to give back.
    FrmGames* games = frmGames.loaded();
    if (!games) return;
    rt::ResumeNext step;
    step([&] { games->Label22[PossessionLabel].setCaption("Poss"); });
    step([&] { games->Label22[PossessionLabel].setForeColor(rt::rgb(255, 255, 255)); });
}
