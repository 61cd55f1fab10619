#pragma once
// The Stats view (pctStats(0)): the selected player's line in forty stat boxes (GameStatBox 0 to
// 39) with their headings and counters, the combined field-goal boxes, the values figured from
// them, the "Game Data"/"Metrics" tabs and the metrics panel Picture4(1).
#include "game/games_control_types.h"

struct GamesStatControls {
    explicit GamesStatControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Shape> Shape5{form_, "Shape5"};
    forms::ControlArray<forms::Label> lblStats{form_, "lblStats"};
    forms::Label lblHomeVisitor{form_, "lblHomeVisitor"};
    forms::ControlArray<forms::Label> lblDef{form_, "lblDef"};
    forms::ControlArray<forms::Label> Label13{form_, "Label13"};
    forms::ControlArray<forms::Label> lblUserDef{form_, "lblUserDef"};
    forms::ControlArray<forms::Label> lblPercent{form_, "lblPercent"};
    forms::ControlArray<forms::Label> lblPoints{form_, "lblPoints"};
    forms::ControlArray<forms::TextBox> txtAtBats{form_, "txtAtBats"};
    forms::TextBox txtDisq{form_, "txtDisq"};
    forms::ControlArray<forms::TextBox> txtFG{form_, "txtFG"};
    forms::ControlArray<forms::Command3D> cmdSpinUp{form_, "cmdSpinUp"};
    forms::ControlArray<forms::Command3D> cmdSpinDn{form_, "cmdSpinDn"};
    forms::ControlArray<forms::CheckBox> Check1{form_, "Check1"};
    forms::ControlArray<forms::Label> Label4{form_, "Label4"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesStatDesign();
