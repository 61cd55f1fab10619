#pragma once
// The video controls strip: a small always-on-top tool window at the game window's bottom right
// that drives the video window hosting it (Tag "VLC": the video review window; anything else: the
// media player) and mirrors the game window's clock button, video image and elapsed video time.
// Its buttons skip, step by step, what is not open.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/timer.h"

class VideoHost;

class FrmVideoControls : public forms::Form {
public:
    static constexpr const char* Name = "frmVideoControls";
    forms::PictureBox Picture1{this, "Picture1"};
    forms::CommandButton cmdClock{this, "cmdClock"};
    forms::CommandButton cmdPlay{this, "cmdPlay"};
    forms::CommandButton cmdReplay{this, "cmdReplay"};
    forms::CommandButton cmdFastforward{this, "cmdFastforward"};
    forms::ControlArray<forms::CommandButton> cmdSize{this, "cmdSize"};
    forms::CommandButton cmdExit{this, "cmdExit"};
    forms::CommandButton cmdTop{this, "cmdTop"};
    forms::Timer Timer1{this, "Timer1"};

    FrmVideoControls();

    void cmdClock_Click();
    void cmdPlay_Click();
    void cmdReplay_Click();
    void cmdFastforward_Click();
    void cmdSize_Click(int index);
    void cmdExit_Click();
    void cmdTop_Click();
    void Timer1_Timer();

private:
    bool hostedByReviewWindow() const;
    VideoHost& host() const;  // raises 730 when the host is not open
    void focusGameEntryLine();
};

inline forms::FormRef<FrmVideoControls> frmVideoControls;

// A video window's load opens the strip for it (reviewWindow: the video review window), placed at
// the game window's bottom right, shown and made topmost; its unload closes the strip.
void OpenVideoControls(bool reviewWindow);
void CloseVideoControls();
