#pragma once
// Live entry beside the lists: the Game Mode switch, the side scoring switch and the two columns of
// side scoring buttons that take the place of the line-up and opponent lists, and the plays list.
#include "game/games_control_types.h"

struct GamesEntryControls {
    explicit GamesEntryControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::RibbonButton> GameMode3D3{form_, "GameMode3D3"};
    forms::Image Image2{form_, "Image2"};
    forms::ControlArray<forms::PictureBox> pctTallmark{form_, "pctTallmark"};
    forms::CommandButton cmdSub{form_, "cmdSub"};
    forms::ControlArray<forms::Label> lblRight{form_, "lblRight"};
    forms::ControlArray<forms::Label> lblOption2{form_, "lblOption2"};
    forms::ControlArray<forms::Label> lblOptionTChrg{form_, "lblOptionTChrg"};
    forms::ControlArray<forms::Label> cmbLeft{form_, "cmbLeft"};
    forms::ListBox lstPlays{form_, "lstPlays"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesEntryDesign();
