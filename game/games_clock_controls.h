#pragma once
// The game clock, periods, score, fouls and time-outs.
#include "platform/forms/form.h"

struct GamesClockControls {
    explicit GamesClockControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
};
