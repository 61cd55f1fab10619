#pragma once
// The page "Vornel and Video": the video folder, the clip timer, the network stream and the live
// output target with its account fields.
#include "shell/frmprefs_control_types.h"

struct PrefsVideoControls {
    explicit PrefsVideoControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::Frame fraClipTimer{form_, "fraClipTimer"};
    forms::Frame fraStreaming{form_, "fraStreaming"};
    forms::Label lblPartnerLink{form_, "lblPartnerLink"};
    forms::ControlArray<forms::CommandButton> cmdClearPlay{form_, "cmdClearPlay"};
    forms::CommandButton cmdPlay{form_, "cmdPlay"};
    forms::CommandButton cmdYouTube{form_, "cmdYouTube"};
    forms::CommandButton cmdSync{form_, "cmdSync"};
    forms::Frame Frame2{form_, "Frame2"};
    forms::ComboBox cmbPartners{form_, "cmbPartners"};
    forms::Label Label12{form_, "Label12"};
    forms::ControlArray<forms::Label> lblPassword{form_, "lblPassword"};
    forms::CommandButton cmdOpen{form_, "cmdOpen"};
    forms::ControlArray<forms::ComboBox> cmbPhotoFormat{form_, "cmbPhotoFormat"};
    forms::ControlArray<forms::CommandButton> Command1{form_, "Command1"};
};

forms::DesignTable prefsVideoDesign();
