#pragma once
// The page "Scoreboard": the score and clock settings, the board and widget launchers and the
// shot clock settings.
#include "shell/frmprefs_control_types.h"

struct PrefsScoreboardControls {
    explicit PrefsScoreboardControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::Frame fraScoreClock{form_, "fraScoreClock"};
    forms::ControlArray<forms::Label> lblTeam{form_, "lblTeam"};
    forms::CommandButton cmdScores{form_, "cmdScores"};
    forms::CheckBox chkScoreadjust{form_, "chkScoreadjust"};
    forms::Frame fraShotClocks{form_, "fraShotClocks"};
    forms::Frame fraScoreboards{form_, "fraScoreboards"};
    forms::ControlArray<forms::CommandButton> cmdScoreboard{form_, "cmdScoreboard"};
};

forms::DesignTable prefsScoreboardDesign();
