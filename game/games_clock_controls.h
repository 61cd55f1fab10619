#pragma once
// The live header: the scoreboard backdrop with its team pictures and big clock button, the
// clock panel with the game clock, scores, fouls, time-outs, bonus marks and period, the live
// button beside the game list, the live output marker and the timers.
#include "game/games_control_types.h"

struct GamesClockControls {
    explicit GamesClockControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    // Scoreboard backdrop (panelBackDrop).
    forms::CommandButton cmdClockLarge{form_, "cmdClockLarge"};
    forms::ControlArray<forms::CommandButton> cmdClock{form_, "cmdClock"};

    // Clock panel (panelGameClock).
    forms::ControlArray<forms::Label> lblTeam{form_, "lblTeam"};
    forms::ControlArray<forms::Label> lblScoreboard{form_, "lblScoreboard"};
    forms::Shape Shape1{form_, "Shape1"};
    forms::Label lblTime{form_, "lblTime"};
    forms::VScrollBar VScroll2{form_, "VScroll2"};
    forms::VScrollBar VScroll1{form_, "VScroll1"};
    forms::ControlArray<forms::Label> Label22{form_, "Label22"};
    forms::ControlArray<forms::Label> Label14{form_, "Label14"};
    forms::ControlArray<forms::Label> Label30{form_, "Label30"};
    forms::ControlArray<forms::Label> lblBonus{form_, "lblBonus"};
    forms::ControlArray<forms::Label> lblBonusText{form_, "lblBonusText"};
    forms::Label lblSettings{form_, "lblSettings"};
    forms::ControlArray<forms::TextBox> txtFirstHalfFoul{form_, "txtFirstHalfFoul"};
    forms::ControlArray<forms::TextBox> txtFirstHalfTime{form_, "txtFirstHalfTime"};

    // Period of the shot entry panel.
    forms::Label lblQtr{form_, "lblQtr"};

    forms::CommandButton cmdLiveExit{form_, "cmdLiveExit"};
    forms::Shape shpXML{form_, "shpXML"};

    forms::TimerControl Timer1{form_, "Timer1"};
    forms::TimerControl TimerCamera{form_, "TimerCamera"};
    forms::TimerControl SpinTimerUp{form_, "SpinTimerUp"};
    forms::TimerControl SpinTimerDn{form_, "SpinTimerDn"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesClockDesign();
