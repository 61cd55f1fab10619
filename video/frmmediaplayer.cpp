#include "video/frmmediaplayer.h"

#include "game/frmgames.h"
#include "platform/forms/design.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "video/frmvideocontrols.h"

#include <algorithm>
#include <string>

namespace {

using forms::Keep;

// The window's caption while it shows no video.
constexpr const char* NoVideoCaption = "Media Player";

forms::DesignTable design() {
    forms::DesignTable table = {
        {"frmMediaPlayer", -1, Keep, Keep, 9690, 7500, {}, {{"Caption", NoVideoCaption}}},
        {"lblQtr", -1, 120, 6480, 600, 285, {}, {{"Caption", "1"}}},
        {"txtDelay", -1, 840, 6450, 735, 315, {}, {{"Text", "0"}}},
        {"chkPause", 1, 1800, 6480, 2655, 285, {}, {{"Caption", "Pause on Data Entry"}}},
        {"cmdClose", -1, 8490, 6420, 1035, 420, {}, {{"Caption", "Exit"}}},
        {"cmdSwapVideo", -1, 7350, 6420, 1035, 420, {}, {{"Caption", "Command1"}, {"Visible", "False"}}},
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
    FORMS_ON(cmdSwapVideo, Click);
}

void FrmMediaPlayer::Form_Load() {
    OpenVideoControls(false);
    rt::ResumeNext step;
    step([] { frmGames->cmdReplay.setVisible(true); });
    step([] { frmGames->cmdReplay.setCaption("Replay"); });
}

void FrmMediaPlayer::Form_Unload(int&) {
    CloseVideoControls();
    rt::ResumeNext step;
    step([] { frmGames->cmdClock[3].setCaption("Camera"); });
}

void FrmMediaPlayer::cmdClose_Click() { unload(); }

void FrmMediaPlayer::cmdSwapVideo_Click() {
    rt::ResumeNext step;
    step([&] {
        // Every overtime period shares the last slot.
        const int period = std::min(static_cast<int>(rt::val(frmGames->Label14[4].caption())) - 1, 4);
        // A period without a video shows the nearest earlier one that has one.
        for (int slot = period; slot >= 0; --slot) {
            if (lblVideo[slot].caption().empty()) continue;
            setCaption(lblVideo[slot].caption());
            lblQtr.setCaption(std::to_string(slot + 1));
            txtDelay.setText(Text1[slot].text());
            break;
        }
    });
    // The player reloads only a file it does not already play, and never takes the caption that
    // says no video is shown (before the first period or with no video up to the game's period).
    step([&] {
        if (caption() != NoVideoCaption && WindowsMediaPlayer1->url() != caption())
            WindowsMediaPlayer1->setUrl(caption());
    });
}
