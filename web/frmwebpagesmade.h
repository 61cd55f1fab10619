#pragma once
// The team site posting window, as far as the shell needs it: the privacy policy acceptance
// (txtLiveSettings(0) "YES", chkOptions(22) ticked) and the controls of its download
// arrangement. Listing and downloading come with the site posting work.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

class FrmWebPagesMade : public forms::Form {
public:
    static constexpr const char* Name = "frmWebPagesMade";
    forms::ControlArray<forms::TextBox> txtLiveSettings{this, "txtLiveSettings"};
    forms::ControlArray<forms::CheckBox> chkOptions{this, "chkOptions"};
    forms::PictureBox panelSelectFiles{this, "panelSelectFiles"};
    forms::Label lblFilesMade{this, "lblFilesMade"};
    forms::ListBox lstFtpDirectory{this, "lstFtpDirectory"};
    forms::Label lblDownload{this, "lblDownload"};
    forms::TextBox txtOpenFile{this, "txtOpenFile"};
    forms::CheckBox chkFileRename{this, "chkFileRename"};
    forms::Panel3D Panel3D3{this, "Panel3D3"};
    forms::Label Label3{this, "Label3"};
    forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};

    FrmWebPagesMade();
};

inline forms::FormRef<FrmWebPagesMade> frmWebPagesMade;
