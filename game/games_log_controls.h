#pragma once
// The event log of a live game.
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

struct GamesLogControls {
    explicit GamesLogControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Grid> GridEvents{form_, "GridEvents"};
};
