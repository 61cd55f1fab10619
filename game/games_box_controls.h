#pragma once
// The box scores of both sides, the metrics and the four factors.
#include "game/games_control_types.h"

struct GamesBoxControls {
    explicit GamesBoxControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Grid> StatGrid{form_, "StatGrid"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesBoxDesign();
