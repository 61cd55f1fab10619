#pragma once
// The on-screen scoreboard for a second display: for now the window with its placement question
// (its hidden Close button) and its sizing buttons. Its place is stored in "scoreboard2.dat".
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"

class FrmScoreboard2 : public forms::Form {
public:
    static constexpr const char* Name = "frmScoreboard2";
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::ControlArray<forms::CommandButton> cmdSize{this, "cmdSize"};

    FrmScoreboard2();

    void cmdClose_Click();
    void cmdSize_Click(int index);
};

inline forms::FormRef<FrmScoreboard2> frmScoreboard2;
