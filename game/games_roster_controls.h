#pragma once
// The line-up and bench lists of both sides and the opponent's game list.
#include "game/games_control_types.h"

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
    forms::Label lblVisitorName{form_, "lblVisitorName"};
    forms::Label lblGameNoOpp{form_, "lblGameNoOpp"};
    forms::CommandButton cmdSaveGame{form_, "cmdSaveGame"};
    forms::CommandButton cmdSaveOpponent{form_, "cmdSaveOpponent"};
    forms::ControlArray<forms::CommandButton> cmdOpponent{form_, "cmdOpponent"};
    forms::Label lblOpenOpponent{form_, "lblOpenOpponent"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesRosterDesign();
