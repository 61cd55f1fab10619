#pragma once
// The opponent window, opened only from the game window: the twin of the team window's header,
// roster and player editor over the opponent half of the team state. The opening of an opponent
// loads, places and captions it and sizes the opponent tables.
#include "platform/forms/form_ref.h"
#include "team/roster_window.h"

class FrmOpponentsOpen : public RosterWindow {
public:
    static constexpr const char* Name = "frmOpponentsOpen";
    // Imports the opponent's players ("Import/MaxPreps").
    forms::CommandButton cmdImport{this, "cmdImport"};

    FrmOpponentsOpen();

protected:
    RosterHalf half() const override;
    int16_t playerCount() const override;
    void applyPlayerEdit() override;
};

inline forms::FormRef<FrmOpponentsOpen> frmOpponentsOpen;
