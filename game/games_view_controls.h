#pragma once
// The view tab strip (Picture3): the eleven view tabs, the marker around the current one, the
// "Live" switch, and the caption panel that names the view shown.
#include "game/games_control_types.h"

struct GamesViewControls {
    explicit GamesViewControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::Shape shpTab{form_, "shpTab"};
    forms::ControlArray<forms::Label> lblCareerStats{form_, "lblCareerStats"};
    forms::Label lblLiveStats{form_, "lblLiveStats"};
    forms::Panel3D lblStatType{form_, "lblStatType"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesViewDesign();
