#pragma once
// The pop-up scoreboard with the substitutes of both teams: for now the window and its two feeds,
// Timer1 from the game window and Timer2 from the scoring console, both off until an opener picks
// one. It opens at the place stored in "scoreboardsubs.dat" in the current folder, or at its
// default place when there is none. SubBarState is 1 while it is open beside the game window.
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/timer.h"

class FrmScoreboardSubs : public forms::Form {
public:
    static constexpr const char* Name = "frmScoreboardSubs";
    forms::Timer Timer1{this, "Timer1"};
    forms::Timer Timer2{this, "Timer2"};

    FrmScoreboardSubs();

    void Form_Load();
    void Form_Unload(int& cancel);
};

inline forms::FormRef<FrmScoreboardSubs> frmScoreboardSubs;
