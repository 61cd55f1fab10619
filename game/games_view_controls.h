#pragma once
// The view tabs and the panels of the views that have no group of their own.
#include "game/games_control_types.h"

struct GamesViewControls {
    explicit GamesViewControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesViewDesign();
