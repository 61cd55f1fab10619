#pragma once
// The two court panels (pctStats 6 home, 7 visitor) with their slots and player cards.
#include "game/games_control_types.h"

struct GamesCourtControls {
    explicit GamesCourtControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Label> lblHome{form_, "lblHome"};
    forms::ControlArray<forms::Label> lblVisitor{form_, "lblVisitor"};
    forms::ControlArray<forms::Label> lblName{form_, "lblName"};
    forms::ControlArray<forms::Image> PhotoHome{form_, "PhotoHome"};
    forms::ControlArray<forms::Image> PhotoVisitor{form_, "PhotoVisitor"};
    forms::ControlArray<forms::Label> lblPicPts{form_, "lblPicPts"};
    forms::ControlArray<forms::Label> lblPts{form_, "lblPts"};
    forms::ControlArray<forms::Label> lblPicHead{form_, "lblPicHead"};
    forms::ControlArray<forms::Label> lblFoul{form_, "lblFoul"};
    forms::ControlArray<forms::Label> lblPicplus{form_, "lblPicplus"};
    forms::ControlArray<forms::Label> lblCombo{form_, "lblCombo"};
    forms::ControlArray<forms::Label> lblPicrun{form_, "lblPicrun"};
    forms::ControlArray<forms::Label> lblRun{form_, "lblRun"};
    forms::ControlArray<forms::Label> lblDPts{form_, "lblDPts"};
    forms::ControlArray<forms::Label> Label8{form_, "Label8"};
    forms::ControlArray<forms::Label> lblTeamName{form_, "lblTeamName"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesCourtDesign();
