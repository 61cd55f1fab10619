#pragma once
// The header: sides, team names, game number, status line, the save and opponent buttons.
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

struct GamesHeaderControls {
    explicit GamesHeaderControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::ControlArray<forms::Label> lblWhoisHome{form_, "lblWhoisHome"};
    forms::ControlArray<forms::Label> lblTeam{form_, "lblTeam"};
    forms::Label lblVisitorName{form_, "lblVisitorName"};
    forms::ComboBox txtTeam{form_, "txtTeam"};
    forms::Label lblGameNoOpp{form_, "lblGameNoOpp"};
    forms::Label lblStatusLine{form_, "lblStatusLine"};
    forms::CommandButton cmdSaveGame{form_, "cmdSaveGame"};
    forms::CommandButton cmdSaveOpponent{form_, "cmdSaveOpponent"};
    forms::ControlArray<forms::CommandButton> cmdOpponent{form_, "cmdOpponent"};
    forms::Label lblOpenOpponent{form_, "lblOpenOpponent"};
};
