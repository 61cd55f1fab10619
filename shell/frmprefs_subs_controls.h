#pragma once
// The page "Subs and Play List": the play list, the check-in sub bar, the game factor options,
// the training guide links and the pictures other windows copy (silhouettes, event tag marks).
#include "shell/frmprefs_control_types.h"

struct PrefsSubsControls {
    explicit PrefsSubsControls(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    forms::Frame fraPlayList{form_, "fraPlayList"};
    forms::CommandButton cmdPlayList{form_, "cmdPlayList"};
    forms::Frame fraSubBar{form_, "fraSubBar"};
    forms::CheckBox chkBeta{form_, "chkBeta"};
    forms::Frame fraFactors{form_, "fraFactors"};
    forms::CheckBox chkPossessions{form_, "chkPossessions"};
    forms::OptionButton optFG{form_, "optFG"};
    forms::OptionButton optEff{form_, "optEff"};
    forms::OptionButton optStarts{form_, "optStarts"};
    forms::OptionButton optTo{form_, "optTo"};
    forms::OptionButton optReb{form_, "optReb"};
    forms::Frame fraGuides{form_, "fraGuides"};
    forms::ControlArray<forms::Label> lblControlPanel{form_, "lblControlPanel"};
    forms::Image PhotoHome{form_, "PhotoHome"};
    forms::Image PhotoHomeFemale{form_, "PhotoHomeFemale"};
    forms::ControlArray<forms::PictureBox> pctHighlight{form_, "pctHighlight"};
};

forms::DesignTable prefsSubsDesign();
