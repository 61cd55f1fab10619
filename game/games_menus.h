#pragma once
// The window's menus.
#include "platform/forms/form.h"
#include "platform/forms/menu.h"

struct GamesMenus {
    explicit GamesMenus(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::Menu mnuShowNumber{form_, "mnuShowNumber"};
};
