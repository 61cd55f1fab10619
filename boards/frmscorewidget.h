#pragma once
// The green-screen score widget: for now the window, its "Restore Last" button, which asks where
// the widget goes (its place is stored in "scorewidget.dat"), and its sizing buttons.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"

class FrmScoreWidget : public forms::Form {
public:
    static constexpr const char* Name = "frmScoreWidget";
    forms::ControlArray<forms::CommandButton> cmdSaveandExit{this, "cmdSaveandExit"};
    forms::ControlArray<forms::CommandButton> cmdSize{this, "cmdSize"};

    FrmScoreWidget();

    void cmdSaveandExit_Click(int index);
    void cmdSize_Click(int index);
};

inline forms::FormRef<FrmScoreWidget> frmScoreWidget;
