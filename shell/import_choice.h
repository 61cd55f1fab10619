#pragma once
// "Select a Team to Import": the two-team choice of the imports. The caller captions cmdTeam(0)
// and cmdTeam(1), shows the window modal and reads cmdCancel's Tag: the pressed button's caption,
// or "True" for Cancel. The buttons hide the window, so the answer stays until overwritten.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"

class FrmHomeVisitor : public forms::Form {
public:
    static constexpr const char* Name = "frmHomeVisitor";
    forms::Label Label1{this, "Label1"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::CommandButton> cmdTeam{this, "cmdTeam"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};

    FrmHomeVisitor();

    void cmdTeam_Click(int index);
    void cmdCancel_Click();
};

inline forms::FormRef<FrmHomeVisitor> frmHomeVisitor;
