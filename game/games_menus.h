#pragma once
// The window's menus.
#include "game/games_control_types.h"

struct GamesMenus {
    explicit GamesMenus(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::Menu mnuShowNumber{form_, "mnuShowNumber"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesMenusDesign();
