#pragma once
// The check-in substitution window ("Scorer's Table"): a modeless bar with the players of both
// teams (lblCustom 1 to 10 home, lblVisitor 1 to 10 visitor) and a "Sort" button for each list
// (cmdClose 4 and 5). Its load marks the game window's side-scoring button with the Tag "presub",
// which tells the game window and the preferences switches that the bar is open.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"

class FrmPreSub : public forms::Form {
public:
    static constexpr const char* Name = "frmPreSub";

    forms::ControlArray<forms::Label> lblCustom{this, "lblCustom"};
    forms::ControlArray<forms::Label> lblVisitor{this, "lblVisitor"};
    forms::ControlArray<forms::CommandButton> cmdClose{this, "cmdClose"};

    FrmPreSub();

    void Form_Load();
};

inline forms::FormRef<FrmPreSub> frmPreSub;
