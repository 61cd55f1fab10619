#pragma once
// The game clock, periods, score, fouls and time-outs.
#include "game/games_control_types.h"

struct GamesClockControls {
    explicit GamesClockControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::CommandButton cmdLiveExit{form_, "cmdLiveExit"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesClockDesign();
