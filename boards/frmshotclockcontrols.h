#pragma once
// The shot clock controls: for now the window and its nine buttons, in a row as designed (the
// wide layout). Its Tag names the layout the opener chose: "1" wide, "2" tall, "3" box.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"

// The buttons of cmdShotClock.
enum ShotClockButton {
    StartStopButton = 0,
    ClockButton = 1,
    ResetButton = 2,
    FoulButton = 3,
    PlusOneButton = 4,
    MinusOneButton = 5,
    TopButton = 6,
    MinButton = 7,
    HornButton = 8,
};

class FrmShotClockControls : public forms::Form {
public:
    static constexpr const char* Name = "frmShotClockControls";
    forms::ControlArray<forms::CommandButton> cmdShotClock{this, "cmdShotClock"};

    FrmShotClockControls();
};

inline forms::FormRef<FrmShotClockControls> frmShotClockControls;
