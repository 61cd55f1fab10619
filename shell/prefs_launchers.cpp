// The preferences' launchers: the scoreboards, the statistics board, the score widgets and the
// shot clock for an audience; the stream viewer, the stream link and the streaming settings.
#include "boards/frmscoreboard2.h"
#include "boards/frmscoreboardsubs.h"
#include "boards/frmscorewidget.h"
#include "boards/frmscorewidget2.h"
#include "boards/frmshotclock.h"
#include "boards/frmshotclockcontrols.h"
#include "boards/frmstatboard2.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "liveout/frmwebpost.h"
#include "platform/files/folders.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/color.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "platform/sys/launcher.h"
#include "shell/frmprefs.h"
#include "shell/shell_state.h"
#include "video/frmvideolan.h"
#include "video/frmyoutube.h"
#include "video/video_launcher.h"

#include <string>

namespace {

// The buttons of cmdScoreboard.
enum Launcher {
    SmallBoard = 0,
    WideShotClock = 1,
    TallShotClock = 2,
    BoxShotClock = 3,
    BigBoard = 4,
    TwoPlayerBoard = 5,
    FivePlayerBoard = 6,
    GreenWidget = 7,
    ObsScorebar = 8,
};

constexpr int PossessionLabel = 5;
constexpr int ShotClockStartSetting = 27;
constexpr int RestoreLast = 1;
constexpr int InstructionsLabel = 1;
constexpr int CellGap = 25;
constexpr int GridButtonWidth = 690;
constexpr rt::Color Green = 0xFF00;
constexpr rt::Color StartStopColor = 0xBED5DE;
constexpr const char* RegisterCaption = "Click here to register..";

void press(forms::CommandButton& button) { button.setValue(true); }

// The game window's possession label, which shows the shot clock's seconds.
forms::Label& possessionLabel() { return frmGames->Label22[PossessionLabel]; }

// Opens the pop-up scoreboard fed from the game window. When it is already open beside the game
// window it is closed first and may go back to its default place.
void openSubsBoard(rt::ResumeNext& step) {
    if (shell().SubBarState == 1) {
        step([] { frmScoreboardSubs.unload(); });
        const int answer = forms::msgBox("Do you want to reset the scoreboard location to default?",
                                         forms::vbYesNoCancel, "Reset Scoreboard");
        if (answer != forms::vbYes && answer != forms::vbNo) return;
        if (answer == forms::vbYes) {
            step([] { files::kill(files::currentDir() + "scoreboardsubs.dat"); });
            step([] { frmScoreboardSubs->setWindowState(forms::vbNormal); });
        }
    }
    step([] { frmScoreboardSubs->show(); });
    // The console's feed goes off before the game window's comes on.
    step([] { frmScoreboardSubs->Timer2.setEnabled(false); });
    step([] { frmScoreboardSubs->Timer1.setEnabled(true); });
}

void openStatboard(FrmPrefs& prefs, bool swapView, rt::ResumeNext& step) {
    step([] { frmStatboard2->show(); });
    step([&] { prefs.cmdScoreboard[TwoPlayerBoard].setTag("1"); });
    if (swapView) step([] { press(frmStatboard2->cmd5Play); });
    step([] { press(frmStatboard2->cmdClose); });
}

void toggleScorebar(FrmPrefs& prefs, rt::ResumeNext& step) {
    forms::CommandButton& button = prefs.cmdScoreboard[ObsScorebar];
    if (button.tag() == "1") {
        step([] { frmScoreWidget2.unload(); });
        button.setTag("0");
        return;
    }
    // An empty Tag tells the scorebar that the game window, not the console, feeds it.
    step([] { frmScoreWidget2->Shape1[0].setTag(""); });
    step([] { frmScoreWidget2->show(); });
    button.setTag("1");
}

// Lays the nine buttons out three by three: Start/Stop, Reset, +1 / Clock, Foul, -1 / Horn, Top, Min.
void layBoxGrid(forms::ControlArray<forms::CommandButton>& b) {
    forms::CommandButton& first = b[StartStopButton];
    for (int i = ResetButton; i <= MinButton; ++i)
        b[i].setWidth(GridButtonWidth);
    b[ClockButton].setWidth(first.width());
    b[HornButton].setWidth(first.width());
    const int left = first.left();
    const int middle = first.left() + first.width() + CellGap;
    b[ResetButton].move(middle, first.top());
    const int right = b[ResetButton].left() + b[ResetButton].width() + CellGap;
    b[PlusOneButton].move(right, first.top());
    const int secondRow = first.top() + first.height() + CellGap;
    b[ClockButton].move(left, secondRow);
    b[FoulButton].move(middle, secondRow);
    b[MinusOneButton].move(right, secondRow);
    const int thirdRow = b[ClockButton].top() + b[ClockButton].height() + CellGap;
    b[HornButton].move(left, thirdRow);
    b[TopButton].move(middle, thirdRow);
    b[MinButton].move(right, thirdRow);
}

void sizeShotClockControls(FrmShotClockControls& controls, int layout) {
    auto& b = controls.cmdShotClock;
    switch (layout) {
        case WideShotClock:
            controls.setWidth(b[StartStopButton].width() + 8 * GridButtonWidth + 400);
            controls.setHeight(b[StartStopButton].height() + 600);
            break;
        case BoxShotClock:
            controls.setHeight(2700);
            controls.setWidth(2700);
            layBoxGrid(b);
            break;
        default:
            controls.setHeight(b[ClockButton].height() * 9 + 600);
            controls.setWidth(b[StartStopButton].width() + 300);
            break;
    }
}

// Opens the shot clock in the layout asked for, in the game window's bottom right corner with the
// display just above it, and starts it from the "After Shots" seconds.
void openShotClock(FrmPrefs& prefs, int layout, rt::ResumeNext& step) {
    step([] { frmShotClockControls->show(); });
    step([&] { frmShotClockControls->setTag(std::to_string(layout)); });
    step([&] { sizeShotClockControls(*frmShotClockControls, layout); });
    step([] {
        FrmShotClockControls& controls = *frmShotClockControls;
        controls.move(frmGames->left() + frmGames->width() - controls.width(),
                      frmGames->top() + frmGames->height() - controls.height());
    });
    step([] { possessionLabel().setToolTipText("Click to Start/Stop, Dbl to Reset"); });
    step([] { possessionLabel().setForeColor(Green); });
    step([] {
        FrmShotClockControls& controls = *frmShotClockControls;
        FrmShotClock& clock = *frmShotClock;
        clock.move(controls.left() + controls.width() - clock.width(), controls.top() - clock.height() - 100);
        clock.show();
    });
    step([&] { possessionLabel().setCaption(prefs.txtLiveSettings[ShotClockStartSetting].text()); });
    gameClock().ShotClockRunning = 1;
    step([] { possessionLabel().setTag(possessionLabel().caption()); });
    step([] { frmShotClockControls->cmdShotClock[StartStopButton].setBackColor(StartStopColor); });
}

// Opens the video review window and starts it playing; raises when the window cannot be loaded.
void playStream() {
    frmVideoLAN->show();
    forms::CommandButton& play = frmGames->cmdClock[3];
    play.setTag("Play");
    play.setCaption("Play");
    press(play);
    frmGames->lblTime.setTag("");
}

}  // namespace

void FrmPrefs::cmdScoreboard_Click(int index) {
    rt::ResumeNext step;
    switch (index) {
        case SmallBoard: openSubsBoard(step); break;
        case WideShotClock:
        case TallShotClock:
        case BoxShotClock: openShotClock(*this, index, step); break;
        case BigBoard:
            step([] { frmScoreboard2->show(); });
            step([] { press(frmScoreboard2->cmdClose); });
            break;
        case TwoPlayerBoard:
        case FivePlayerBoard: openStatboard(*this, index == TwoPlayerBoard, step); break;
        case GreenWidget:
            step([] { frmScoreWidget->show(); });
            step([] { press(frmScoreWidget->cmdSaveandExit[RestoreLast]); });
            break;
        case ObsScorebar: toggleScorebar(*this, step); break;
        default: break;
    }
}

void FrmPrefs::cmdPlay_Click() {
    try {
        if (isStreamLink(lblPartnerLink.caption())) {
            frmGames->mnuVideo[0].setCaption(lblPartnerLink.caption());
            playStream();
            return;
        }
        const std::string menuLink = frmGames->mnuVideo[0].caption();
        if (rt::ucase(rt::left(menuLink, 4)) != "HTTP") {
            forms::msgBox("You must enter a URL begining with http to use this streaming viewer.",
                          forms::vbOKOnly);
            // The link typed now is kept in all three places; the next Play opens it.
            lblPartnerLink_Click();
            return;
        }
        lblPartnerLink.setCaption(menuLink);
        if (rt::len(frmGames->txtNew[1].text()) < 7) frmGames->txtNew[1].setText(menuLink);
        playStream();
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        OfferVlcInstall(
            "You must install the free VLC 32 Bit Viewer to use this feature.  If VLC is already loaded, try "
            "reinstalling the application. If you are planning on using videos from YouTube, you may have to "
            "download the YouTube patch from our [Web Support/Updates] page after VLC is installed if videos "
            "are "
            "not displayed.");
    }
}

void FrmPrefs::lblPartnerLink_Click() {
    try {
        if (lblPartnerLink.caption() == RegisterCaption) {
            sys::openUrl(lblPartnerLink.tag());
            return;
        }
        std::string link =
            forms::inputBox("Enter URL to live video", "Live Video", frmGames->txtNew[1].text());
        NormalizeVideoLink(link);
        lblPartnerLink.setCaption(frmGames->txtNew[1].text());
    } catch (const rt::Error&) {
        rt::recordCurrentError();
    }
}

void FrmPrefs::cmdYouTube_Click() {
    rt::ResumeNext step;
    // Loading the upload window reads the account's site record, where the settings' defaults come from.
    step([] { frmWebPost.form(); });
    step([] { frmYouTube->show(); });
    step([] {
        FrmYouTube& settings = *frmYouTube;
        if (settings.left() != 0 || settings.top() != 0) return;
        settings.move(rt::clng(frmGames->width() / 2.0 + frmGames->left() - settings.width() / 2.0),
                      rt::clng(frmGames->height() / 2.0 + frmGames->top() - settings.height() / 2.0));
    });
}

void FrmPrefs::lblPassword_Click(int index) {
    if (index != InstructionsLabel) return;
    const std::string& page = lblPassword[InstructionsLabel].toolTipText();
    if (rt::len(page) > 7) sys::openUrl(page);
}
