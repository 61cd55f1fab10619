#pragma once
// The statistics board: one player with photos, or five players. For now the window, its view
// switch, its placement question (its hidden Close button) and its sizing buttons. Its place is
// stored in "statboard2.dat". While it is open the preferences' "2  Player" button is tagged "1".
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"

class FrmStatboard2 : public forms::Form {
public:
    static constexpr const char* Name = "frmStatboard2";
    // Names the view shown: "5 Players", or "1 Player".
    forms::CommandButton cmd5Play{this, "cmd5Play"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::ControlArray<forms::CommandButton> cmdSize{this, "cmdSize"};

    FrmStatboard2();

    void Form_Unload(int& cancel);
    void cmd5Play_Click();
    void cmdClose_Click();
    void cmdSize_Click(int index);
};

inline forms::FormRef<FrmStatboard2> frmStatboard2;
