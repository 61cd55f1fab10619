#pragma once
// The box scores of both sides, the metrics and the four factors.
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

struct GamesBoxControls {
    explicit GamesBoxControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Grid> StatGrid{form_, "StatGrid"};
};
