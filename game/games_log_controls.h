#pragma once
// The live command bar (undo, preferences, clock start, other stats, defensive points, the event
// list) and the event log panel with its grid, title, commands and time labels.
#include "game/games_control_types.h"

struct GamesLogControls {
    explicit GamesLogControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    // Command bar; elements 2, 4, 6, 7 and 8 stand on the court cards and in the entry columns.
    forms::ControlArray<forms::CommandButton> cmdLive{form_, "cmdLive"};
    forms::ListBox lstEvents{form_, "lstEvents"};

    // Event log panel.
    forms::Label lblEvents{form_, "lblEvents"};
    forms::Label lblLastNet{form_, "lblLastNet"};
    forms::ControlArray<forms::Label> lblEventClose{form_, "lblEventClose"};
    forms::Label lblElapsedTime{form_, "lblElapsedTime"};
    forms::ControlArray<forms::Label> lblLastTime{form_, "lblLastTime"};
    forms::ControlArray<forms::Grid> GridEvents{form_, "GridEvents"};
    forms::Image imgaddarrow{form_, "imgaddarrow"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesLogDesign();
