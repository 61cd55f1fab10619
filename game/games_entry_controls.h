#pragma once
// Live entry: the stat and made/missed buttons, the entry line and the live command bar.
#include "game/games_control_types.h"

struct GamesEntryControls {
    explicit GamesEntryControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::RibbonButton> GameMode3D3{form_, "GameMode3D3"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesEntryDesign();
