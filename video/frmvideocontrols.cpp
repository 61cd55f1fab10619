#include "video/frmvideocontrols.h"

#include "platform/forms/design.h"
#include "platform/rt/error.h"
#include "video/program_windows.h"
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

forms::Form& FrmVideoControls::host() const {
    const char* name = hostedByReviewWindow() ? "frmVideoLAN" : "frmMediaPlayer";
    forms::Form* window = openWindow(name);
    if (!window) rt::raise(forms::ErrControlNotFound, std::string(name) + " is not open");
    return *window;
}

VideoHost& FrmVideoControls::hostPlayer() const {
    auto* h = dynamic_cast<VideoHost*>(&host());
    if (!h) rt::raise(forms::ErrControlNotFound);
    return *h;
}

void FrmVideoControls::focusGameEntryLine() {
    rt::ResumeNext step;
    step([] { programWindow("frmGames").setFocus(); });
    step([] { windowControl("frmGames", "txtEvents").setFocus(); });
}

void FrmVideoControls::cmdClock_Click() {
    rt::ResumeNext step;
    step([] { press(windowControl("frmGames", "cmdClock", 0)); });
}

void FrmVideoControls::cmdPlay_Click() {
    rt::ResumeNext step;
    if (!hostedByReviewWindow()) {
        step([&] {
            forms::Form& player = host();
            VideoPlayer& p = hostPlayer().player();
            // The window's caption names the video it shows; load it when the player has another.
            if (player.caption() != p.url() && player.caption() != "Media Player") p.setUrl(player.caption());
        });
    }
    step([] { press(windowControl("frmGames", "cmdClock", 3)); });
    focusGameEntryLine();
}

void FrmVideoControls::cmdReplay_Click() {
    rt::ResumeNext step;
    step([] { writeOn("frmGames", "cmdReplay", -1, "Caption", "Replay"); });
    step([] { press(windowControl("frmGames", "cmdReplay")); });
    focusGameEntryLine();
}

void FrmVideoControls::cmdFastforward_Click() {
    rt::ResumeNext step;
    step([] { writeOn("frmGames", "lblTime", -1, "Tag", FastForwardWord); });
}

void FrmVideoControls::cmdSize_Click(int index) {
    rt::ResumeNext step;
    if (index == 0) {
        step([&] {
            forms::Form& h = host();
            const bool maximized = h.windowState() == forms::vbMaximized;
            h.setWindowState(maximized ? forms::vbNormal : forms::vbMaximized);
            cmdSize[0].setCaption(maximized ? "Max" : "Std");
        });
    } else {
        step([&] {
            VideoPlayer& p = hostPlayer().player();
            p.setFullScreen(!p.fullScreen());
        });
    }
    step([&] { setFocus(); });
}

void FrmVideoControls::cmdExit_Click() {
    rt::ResumeNext step;
    step([&] { press(host().control("cmdClose")); });
}

void FrmVideoControls::cmdTop_Click() {
    const bool raise = cmdTop.caption() == "Top";
    SetWindowTopmost(*this, raise);
    cmdTop.setCaption(raise ? "Reg" : "Top");
}

void FrmVideoControls::Timer1_Timer() {
    // Runs only beside the game window; before its clock panel exists there is nothing to mirror.
    if (!openWindow("frmGames")) return;
    rt::ResumeNext step;
    step([&] { cmdClock.setCaption(readOn("frmGames", "cmdClock", 0, "Caption")); });
    step([&] { cmdClock.setProperty("BackColor", readOn("frmGames", "cmdClock", 0, "BackColor")); });
    step([&] { cmdPlay.setPicture(readOn("frmGames", "imgPlayVideo", -1, "Picture")); });
    step([&] { setCaption(" Video Controls: " + readOn("frmGames", "lblElapsedTime", -1, "Caption")); });
}

void OpenVideoControls(bool reviewWindow) {
    rt::ResumeNext step;
    FrmVideoControls& strip = frmVideoControls.get();
    if (reviewWindow) strip.setTag("VLC");
    step([&] {
        const forms::Form& game = programWindow("frmGames");
        strip.move(game.left() + game.width() - strip.width(),
                   game.top() + game.height() - strip.height() - 200);
    });
    step([&] { strip.show(); });
    step([&] { press(strip.cmdTop); });
}

void CloseVideoControls() {
    rt::ResumeNext step;
    step([] { frmVideoControls.unload(); });
}
