#pragma once
// The court picture of the shot chart and its tools.
#include "game/games_control_types.h"

struct GamesShotControls {
    explicit GamesShotControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::ComboBox> cmbShotType{form_, "cmbShotType"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesShotDesign();
