#pragma once
// The shot clock display: for now the window with its seconds. Closing it outside the scoring
// console gives the game window's possession label back its "Poss" in white.
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"

class FrmShotClock : public forms::Form {
public:
    static constexpr const char* Name = "frmShotClock";
    forms::Label lblSeconds{this, "lblSeconds"};

    FrmShotClock();

    void Form_Unload(int& cancel);
};

inline forms::FormRef<FrmShotClock> frmShotClock;
