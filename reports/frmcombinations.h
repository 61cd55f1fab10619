#pragma once
// The line-up combinations window: the five-player combination figures of the own team and of the
// opponent. Only the two grids that the game reset clears are here so far.
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/grid.h"

class FrmCombinations : public forms::Form {
public:
    static constexpr const char* Name = "frmCombinations";
    forms::Grid StatGrid{this, "StatGrid"};
    forms::Grid StatGridOpponent{this, "StatGridOpponent"};

    FrmCombinations();
};

inline forms::FormRef<FrmCombinations> frmCombinations;
