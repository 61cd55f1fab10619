#pragma once
// The court picture of the shot chart and its tools.
#include "platform/forms/form.h"

struct GamesShotControls {
    explicit GamesShotControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
};
