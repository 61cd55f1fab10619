#pragma once
// The plays panel: view, team and mode labels over the codes grid, the shot type boxes.
#include "platform/forms/combo_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/label.h"

struct GamesPlaysControls {
    explicit GamesPlaysControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Label> lblPlays{form_, "lblPlays"};
    forms::Grid gridCodes{form_, "gridCodes"};
    forms::ControlArray<forms::ComboBox> cmbShotType{form_, "cmbShotType"};
};
