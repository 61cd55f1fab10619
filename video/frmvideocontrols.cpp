#include "video/frmvideocontrols.h"

#include "game/frmgames.h"
#include "platform/forms/design.h"
#include "platform/rt/error.h"
#include "video/frmmediaplayer.h"
#include "video/frmvideolan.h"
#include "video/video_controls.h"
#include "video/video_host.h"

namespace {

using forms::Keep;

constexpr int ButtonTop = 45;
constexpr int ButtonHeight = 420;
// A dark grey, red, green and blue 46 each.
constexpr const char* PlayBackColor = "&H2E2E2E&";
// The words the video windows' followers read in the clock label's Tag.
constexpr const char* FastForwardWord = "Media Fastplay 1";

using Properties = std::vector<std::pair<std::string_view, std::string_view>>;

// The strip's buttons stand in one row on Picture1.
forms::DesignValues button(std::string_view name, int index, int left, int width, Properties properties) {
    return {name, index, left, ButtonTop, width, ButtonHeight, "Picture1", std::move(properties)};
}

const forms::DesignTable& design() {
    static const forms::DesignTable table = {
        {"frmVideoControls",
         -1,
         Keep,
         Keep,
         5595,
         840,
         {},
         {{"Caption", " Video Controls"},
          {"BorderStyle", "4"},
          {"MinButton", "False"},
          {"MaxButton", "False"}}},
        {"Picture1", -1, 0, 0, 5505, 510, {}, {{"BorderStyle", "0"}}},
        button("cmdClock", -1, 60, 1230, {{"Caption", "Clock"}, {"Style", "1"}}),
        button("cmdPlay", -1, 1350, 645, {{"Style", "1"}, {"BackColor", PlayBackColor}}),
        button("cmdReplay", -1, 2055, 825, {{"Caption", "Replay 8"}, {"ToolTipText", "8 Second rewind"}}),
        button("cmdFastforward", -1, 2940, 465,
               {{"Caption", ">>"}, {"Style", "1"}, {"ToolTipText", "Fast Forward 8 sec"}}),
        button("cmdSize", 1, 3465, 555,
               {{"Caption", "Zoom"}, {"ToolTipText", "Ruva Screen (extended display only)"}}),
        button("cmdSize", 0, 4080, 555, {{"Caption", "Max"}, {"ToolTipText", "Maximize Video Screen"}}),
        button("cmdExit", -1, 4695, 555, {{"Caption", "Exit"}, {"ToolTipText", "Close the video player"}}),
        // Pressed by the video windows, never by the user.
        button("cmdTop", -1, 5250, 240,
               {{"Caption", "Top"}, {"ToolTipText", "Always on top on/off"}, {"Visible", "False"}}),
        {"Timer1", -1, Keep, Keep, Keep, Keep, {}, {{"Interval", "500"}, {"Enabled", "True"}}},
    };
    return table;
}

}  // namespace

FrmVideoControls::FrmVideoControls() : Form(Name) {
    forms::applyDesign(*this, design());
    FORMS_ON(cmdClock, Click);
    FORMS_ON(cmdPlay, Click);
    FORMS_ON(cmdReplay, Click);
    FORMS_ON(cmdFastforward, Click);
    FORMS_ON(cmdSize, Click);
    FORMS_ON(cmdExit, Click);
    FORMS_ON(cmdTop, Click);
    FORMS_ON(Timer1, Timer);
}

// Exactly "VLC": a Tag differing in case or blanks means the media player.
bool FrmVideoControls::hostedByReviewWindow() const { return tag() == "VLC"; }

VideoHost& FrmVideoControls::host() const {
    VideoHost* window = hostedByReviewWindow() ? static_cast<VideoHost*>(frmVideoLAN.loaded())
                                               : static_cast<VideoHost*>(frmMediaPlayer.loaded());
    if (!window) rt::raise(forms::ErrControlNotFound, "The video window is not open");
    return *window;
}

void FrmVideoControls::focusGameEntryLine() {
    rt::ResumeNext step;
    step([] { frmGames->setFocus(); });
    step([] { frmGames->txtEvents.setFocus(); });
}

void FrmVideoControls::cmdClock_Click() {
    rt::ResumeNext step;
    step([] { frmGames->cmdClock[0].setValue(true); });
}

void FrmVideoControls::cmdPlay_Click() {
    rt::ResumeNext step;
    if (!hostedByReviewWindow()) {
        step([&] {
            VideoHost& h = host();
            const std::string& shown = h.window().caption();
            // The window's caption names the video it shows; load it when the player has another.
            if (shown != h.player().url() && shown != "Media Player") h.player().setUrl(shown);
        });
    }
    step([] { frmGames->cmdClock[3].setValue(true); });
    focusGameEntryLine();
}

void FrmVideoControls::cmdReplay_Click() {
    rt::ResumeNext step;
    step([] { frmGames->cmdReplay.setCaption("Replay"); });
    step([] { frmGames->cmdReplay.setValue(true); });
    focusGameEntryLine();
}

void FrmVideoControls::cmdFastforward_Click() {
    rt::ResumeNext step;
    step([] { frmGames->lblTime.setTag(FastForwardWord); });
}

void FrmVideoControls::cmdSize_Click(int index) {
    rt::ResumeNext step;
    if (index == 0) {
        step([&] {
            forms::Form& h = host().window();
            const bool maximized = h.windowState() == forms::vbMaximized;
            h.setWindowState(maximized ? forms::vbNormal : forms::vbMaximized);
            cmdSize[0].setCaption(maximized ? "Max" : "Std");
        });
    } else {
        step([&] {
            VideoPlayer& p = host().player();
            p.setFullScreen(!p.fullScreen());
        });
    }
    step([&] { setFocus(); });
}

void FrmVideoControls::cmdExit_Click() {
    rt::ResumeNext step;
    step([&] { host().closeButton().setValue(true); });
}

void FrmVideoControls::cmdTop_Click() {
    const bool raise = cmdTop.caption() == "Top";
    SetWindowTopmost(*this, raise);
    cmdTop.setCaption(raise ? "Reg" : "Top");
}

void FrmVideoControls::Timer1_Timer() {
    // Runs only beside the game window; before its clock panel exists there is nothing to mirror.
    FrmGames* game = frmGames.loaded();
    if (!game) return;
    rt::ResumeNext step;
    step([&] { cmdClock.setCaption(game->cmdClock[0].caption()); });
    step([&] { cmdClock.setBackColor(game->cmdClock[0].backColor()); });
    step([&] { cmdPlay.setPicture(game->imgPlayVideo.picture()); });
    step([&] { setCaption(" Video Controls: " + game->lblElapsedTime.caption()); });
}

void OpenVideoControls(bool reviewWindow) {
    rt::ResumeNext step;
    FrmVideoControls& strip = frmVideoControls.get();
    if (reviewWindow) strip.setTag("VLC");
    step([&] {
        const FrmGames& game = *frmGames;
        strip.move(game.left() + game.width() - strip.width(),
                   game.top() + game.height() - strip.height() - 200);
    });
    step([&] { strip.show(); });
    step([&] { strip.cmdTop.setValue(true); });
}

void CloseVideoControls() {
    rt::ResumeNext step;
    step([] { frmVideoControls.unload(); });
}
