#pragma once
// The event log of a live game.
#include "game/games_control_types.h"

struct GamesLogControls {
    explicit GamesLogControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Grid> GridEvents{form_, "GridEvents"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesLogDesign();
