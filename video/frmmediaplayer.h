#pragma once
// The media player window, which plays the game's video file beside the game window: for now the
// window, its player, the controls the game window fills (the video file and delay of each period
// slot, 0-3 for periods 1-4 and 4 for overtime; the period shown; the delay in use) and the period
// switch. Loading it opens the video controls strip.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "video/video_host.h"

#include <memory>

class FrmMediaPlayer : public forms::Form, public VideoHost {
public:
    static constexpr const char* Name = "frmMediaPlayer";
    forms::ControlArray<forms::Label> lblVideo{this, "lblVideo"};
    forms::ControlArray<forms::TextBox> Text1{this, "Text1"};
    forms::Label lblQtr{this, "lblQtr"};
    forms::TextBox txtDelay{this, "txtDelay"};
    forms::ControlArray<forms::CheckBox> chkPause{this, "chkPause"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    forms::CommandButton cmdSwapVideo{this, "cmdSwapVideo"};
    // The player; its creation fails (rt::Error) when no player can be had.
    std::unique_ptr<VideoPlayer> WindowsMediaPlayer1;

    FrmMediaPlayer();
    forms::Form& window() override { return *this; }
    VideoPlayer& player() override { return *WindowsMediaPlayer1; }
    forms::CommandButton& closeButton() override { return cmdClose; }

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdClose_Click();
    // The game window presses it after a period change: shows the video of the game's period.
    void cmdSwapVideo_Click();
};

inline forms::FormRef<FrmMediaPlayer> frmMediaPlayer;
