#pragma once
// The game list and the line-up and bench lists of both sides: the left column of the body (game
// list, own bench, exit), the line-up column and the opponent column with its lists and buttons.
#include "game/games_control_types.h"

struct GamesRosterControls {
    explicit GamesRosterControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    // Left column: the game list and the own bench that takes its place, the game counter, exit.
    forms::Label lblGameList{form_, "lblGameList"};
    forms::Label lblGameNo{form_, "lblGameNo"};
    forms::Label Label11{form_, "Label11"};
    forms::Label lblGameCount{form_, "lblGameCount"};
    forms::ListBox lstGames{form_, "lstGames"};
    forms::ListBox lstAddPlayers{form_, "lstAddPlayers"};
    forms::ControlArray<forms::Label> lblAdd{form_, "lblAdd"};
    forms::ControlArray<forms::Label> lblBench{form_, "lblBench"};
    forms::CommandButton cmdGameClose{form_, "cmdGameClose"};

    // The line-up column (in Picture4(0)).
    forms::Label lblHomeName{form_, "lblHomeName"};
    forms::Label lblOrderNumber{form_, "lblOrderNumber"};
    forms::ListBox lstOrder{form_, "lstOrder"};
    forms::ControlArray<forms::VScrollBar> VScroll3{form_, "VScroll3"};
    forms::CommandButton cmdAddPlayer{form_, "cmdAddPlayer"};
    forms::CommandButton cmdSaveGame{form_, "cmdSaveGame"};

    // The opponent column.
    forms::Label lblVisitorName{form_, "lblVisitorName"};
    forms::Label lblGameNoOpp{form_, "lblGameNoOpp"};
    forms::ListBox lstOpponent{form_, "lstOpponent"};
    forms::ListBox lstOpponentAdd{form_, "lstOpponentAdd"};
    forms::ListBox lstOpponentGames{form_, "lstOpponentGames"};
    forms::ControlArray<forms::CommandButton> cmdOpponent{form_, "cmdOpponent"};
    forms::CommandButton cmdSaveOpponent{form_, "cmdSaveOpponent"};
    forms::Label lblOpenOpponent{form_, "lblOpenOpponent"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesRosterDesign();
