#include "video/frmvideolan.h"

#include "game/frmgames.h"
#include "platform/forms/design.h"
#include "platform/rt/color.h"
#include "platform/rt/error.h"
#include "platform/sys/launcher.h"
#include "shell/frmprefs.h"
#include "video/frmvideocontrols.h"
#include "video/video_launcher.h"

#include <string>

namespace {

using forms::Keep;

const forms::DesignTable& design() {
    static const forms::DesignTable table = {
        {"frmVideoLAN", -1, Keep, Keep, 9690, 7500, {}, {{"Caption", "Video Review"}}},
        {"cmbEvents", -1, 120, 6480, 4095, 315, {}, {{"Visible", "False"}}},
        {"chkPause", 1, 4335, 6480, 2655, 285, {}, {{"Caption", "Pause on Data Entry"}}},
        {"cmdPlay", -1, 7230, 6420, 1035, 420, {}, {{"Caption", "Play"}}},
        {"cmdClose", -1, 8490, 6420, 1035, 420, {}, {{"Caption", "Exit"}}},
    };
    return table;
}

}  // namespace

FrmVideoLAN::FrmVideoLAN() : Form(Name), VLCPlugin21(makeVideoPlayer(VideoPlayerKind::StreamPlayer)) {
    forms::applyDesign(*this, design());
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(Unload);
    FORMS_ON(cmdPlay, Click);
    FORMS_ON(cmdClose, Click);
}

void FrmVideoLAN::Form_Load() {
    rt::ResumeNext step;
    step([&] {
        const std::string link = frmPrefs->lblPartnerLink.caption();
        // The player is given web addresses only, never a file or an option.
        if (isStreamLink(link) && sys::isWebAddress(link)) VLCPlugin21->setUrl(link);
    });
    OpenVideoControls(true);
    step([] { frmGames->cmdReplay.setVisible(true); });
    step([] { frmGames->cmdReplay.setCaption("Replay"); });
    step([] { frmGames->imgPlayVideo.setVisible(true); });
    step([] { frmGames->cmdClock[3].setCaption("Play"); });
    step([] { frmGames->cmdClock[3].setTag("Play"); });
}

void FrmVideoLAN::Form_Unload(int&) {
    rt::ResumeNext step;
    step([] { frmGames->cmdReplay.setCaption("Post Online"); });
    CloseVideoControls();
    step([] { frmGames->cmdClock[3].setBackColor(rt::syscolor::ButtonFace); });
    step([] { frmGames->cmdClock[3].setCaption("Camera"); });
}

void FrmVideoLAN::cmdPlay_Click() {
    rt::ResumeNext step;
    step([] {
        if (FrmVideoControls* strip = frmVideoControls.loaded()) strip->cmdPlay.setValue(true);
    });
    step([&] {
        if (cmbEvents.visible()) cmbEvents.setFocus();
    });
}

void FrmVideoLAN::cmdClose_Click() { unload(); }
