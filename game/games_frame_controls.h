#pragma once
// The containers that divide the game window into its regions: the client picture, the header
// strips, the body with its view area, and the view panels pctStats.
#include "game/games_control_types.h"

struct GamesFrameControls {
    explicit GamesFrameControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::PictureBox Picture1{form_, "Picture1"};
    forms::Panel3D Panel3D1{form_, "Panel3D1"};
    forms::Panel3D panelBackDrop{form_, "panelBackDrop"};
    forms::Panel3D panelGameClock{form_, "panelGameClock"};
    forms::Panel3D SSPanel3{form_, "SSPanel3"};
    forms::ControlArray<forms::Panel3D> panelPlayer{form_, "panelPlayer"};
    forms::Panel3D Panel3D3{form_, "Panel3D3"};
    forms::ControlArray<forms::PictureBox> Picture4{form_, "Picture4"};
    forms::ControlArray<forms::Panel3D> Panel3D4{form_, "Panel3D4"};
    forms::PictureBox Picture3{form_, "Picture3"};
    forms::PictureBox pctTabLine{form_, "pctTabLine"};
    forms::ControlArray<forms::PictureBox> pctStats{form_, "pctStats"};
    forms::PictureBox picLiveControls{form_, "picLiveControls"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesFrameDesign();
