#include "video/frmmediaplayer.h"

#include "platform/forms/design.h"
#include "platform/rt/error.h"
#include "video/frmvideocontrols.h"
#include "video/program_windows.h"

#include <string>

namespace {

using forms::Keep;

forms::DesignTable design() {
    forms::DesignTable table = {
        {"frmMediaPlayer", -1, Keep, Keep, 9690, 7500, {}, {{"Caption", "Media Player"}}},
        {"lblQtr", -1, 120, 6480, 600, 285, {}, {{"Caption", "1"}}},
        {"txtDelay", -1, 840, 6450, 735, 315, {}, {{"Text", "0"}}},
        {"chkPause", 1, 1800, 6480, 2655, 285, {}, {{"Caption", "Pause on Data Entry"}}},
        {"cmdClose", -1, 8490, 6420, 1035, 420, {}, {{"Caption", "Exit"}}},
    };
    // The video file and stored delay of periods 1 to 5, kept out of sight.
    for (int i = 0; i <= 4; ++i) {
        table.push_back({"lblVideo", i, Keep, Keep, Keep, Keep, {}, {{"Visible", "False"}}});
        table.push_back({"Text1", i, Keep, Keep, Keep, Keep, {}, {{"Visible", "False"}}});
    }
    return table;
}

}  // namespace

FrmMediaPlayer::FrmMediaPlayer()
    : Form(Name), WindowsMediaPlayer1(makeVideoPlayer(VideoPlayerKind::MediaPlayer)) {
    forms::applyDesign(*this, design());
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(Unload);
    FORMS_ON(cmdClose, Click);
}

void FrmMediaPlayer::Form_Load() {
    OpenVideoControls(false);
    rt::ResumeNext step;
    step([] { writeOn("frmGames", "cmdReplay", -1, "Visible", "True"); });
    step([] { writeOn("frmGames", "cmdReplay", -1, "Caption", "Replay"); });
}

void FrmMediaPlayer::Form_Unload(int&) {
    CloseVideoControls();
    rt::ResumeNext step;
    step([] { writeOn("frmGames", "cmdClock", 3, "Caption", "Camera"); });
}

void FrmMediaPlayer::cmdClose_Click() { unload(); }
