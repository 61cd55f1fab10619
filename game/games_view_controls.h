#pragma once
// The view tabs and the panels of the views that have no group of their own.
#include "platform/forms/form.h"

struct GamesViewControls {
    explicit GamesViewControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
};
