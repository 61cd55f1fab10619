#pragma once
// Live entry: the stat and made/missed buttons, the entry line and the live command bar.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/ribbon_button.h"

struct GamesEntryControls {
    explicit GamesEntryControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::RibbonButton> GameMode3D3{form_, "GameMode3D3"};
    forms::CommandButton cmdLiveExit{form_, "cmdLiveExit"};
};
