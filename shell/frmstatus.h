#pragma once
// The status window: progress bar, percent, status text and the Cancel request of long jobs,
// the program-wide status line and a few scratch labels other windows keep settings in.
// ShowProgress (shell/progress.h) places, shows and hides it; its handlers catch nothing.
#include "platform/forms/check3d.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/picture_box.h"

// The Tag of cmdCancelit while a job is asked to stop.
inline constexpr const char* kCancelRequest = "cancel";
// The bar's width at 100 percent, in twips.
inline constexpr int kProgressBarWidth = 4000;

class FrmStatus : public forms::Form {
public:
    static constexpr const char* Name = "frmStatus";
    forms::Label lblStatus{this, "lblStatus"};
    forms::PictureBox pctOutsideBar{this, "pctOutsideBar"};
    forms::PictureBox pctBar{this, "pctBar"};
    forms::Label lblPercent{this, "lblPercent"};
    forms::CommandButton cmdCancelit{this, "cmdCancelit"};
    forms::Panel3D lblStatusLine{this, "lblStatusLine"};
    // Outside the visible layout: scratch settings of other windows.
    forms::Check3D PageBreak{this, "PageBreak"};
    forms::Label lblStatCheck{this, "lblStatCheck"};
    forms::Label lblSavePlayer{this, "lblSavePlayer"};
    forms::Label lblShowNumber{this, "lblShowNumber"};
    forms::Label lblGameMode{this, "lblGameMode"};
    forms::Label lblOpponent{this, "lblOpponent"};
    forms::Label lblLeagueA{this, "lblLeagueA"};
    forms::Label lblMouse1{this, "lblMouse1"};

    FrmStatus();

    void Form_Activate();
    void cmdCancelit_Click();
};

inline forms::FormRef<FrmStatus> frmStatus;
