#pragma once
// The live entry / shot chart panel (pctStats 1): the court picture with what is drawn on it, the
// stat and made/missed buttons, the entry line, the shot detail bar, the shot tools and the
// pop-up panels for free throws, turnovers and user stats.
#include "game/games_control_types.h"

struct GamesShotControls {
    explicit GamesShotControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    // The court and what lies on it.
    forms::PictureBox Picture2{form_, "Picture2"};
    forms::ControlArray<forms::Label> lblShotPercent{form_, "lblShotPercent"};
    forms::ControlArray<forms::Label> lblShotValue{form_, "lblShotValue"};
    forms::Label lblPopup{form_, "lblPopup"};
    forms::ControlArray<forms::Label> Label5{form_, "Label5"};
    forms::ControlArray<forms::PictureBox> pctShotChart{form_, "pctShotChart"};
    forms::Shape shpShotLocation{form_, "shpShotLocation"};
    forms::Shape shpShotDrag{form_, "shpShotDrag"};
    forms::Label lblxy{form_, "lblxy"};
    forms::PictureBox pctFouls{form_, "pctFouls"};
    forms::ControlArray<forms::Label> lblFreeThrows{form_, "lblFreeThrows"};
    forms::ControlArray<forms::RibbonButton> ssShotPeriods{form_, "ssShotPeriods"};

    // Entry line, selectors, stat and made/missed buttons.
    forms::ControlArray<forms::ComboBox> cmbShotType{form_, "cmbShotType"};
    forms::TextBox txtEvents{form_, "txtEvents"};
    forms::ControlArray<forms::Label> lblOptions{form_, "lblOptions"};
    forms::ControlArray<forms::Label> lblMadeMissed{form_, "lblMadeMissed"};

    // The shot detail bar and its contents.
    forms::PictureBox lblQuarter{form_, "lblQuarter"};
    forms::ControlArray<forms::Label> Label9{form_, "Label9"};
    forms::ControlArray<forms::Label> lblShotInfo{form_, "lblShotInfo"};
    forms::ControlArray<forms::Label> lblShotMadeMiss{form_, "lblShotMadeMiss"};
    forms::TextBox txtPeriod{form_, "txtPeriod"};
    forms::ControlArray<forms::Label> lblShotLevel{form_, "lblShotLevel"};
    forms::ControlArray<forms::Label> lblShotMode{form_, "lblShotMode"};
    forms::CheckBox chkPost{form_, "chkPost"};

    // Shot tools under the court.
    forms::ControlArray<forms::Label> lblShotChart{form_, "lblShotChart"};
    forms::ControlArray<forms::CommandButton> cmdShotChart{form_, "cmdShotChart"};
    forms::Label lblPeriod{form_, "lblPeriod"};
    forms::Label lblShotZones{form_, "lblShotZones"};
    forms::ControlArray<forms::Label> lblShotPts{form_, "lblShotPts"};

    // Pop-up panels: turnover kinds and user stats / defensive points.
    forms::PictureBox pictureTurnovers{form_, "pictureTurnovers"};
    forms::ControlArray<forms::Label> lblTurnovers{form_, "lblTurnovers"};
    forms::PictureBox PictureCustom{form_, "PictureCustom"};
    forms::ControlArray<forms::Label> lblCustom{form_, "lblCustom"};
    forms::Label lblScoredOn{form_, "lblScoredOn"};
    forms::TextBox txtDPts{form_, "txtDPts"};
    forms::VScrollBar vscrollScoredOn{form_, "vscrollScoredOn"};
    forms::CheckBox Check2{form_, "Check2"};
    forms::ControlArray<forms::CommandButton> cmdDpts{form_, "cmdDpts"};
    forms::Label Label6{form_, "Label6"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesShotDesign();
