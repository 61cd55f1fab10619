#include "boards/frmscoreboardsubs.h"

#include "boards/board_place.h"
#include "console/console_state.h"
#include "shell/shell_state.h"

FrmScoreboardSubs::FrmScoreboardSubs() : Form(Name) {
    setCaption("Scoreboard");
    move(0, 0, 4800, 3600);
    for (forms::Timer* timer : {&Timer1, &Timer2}) {
        timer->setInterval(100);
        timer->setEnabled(false);
    }
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(Unload);
}

void FrmScoreboardSubs::Form_Load() {
    if (const auto place = ReadBoardPlace("scoreboardsubs.dat"))
        move(place->left, place->top, place->width, place->height);
    if (consoleState().ConsoleActive == 0) shell().SubBarState = 1;
}

void FrmScoreboardSubs::Form_Unload(int& /*cancel*/) {
    if (shell().SubBarState == 1) shell().SubBarState = 0;
}
