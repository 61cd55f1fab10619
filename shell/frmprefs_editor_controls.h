#pragma once
// Outside the tab pages: the line-up editor panel Picture1 (shown instead of the pages when the
// window serves as the line-up editor), its help text and the on-screen keyboard panel.
#include "shell/frmprefs_control_types.h"

struct PrefsEditorControls {
    explicit PrefsEditorControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::PictureBox Picture1{form_, "Picture1"};
    forms::Label Label2{form_, "Label2"};
    forms::PictureBox pctKeyboard{form_, "pctKeyboard"};
    forms::CheckBox chkTablet{form_, "chkTablet"};
    forms::ControlArray<forms::CommandButton> cmdBrowse{form_, "cmdBrowse"};
    forms::ControlArray<forms::Image> Photo{form_, "Photo"};
    forms::PictureBox PictureOpponent{form_, "PictureOpponent"};
    forms::ControlArray<forms::TextBox> txtTeamName{form_, "txtTeamName"};
    forms::ControlArray<forms::ListBox> lstAddTeam{form_, "lstAddTeam"};
    forms::ControlArray<forms::TextBox> txtNumber{form_, "txtNumber"};
    forms::ControlArray<forms::TextBox> txtPlayerName{form_, "txtPlayerName"};
    forms::ControlArray<forms::CommandButton> cmdAdd{form_, "cmdAdd"};
    forms::CommandButton cmdImport{form_, "cmdImport"};
    forms::Label Label1{form_, "Label1"};
    forms::TextBox txtHelp{form_, "txtHelp"};
    forms::PictureBox pctKeybrd{form_, "pctKeybrd"};
    forms::ControlArray<forms::Label> lblKeyboard{form_, "lblKeyboard"};
};

forms::DesignTable prefsEditorDesign();
