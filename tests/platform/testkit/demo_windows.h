#pragma once
// Small windows built for testing the driver and the scenario runner: each control shows one
// kind of thing a real window does (dialogs, a modal window, a timer, a list, a menu and a pop-up menu, a
// wait with DoEvents, a handler that fails, drag and drop, a grid, a scroll bar, mouse buttons held
// down, a combo box filled as it opens, beeps and sounds, a file's time).
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/grid.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

#include <string>

namespace demo {

// Program-wide state as the product keeps it, reset by resetProgram().
struct DemoState {
    int saves = 0;
    std::string lastTeam = "none";
};
DemoState& state();

class FrmDemo : public forms::Form {
public:
    FrmDemo();

    forms::Menu mnuFile{this, "mnuFile"};
    forms::Menu mnuFileExit{this, "mnuFileExit"};
    forms::Menu mnuPick{this, "mnuPick"};  // pop-up only: a right click on the status line
    forms::ControlArray<forms::Menu> mnuPickTeam{this, "mnuPickTeam"};
    forms::Label lblStatus{this, "lblStatus"};
    forms::Label lblClock{this, "lblClock"};
    forms::TextBox txtName{this, "txtName"};
    forms::CommandButton cmdSave{this, "cmdSave"};
    forms::CommandButton cmdRename{this, "cmdRename"};
    forms::CommandButton cmdOpen{this, "cmdOpen"};
    forms::CommandButton cmdFolder{this, "cmdFolder"};
    forms::CommandButton cmdOptions{this, "cmdOptions"};
    forms::CommandButton cmdBroken{this, "cmdBroken"};
    forms::CommandButton cmdWait{this, "cmdWait"};
    forms::CommandButton cmdStyle{this, "cmdStyle"};
    forms::ListBox lstTeams{this, "lstTeams"};
    forms::Label lblBall{this, "lblBall"};
    forms::ControlArray<forms::Label> lblHome{this, "lblHome"};
    forms::Timer tmrClock{this, "tmrClock"};
    forms::Timer tmrFast{this, "tmrFast"};  // off until a test turns it on
    forms::Grid grdScores{this, "grdScores"};
    forms::VScrollBar vsbPeriod{this, "vsbPeriod"};
    forms::Label lblCourt{this, "lblCourt"};
    forms::CommandButton cmdHorn{this, "cmdHorn"};
    forms::CommandButton cmdBeeps{this, "cmdBeeps"};
    forms::CommandButton cmdStamp{this, "cmdStamp"};
    forms::ComboBox cmbSite{this, "cmbSite"};

    void Form_Load();
    void mnuFileExit_Click();
    void mnuPickTeam_Click(int index);
    void lblStatus_MouseUp(int button, int shift, float x, float y);
    void cmdSave_Click();
    void cmdRename_Click();
    void cmdOpen_Click();
    void cmdFolder_Click();
    void cmdOptions_Click();
    void cmdBroken_Click();
    void cmdWait_Click();
    void cmdStyle_Click();
    void lstTeams_Click();
    void lstTeams_MouseDown(int button, int shift, float x, float y);
    void lblHome_Click(int index);
    void lblHome_DblClick(int index);
    void lblHome_DragDrop(int index, forms::Control& source, float x, float y);
    void tmrClock_Timer();
    void grdScores_Click();
    void vsbPeriod_Change();
    void lblCourt_MouseDown(int button, int shift, float x, float y);
    void lblCourt_MouseUp(int button, int shift, float x, float y);
    void lblCourt_Click();
    void cmdHorn_Click();
    void cmdBeeps_Click();
    void cmdStamp_Click();
    void cmbSite_DropDown();
    void cmbSite_Click();
};

class FrmDemoOptions : public forms::Form {
public:
    FrmDemoOptions();

    forms::TextBox txtValue{this, "txtValue"};
    forms::CommandButton cmdOK{this, "cmdOK"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};

    void cmdOK_Click();
    void cmdCancel_Click();
};

extern forms::FormRef<FrmDemo> frmDemo;
extern forms::FormRef<FrmDemoOptions> frmDemoOptions;

// Registers start (shows frmDemo; the arguments go to its status line) and close (File, Exit)
// with the scenario runner.
void linkDemoProgram();

}  // namespace demo
