#pragma once
// The video review window, which plays a stream link beside the game window: for now the window,
// its stream player and its Play and Exit buttons. Loading it takes the preferences' stream link
// and opens the video controls strip for it.
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "video/video_host.h"

#include <memory>

class FrmVideoLAN : public forms::Form, public VideoHost {
public:
    static constexpr const char* Name = "frmVideoLAN";
    forms::ComboBox cmbEvents{this, "cmbEvents"};
    forms::ControlArray<forms::CheckBox> chkPause{this, "chkPause"};
    forms::CommandButton cmdPlay{this, "cmdPlay"};
    forms::CommandButton cmdClose{this, "cmdClose"};
    // The stream player; its creation fails (rt::Error) when no player can be had.
    std::unique_ptr<VideoPlayer> VLCPlugin21;

    FrmVideoLAN();
    forms::Form& window() override { return *this; }
    VideoPlayer& player() override { return *VLCPlugin21; }
    forms::CommandButton& closeButton() override { return cmdClose; }

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdPlay_Click();
    void cmdClose_Click();
};

inline forms::FormRef<FrmVideoLAN> frmVideoLAN;
