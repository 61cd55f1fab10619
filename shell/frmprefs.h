#pragma once
// The preferences window, as far as other windows read it so far: the live settings the team
// files and the game computations read ("Allow white text", the scoring modes, "Player Photos On",
// the score widget's line), the in-game player stat boxes, and the panel Picture1, whose
// visibility the opponent editor tests. The preferences work extends this class with the rest
// of its settings.
#include "platform/forms/check_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

// The in-game player stat boxes chkPlayerStats(index).
enum PlayerStatsOption {
    PointsGivenUpOption = 0,
    PointsScoredOption = 1,
    PersonalFoulsOption = 2,
    PlusMinusOption = 3,
    RunOption = 4,
    ReboundsOption = 5,
};

class FrmPrefs : public forms::Form {
public:
    static constexpr const char* Name = "frmPrefs";
    forms::PictureBox Picture1{this, "Picture1"};
    forms::ControlArray<forms::CheckBox> chkLiveSettings{this, "chkLiveSettings"};
    forms::ControlArray<forms::CheckBox> chkPlayerStats{this, "chkPlayerStats"};
    forms::ControlArray<forms::TextBox> txtLiveSettings{this, "txtLiveSettings"};

    FrmPrefs();

    // Unchecks "Player Photos On" when "Rebounds" gets checked, and lays the game window's
    // cards out again (three runs) after a change of any box but "Points Given Up".
    void chkPlayerStats_Click(int index);
};

inline forms::FormRef<FrmPrefs> frmPrefs;
