// The preferences window's buttons that act on the game in progress: they set the game window's
// controls and press its buttons, after the scorer's OK or Yes where they ask. Their steps go on
// after a failing one; the only messages are the questions and the completion notes.
#include "core/team_state.h"
#include "game/frmgames.h"
#include "game/game_load_state.h"
#include "game/game_window_link.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/color.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"
#include "shell/mainmenu.h"
#include "shell/message_window.h"
#include "shell/prefs_game_reset.h"
#include "team/frmopponentsopen.h"
#include "video/video_launcher.h"
#include "video/video_state.h"

#include <cstdint>
#include <string>

namespace {

enum LiveButton {
    ResetGameButton = 0,
    ClearFoulsButton = 1,
    ClearEventsButton = 2,
    EndGameButton = 3,
    CloseButton = 4,
    ResetTimeoutsButton = 5,
    ZeroScoreButton = 6,
    SyncScoresButton = 7,
};

constexpr int FullTimeoutsSetting = 2;
constexpr int PartialTimeoutsSetting = 3;
constexpr int HomeScoreSetting = 31;
constexpr int VisitorScoreSetting = 32;
constexpr int NoClockResetSetting = 64;
constexpr int MaxPlayers = 5;

const char* const ClearEventsQuestion =
    "OK to delete the event logs for this game but leave all the players in the game where they are ? \r\r"
    "This action will not delete the game stats\r\r"
    "Note: To delete the game stats remove all the players from the game \r"
    "by right clicking in the player list and selecting REMOVE ALL PLAYERS";

// A question that fails to show counts as a No: nothing is changed then.
bool confirmed(const std::string& prompt, int buttons, const std::string& title) {
    const int goOn = buttons == forms::vbYesNo ? forms::vbYes : forms::vbOK;
    return rt::testOr(false, [&] { return forms::msgBox(prompt, buttons, title) == goOn; });
}

void clearFouls(FrmGames& g) {
    if (!confirmed("OK to clear all Fouls and Bonus?", forms::vbOKCancel, "Clear Fouls")) return;
    rt::ResumeNext step;
    step([&] { g.lblBonusText[0].setCaption(""); });
    step([&] { g.lblBonusText[1].setCaption(""); });
    // The game window's foul rule sets the bonus marks again from the zeroed fouls.
    step([&] { g.Label14[0].setCaption("0"); });
    step([&] { g.Label14[1].setCaption("0"); });
}

void clearEvents(FrmGames& g) {
    if (!confirmed(ClearEventsQuestion, forms::vbOKCancel, "Delete Game Events Log")) return;
    rt::ResumeNext step;
    step([&] { cutToHeadingRow(g.GridEvents[0]); });
    step([&] { g.lstEvents.clear(); });
    step([] { forms::msgBox("Complete"); });
}

// The game window's own End Game command stops a running clock first.
void endGame() {
    if (!confirmed("Do you want to end the game and finalize playing time and stats?", forms::vbYesNo,
                   "End Game"))
        return;
    rt::ResumeNext()([] { SendGameCommandAndClear(EndGameCommand); });
}

// A team's timeouts left: the full ones must be a number, the partial ones count by their
// leading number.
std::string timeoutsLeft(const forms::Label& full, const forms::Label& partial) {
    return rt::cstr(rt::toNumber(full.caption()) + rt::val(partial.caption()));
}

void resetTimeouts(FrmPrefs& prefs, FrmGames& g) {
    if (!confirmed("OK to Reset Scoreboard Timeouts?", forms::vbOKCancel, "Reset Timeouts")) return;
    rt::ResumeNext step;
    step([&] { g.Label14[5].setCaption(prefs.txtLiveSettings[FullTimeoutsSetting].text()); });
    step([&] { g.Label14[7].setCaption(prefs.txtLiveSettings[FullTimeoutsSetting].text()); });
    step([&] { g.Label14[6].setCaption(prefs.txtLiveSettings[PartialTimeoutsSetting].text()); });
    step([&] { g.Label14[8].setCaption(prefs.txtLiveSettings[PartialTimeoutsSetting].text()); });
    step([&] { g.Label14[3].setCaption(timeoutsLeft(g.Label14[7], g.Label14[8])); });
    step([&] { g.Label14[2].setCaption(timeoutsLeft(g.Label14[5], g.Label14[6])); });
}

void zeroScore(FrmGames& g) {
    if (!confirmed("OK to Reset Scoreboard Scores for Intersquad Scrimmages?", forms::vbOKCancel,
                   "Reset Score Only"))
        return;
    rt::ResumeNext step;
    step([&] { g.lblScoreboard[0].setCaption("0"); });
    step([&] { g.lblScoreboard[1].setCaption("0"); });
    step([&] { g.lblRunsScored.setCaption("0"); });
    step([&] { g.txtRunsGiven[0].setText("0"); });
}

// Pending player lines are saved first; then the game save, with both sides marked, compares the
// players' points with the scoreboard and offers to correct it ("Manual" is off).
void syncScores(FrmPrefs& prefs, FrmGames& g) {
    if (!confirmed("OK to Compile Player Stats and Recalculate the Scoreboard Scores based on Player Points?",
                   forms::vbOKCancel, "Check Scoreboard Scores"))
        return;
    rt::ResumeNext step;
    GameLoadState& marks = gameLoad();
    step([&] { prefs.chkScoreadjust.setValue(forms::vbUnchecked); });
    if (marks.PlayerStatsChanged == "Y") step([&] { g.cmdSaveGame.setValue(true); });
    if (marks.OppPlayerStatsChanged == "Y") step([&] { g.cmdSaveGame.setValue(true); });
    step([&] { g.cmdSaveGame.setCaption("&Save Game"); });
    marks.GameChanged = "Y";
    marks.OppGameChanged = "Y";
    step([&] { g.cmdSaveGame.setValue(true); });
}

}  // namespace

void FrmPrefs::cmdLive_Click(int index) {
    switch (index) {
        case ResetGameButton:
            if (confirmed("OK to clear all active players from the game, clear the event logs, reset the "
                          "scoreboard and start the game over ?",
                          forms::vbOKCancel, "Delete Game Events Log"))
                resetGameInProgress(*this);
            break;
        case ClearFoulsButton: clearFouls(*frmGames); break;
        case ClearEventsButton: clearEvents(*frmGames); break;
        case EndGameButton: endGame(); break;
        case CloseButton: {
            // Hidden, not unloaded: the settings stay in force.
            rt::ResumeNext step;
            step([&] { hide(); });
            step([&] { pctKeybrd.setVisible(false); });
            break;
        }
        case ResetTimeoutsButton: resetTimeouts(*this, *frmGames); break;
        case ZeroScoreButton: zeroScore(*frmGames); break;
        case SyncScoresButton: syncScores(*this, *frmGames); break;
        default: break;
    }
}

void FrmPrefs::cmdScores_Click() {
    const std::string home = txtLiveSettings[HomeScoreSetting].text();
    const std::string visitor = txtLiveSettings[VisitorScoreSetting].text();
    if (!confirmed("OK to set the Scoreboard to \r\r" + home + " to " + visitor, forms::vbYesNo,
                   "Change Score"))
        return;
    rt::ResumeNext step;
    FrmGames& g = *frmGames;
    step([&] { g.lblScoreboard[0].setCaption(home); });
    step([&] { g.lblRunsScored.setCaption(home); });
    step([&] { g.lblScoreboard[1].setCaption(visitor); });
    step([&] { g.txtRunsGiven[0].setText(visitor); });
    // The scroll bars mark the button while a score waits to be set.
    step([&] { cmdScores.setBackColor(rt::syscolor::ButtonFace); });
    // The score set by hand stays; the players' points no longer override it.
    step([&] { chkScoreadjust.setValue(forms::vbChecked); });
}

// During live scoring, as many court positions per team as "# Players in game" says.
void FrmPrefs::cmdPlayers_Click() {
    rt::ResumeNext step;
    step([&] {
        FrmGames& g = *frmGames;
        const double players = rt::val(cmbPlayers.text());
        if (!g.GameMode3D3[0].value() || players < 0 || players > MaxPlayers) return;
        for (int p = 1; p <= MaxPlayers; ++p) {
            step([&] { g.lblHome[p].setVisible(false); });
            step([&] { g.lblVisitor[p].setVisible(false); });
        }
        const int shown = rt::cint(players);
        for (int p = 1; p <= shown; ++p) {
            step([&] { g.lblHome[p].setVisible(true); });
            step([&] { g.lblVisitor[p].setVisible(true); });
        }
    });
    step([&] { chkPlayerStats_Click(0); });
}

// The plays with the numbers that select them from a wireless keypad; item 0 is "+ Add Plays".
void FrmPrefs::cmdPlayList_Click() {
    rt::ResumeNext step;
    std::string text;
    step([&] {
        const forms::ListBox& plays = frmGames->lstPlays;
        for (int i = 1; i < plays.listCount(); ++i)
            text += "\r" + std::string(i < 10 ? "  " : "") + rt::str(i) + ": " + plays.list(i);
    });
    step([&] { ShowMessageWindow(text, 0, "Numbered Play List"); });
}

void FrmPrefs::cmdClearPlay_Click(int index) {
    if (index == 1) {
        lblPartnerLink.Click();
        return;
    }
    if (index != 0) return;
    if (!confirmed(
            "OK to clear streaming video from this game?\r\rNote: Local videos can be used when cleared",
            forms::vbYesNo, "Clear Video"))
        return;
    rt::ResumeNext step;
    step([] { frmGames->mnuVideo[0].setCaption(""); });
    step([&] { lblPartnerLink.setCaption(NoStreamLink); });
    step([] { frmGames->txtNew[1].setText(""); });
}

// The game window's reset, made to take place even while "No Clock Reset at Half" is on; the
// scorer is then offered to turn the option off.
void FrmPrefs::cmdClock_Click(int index) {
    if (index != 0) return;
    forms::CheckBox& noReset = chkLiveSettings[NoClockResetSetting];
    if (noReset.value() == forms::vbUnchecked) {
        frmGames->cmdClock[2].setValue(true);
        return;
    }
    noReset.setValue(forms::vbUnchecked);
    frmGames->cmdClock[2].setValue(true);
    noReset.setValue(forms::vbChecked);
    if (forms::msgBox(
            "You have the option set to NOT RESET CLOCK AT THE HALF\r\rDo you want to turn this option off?",
            forms::vbYesNo, "Clock Set to Not Reset at half") != forms::vbYes)
        return;
    frmGames->lblTime.setCaption("8:00");
    noReset.setValue(forms::vbUnchecked);
}

void FrmPrefs::cmdImport_Click() {
    rt::ResumeNext step;
    step([] { frmOpponentsOpen->cmdImport.setValue(true); });
}

namespace {

constexpr int VideoDelaySetting = 14;
constexpr int LiveOutputFolderSetting = 26;

const char* const JumpBallPrompt =
    "Enter the video time of the jump ball to set delay factor.\r\rFormat is hh:mm:ss\r\r"
    "Note: For this to set the correct timing of the clips, you must have pressed [Start] to start the "
    "clock at the first touch of the jump ball. Then look at your video and get the video location time "
    "then the ball is first touched.";

// A video time typed as hh:mm:ss, mm:ss or ss, told apart by its length, in whole seconds; a
// time beyond a 16-bit count of seconds gives 0.
int16_t videoTimeSeconds(const std::string& answer) {
    double hours = 0, minutes = 0, seconds = 0;
    const int length = rt::len(answer);
    const int first = rt::instr(answer, ":");
    if (length > 6) {
        if (first > 0) {
            const int second = rt::instr(first + 1, answer, ":");
            hours = rt::val(rt::left(answer, first - 1));
            if (second > 0) {
                minutes = rt::val(rt::mid(answer, first + 1, second - first - 1));
                seconds = rt::val(rt::mid(answer, second + 1));
            } else {
                seconds = rt::val(rt::mid(answer, first + 1));
            }
        }
    } else if (length >= 3) {
        if (first > 0) {
            minutes = rt::val(rt::left(answer, first - 1));
            seconds = rt::val(rt::mid(answer, first + 1));
        }
    } else {
        seconds = rt::val(answer);
    }
    int16_t delay = 0;
    rt::ResumeNext step;
    step([&] { delay = rt::cint(hours * 3600 + minutes * 60 + seconds); });
    return delay;
}

}  // namespace

// The video delay is the video's time at the jump ball, when the scorer started the clock.
void FrmPrefs::cmdSync_Click() {
    rt::ResumeNext step;
    std::string answer;
    step([&] { answer = forms::inputBox(JumpBallPrompt, "Set Jump Ball", ""); });
    if (answer.empty()) return;
    const int16_t delay = videoTimeSeconds(answer);
    forms::TextBox& box = txtLiveSettings[VideoDelaySetting];
    const std::string current = box.text();
    const std::string question =
        rt::val(current) > 0
            ? "OK to replace the current delay of " + current + " with " + rt::str(delay) + "?"
            : "OK to set the current delay to " + rt::str(delay) + "?";
    if (!confirmed(question, forms::vbOKCancel, "Set Delay")) return;
    step([&] { box.setText(rt::cstr(delay)); });
}

// The live output folder is chosen by picking, or typing, any file name in it; the file itself
// is neither read nor written. The program's current folder is left as it was.
void FrmPrefs::cmdOpen_Click() {
    rt::ResumeNext step;
    const std::string current = files::currentDir();
    const auto restoreCurrent = [&] { step([&] { files::chdir(current); }); };
    std::string start = txtLiveSettings[LiveOutputFolderSetting].text();
    if (start.empty()) start = videoState().VideoFolder;
    if (start.empty()) start = team().DataDir;
    const std::string startFolder = files::splitAtLastSeparator(start).first;
    if (!step([&] { files::chdir(startFolder); })) step([] { files::chdir(team().DataDir + "xml\\"); });
    forms::CommonDialog& dialog = Mainmenu->CMDialog1;
    const bool chosen = step([&] {
        dialog.setDialogTitle("Select XML File Location");
        dialog.setCancelError(true);
        dialog.setFlags(forms::cdlOFNHideReadOnly);
        dialog.setFilter("");
        dialog.setFilterIndex(0);
        dialog.setInitDir(startFolder);
        dialog.setFileName(" ");
        dialog.showOpen();
    });
    restoreCurrent();
    if (!chosen) return;
    const auto [folder, file] = files::splitAtLastSeparator(dialog.fileName());
    std::string& videoFolder = videoState().VideoFolder;
    videoFolder = files::withTrailingSlash(folder);
    if (file.empty()) return;
    step([&] { txtLiveSettings[LiveOutputFolderSetting].setText(videoFolder); });
    restoreCurrent();
}
