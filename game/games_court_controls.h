#pragma once
// The players on court: the two columns of court labels beside the court picture (pctStats 1) and
// the two card panels (pctStats 6 home, 7 visitor) with a card for each court slot.
#include "game/games_control_types.h"

struct GamesCourtControls {
    explicit GamesCourtControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    // Court labels: 0 the team slot "T", 1 to 5 the players on court.
    forms::ControlArray<forms::Label> lblHome{form_, "lblHome"};
    forms::ControlArray<forms::Label> lblVisitor{form_, "lblVisitor"};

    // Card panels: team name, the five cards, point guard and video marks, slot markers.
    forms::ControlArray<forms::Label> lblTeamName{form_, "lblTeamName"};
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
    forms::ControlArray<forms::Image> imgPointGuard{form_, "imgPointGuard"};
    forms::ControlArray<forms::Label> lblPGNo{form_, "lblPGNo"};
    forms::Image imgPlayVideo{form_, "imgPlayVideo"};
    forms::Image imgStream{form_, "imgStream"};
    forms::Shape shpHome{form_, "shpHome"};
    forms::Shape shpVisitor{form_, "shpVisitor"};
    forms::ControlArray<forms::Line> Line2Home{form_, "Line2Home"};
    forms::CommandButton cmdReplay{form_, "cmdReplay"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesCourtDesign();
