#pragma once
// The preferences window's frame: the tab control with its six pages, the arrays whose elements
// lie on several pages (the settings record's check and text boxes, their captions, the game
// buttons), the Close button and the spinner that steps the focused settings box.
#include "shell/frmprefs_control_types.h"

struct PrefsFrameControls {
    explicit PrefsFrameControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::TabControl SSTab1{form_, "SSTab1"};
    forms::ControlArray<forms::CheckBox> chkLiveSettings{form_, "chkLiveSettings"};
    forms::ControlArray<forms::TextBox> txtLiveSettings{form_, "txtLiveSettings"};
    forms::ControlArray<forms::Label> lblLiveSettings{form_, "lblLiveSettings"};
    // Captions of boxes and groups that have no name of their own.
    forms::ControlArray<forms::Label> lblCaption{form_, "lblCaption"};
    forms::ControlArray<forms::CommandButton> cmdLive{form_, "cmdLive"};
    forms::VScrollBar VScroll1{form_, "VScroll1"};
};

// Design values of these controls, applied by the window while it is built: the window, the tab
// control, the Close button and the spinner.
forms::DesignTable prefsFrameDesign();
// The settings record: caption and default of every chkLiveSettings box, default of every
// txtLiveSettings box, caption of every lblLiveSettings label. The tab tables place them.
forms::DesignTable prefsSettingsDesign();
