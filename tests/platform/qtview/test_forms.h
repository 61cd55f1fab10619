#pragma once
// Windows for the GUI tests: one holding a control of every kind the forms layer has, whose
// handlers write what fired into a log, and a small dialog that answers through its Tag.
#include "platform/forms/check3d.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command3d.h"
#include "platform/forms/command_button.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/file_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/frame3d.h"
#include "platform/forms/grid.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/option3d.h"
#include "platform/forms/option_button.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/ribbon_button.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/shape.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

#include <string>
#include <vector>

namespace qtview::testing {

class FrmAll : public forms::Form {
public:
    FrmAll();

    std::vector<std::string> log;

    forms::Menu mnuFile{this, "mnuFile"};
    forms::Menu mnuFileOpen{this, "mnuFileOpen"};
    forms::Menu mnuFileBar{this, "mnuFileBar"};
    forms::Menu mnuFileExit{this, "mnuFileExit"};
    forms::Label lblName{this, "lblName"};
    forms::TextBox txtName{this, "txtName"};
    forms::TextBox txtNotes{this, "txtNotes"};
    forms::TextBox txtSecret{this, "txtSecret"};
    forms::CommandButton cmdOk{this, "cmdOk"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};
    forms::CheckBox chkHome{this, "chkHome"};
    forms::Frame fraSide{this, "fraSide"};
    forms::OptionButton optHome{this, "optHome"};
    forms::OptionButton optAway{this, "optAway"};
    forms::PictureBox picCourt{this, "picCourt"};
    forms::Label lblInPicture{this, "lblInPicture"};
    forms::Image imgLogo{this, "imgLogo"};
    forms::Shape shpBox{this, "shpBox"};
    forms::Shape shpBall{this, "shpBall"};
    forms::Line linRule{this, "linRule"};
    forms::Timer tmrTick{this, "tmrTick"};
    forms::HScrollBar hsbSpeed{this, "hsbSpeed"};
    forms::VScrollBar vsbLevel{this, "vsbLevel"};
    forms::Panel3D pnlStatus{this, "pnlStatus"};
    forms::Panel3D pnlProgress{this, "pnlProgress"};
    forms::RibbonButton rbnHome{this, "rbnHome"};
    forms::Command3D cmdSave3D{this, "cmdSave3D"};
    forms::Check3D chkAuto3D{this, "chkAuto3D"};
    forms::Option3D optOne3D{this, "optOne3D"};
    forms::Frame3D fraBox3D{this, "fraBox3D"};
    forms::ListBox lstTeams{this, "lstTeams"};
    forms::ComboBox cboKind{this, "cboKind"};
    forms::DriveListBox drvDisk{this, "drvDisk"};
    forms::DirListBox dirFolders{this, "dirFolders"};
    forms::FileListBox filTeams{this, "filTeams"};
    forms::TabControl tabMain{this, "tabMain"};
    forms::Label lblOnFirst{this, "lblOnFirst"};
    forms::Label lblOnSecond{this, "lblOnSecond"};
    forms::Grid grdBox{this, "grdBox"};
    forms::CommonDialog dlgFiles{this, "dlgFiles"};

private:
    void note(const std::string& what) { log.push_back(what); }
};

// A modal dialog: OK writes "ok" into the Tag and hides the window.
class FrmAsk : public forms::Form {
public:
    FrmAsk();
    forms::CommandButton cmdYes{this, "cmdYes"};
};

}  // namespace qtview::testing
