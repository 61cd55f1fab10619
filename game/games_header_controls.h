#pragma once
// The header: the line score with date, time, game type and opponent; the game information
// fields (location, rating, site, attendance, links); the game factors strip; the two selected
// player cards; the status line and the window's widen/narrow pictures.
#include "game/games_control_types.h"

struct GamesHeaderControls {
    explicit GamesHeaderControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    // Line score (Panel3D1): boxes 0 to 16, the period buttons over their columns, headings.
    forms::Label lblDate{form_, "lblDate"};
    forms::Label Label21{form_, "Label21"};
    forms::Label lblGameNumber{form_, "lblGameNumber"};
    forms::ControlArray<forms::Label> Label2{form_, "Label2"};
    forms::ControlArray<forms::RibbonButton> Periods3D2{form_, "Periods3D2"};
    forms::ControlArray<forms::TextBox> txtRunsGiven{form_, "txtRunsGiven"};
    forms::ControlArray<forms::Label> lblWhoisHome{form_, "lblWhoisHome"};
    forms::ComboBox txtTeam{form_, "txtTeam"};
    forms::ComboBox cmbGameType{form_, "cmbGameType"};
    forms::Label Label3{form_, "Label3"};
    forms::Label Label27{form_, "Label27"};
    forms::ControlArray<forms::Label> lblUsScore{form_, "lblUsScore"};
    forms::Label lblRunsScored{form_, "lblRunsScored"};
    forms::ComboBox cmbSite{form_, "cmbSite"};
    forms::Image imgWeb{form_, "imgWeb"};
    forms::CommandButton cmdImportGame{form_, "cmdImportGame"};
    forms::CommandButton cmdImportPalm{form_, "cmdImportPalm"};
    forms::ControlArray<forms::VScrollBar> vscrollRunsGiven{form_, "vscrollRunsGiven"};

    // Game information fields (the information view).
    forms::ComboBox cmbField{form_, "cmbField"};
    forms::Label lblWeather{form_, "lblWeather"};
    forms::ComboBox cmbWeather{form_, "cmbWeather"};
    forms::ControlArray<forms::Option3D> OptHomeAway{form_, "OptHomeAway"};
    forms::ControlArray<forms::Label> Label55{form_, "Label55"};
    forms::ControlArray<forms::TextBox> txtNew{form_, "txtNew"};
    forms::TextBox txtPlovik{form_, "txtPlovik"};
    forms::TextBox txtQuillet{form_, "txtQuillet"};

    // Game factors strip (SSPanel3): boxes 17 to 28 under their heading, the four factors grid.
    forms::ControlArray<forms::Label> lblFactors{form_, "lblFactors"};
    forms::Grid GridFourFactors{form_, "GridFourFactors"};

    // Selected player cards (panelPlayer 0 home, 1 visitor).
    forms::ControlArray<forms::Label> lblHomeStatsLabel{form_, "lblHomeStatsLabel"};
    forms::ControlArray<forms::Label> lblHomeStats{form_, "lblHomeStats"};
    forms::ControlArray<forms::Label> lblVisitorStats{form_, "lblVisitorStats"};

    // Status row of the window.
    forms::Label lblStatusLine{form_, "lblStatusLine"};
    forms::ControlArray<forms::Image> imgWider{form_, "imgWider"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesHeaderDesign();
