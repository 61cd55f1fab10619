#pragma once
// The page "Display/Scoring Modes": the scoring mode, the in-game player figures, display
// switches, font sizes, floor samples, grid colour swatches and the defence colour labels.
#include "shell/frmprefs_control_types.h"

// The in-game player stat boxes chkPlayerStats(index).
enum PlayerStatsOption {
    PointsGivenUpOption = 0,
    PointsScoredOption = 1,
    PersonalFoulsOption = 2,
    PlusMinusOption = 3,
    RunOption = 4,
    ReboundsOption = 5,
};

struct PrefsDisplayControls {
    explicit PrefsDisplayControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::Frame fraScoringModes{form_, "fraScoringModes"};
    forms::ComboBox cmbScoringModes{form_, "cmbScoringModes"};
    forms::Frame fraPlayerStats{form_, "fraPlayerStats"};
    forms::ControlArray<forms::CheckBox> chkPlayerStats{form_, "chkPlayerStats"};
    forms::Label Label10{form_, "Label10"};
    forms::ControlArray<forms::PictureBox> pctFloors{form_, "pctFloors"};
    forms::ControlArray<forms::Label> lblColor{form_, "lblColor"};
    forms::ControlArray<forms::Label> lblShotType{form_, "lblShotType"};
};

forms::DesignTable prefsDisplayDesign();
