#pragma once
// The line-up and bench lists of both sides and the opponent's game list.
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/scroll_bar.h"

struct GamesRosterControls {
    explicit GamesRosterControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ListBox lstAddPlayers{form_, "lstAddPlayers"};
    forms::ListBox lstOrder{form_, "lstOrder"};
    forms::ListBox lstOpponentAdd{form_, "lstOpponentAdd"};
    forms::ListBox lstOpponent{form_, "lstOpponent"};
    forms::ListBox lstOpponentGames{form_, "lstOpponentGames"};
    forms::ControlArray<forms::VScrollBar> VScroll3{form_, "VScroll3"};
    forms::ControlArray<forms::Label> lblTeamName{form_, "lblTeamName"};
};
