#pragma once
// The page "AutoComplete": the prompting and entry options (chkLiveSettings elements) and the
// sound effects switch.
#include "shell/frmprefs_control_types.h"

struct PrefsAutoCompleteControls {
    explicit PrefsAutoCompleteControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::CheckBox chkSound{form_, "chkSound"};
};

forms::DesignTable prefsAutoCompleteDesign();
