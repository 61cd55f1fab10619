#include "shell/program_exit.h"

#include "core/stat_state.h"
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/files/folders.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/sys/launcher.h"
#include "reports/frmsorttype.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/report_error.h"
#include "shell/shell_state.h"
#include "shell/update_offer.h"
#include "team/frmteamsopen.h"
#include "team/team_save.h"

namespace {

constexpr const char* kSaveQuestionTitle = " Save Team Changes First ";

std::string saveQuestionText(const std::string& teamFile) {
    return "The team " + teamFile + " has changes that are not saved.\r\rSave them before you exit?";
}

bool rosterUnsaved() {
    const TeamState& t = team();
    return t.TeamChanged == "Y" || (frmTeamsOpen.isLoaded() && t.PlayerRecordChanged == "Y");
}

// Saves the player in the editor and the roster; false when something is still unsaved.
bool saveRoster() {
    TeamState& t = team();
    if (frmTeamsOpen.isLoaded() && t.PlayerRecordChanged == "Y") frmTeamsOpen->cmdSavePlayer_Click();
    if (t.TeamChanged == "Y") SaveTeamFile();
    return !rosterUnsaved();
}

}  // namespace

bool settleRosterChanges() {
    if (!rosterUnsaved()) return true;
    const int answer = forms::msgBox(saveQuestionText(team().TeamFile),
                                     forms::vbYesNoCancel | forms::vbQuestion, kSaveQuestionTitle);
    bool goOn = true;
    if (answer == forms::vbYes) {
        rt::ResumeNext()([&] { goOn = saveRoster(); });
        if (!rosterUnsaved()) goOn = true;
    } else if (answer == forms::vbNo) {
        team().TeamChanged = "";
        team().PlayerRecordChanged = "n";
    } else {
        goOn = false;
    }
    if (!goOn) rt::ResumeNext()([] { Mainmenu->show(); });
    return goOn;
}

namespace {

void endStartedPrograms() {
    ShellState& sh = shell();
    if ((sh.EncoderRunning == "64" || sh.EncoderRunning == "1") && sys::endProcess(sh.EncoderPid)) {
        sh.EncoderRunning.clear();
        sh.EncoderPid = 0;
    }
    if (sh.UploaderStarted == "1" && sys::endProcess(sh.UploaderPid)) sh.UploaderPid = 0;
}

void unloadByName(const char* name) {
    if (forms::FormRefBase* ref = forms::findFormRef(name)) ref->unload();
}

}  // namespace

bool ExitProgram() {
    if (!settleRosterChanges()) return false;
    endStartedPrograms();
    rt::ResumeNext()([] { files::chdir(stats().ProgramDir); });
    try {
        frmGames.unload();
        frmTeamsOpen.unload();
        frmStatus->lblStatusLine.setCaption("Saving Defaults ..");
        writeDefaultsFile(stats().ProgramDir + kDefaultsFileName, currentDefaults());
        unloadByName("frmListbox");
        frmSorttype.unload();
        frmStatus.unload();
    } catch (const rt::Error& e) {
        int16_t number = static_cast<int16_t>(e.number());
        ReportError(number);
        return false;
    }
    OfferUpdate();
    forms::endProgram();
    return true;
}

void FrmMainmenu::menuExit_Click() { ExitProgram(); }

DefaultsValues currentDefaults() {
    const ShellState& sh = shell();
    const TeamState& t = team();
    FrmMainmenu& m = Mainmenu.get();
    FrmStatus& s = frmStatus.get();
    DefaultsValues v;
    v.textColor = sh.DialogTextColor;
    v.backColor = sh.DialogBackColor;
    v.headerColor = sh.FormHeaderColor;
    v.top = m.top();
    v.left = m.left();
    v.height = m.height();
    v.width = m.width();
    v.recentTeam1 = t.RecentTeam1;
    v.recentTeam2 = t.RecentTeam2;
    v.soundCaption = m.menuSound.caption();
    v.archiveFolder = m.menuBackupA.exists(2) ? m.menuBackupA[2].tag() : std::string();
    v.playbookName = sh.PlaybookName;
    v.startupPath = m.menuPath.caption();
    v.statCheck = s.lblStatCheck.caption();
    v.savePlayer = s.lblSavePlayer.caption();
    // Lines 16 to 18 carry what the start-up reads back from them.
    v.hoverHelp = m.Help3D1.value() ? "-1" : "0";
    v.gameMode = s.lblGameMode.caption();
    v.showNumber = s.lblShowNumber.caption();
    v.driveUserId = sh.DriveUserId;
    v.driveShowAll = sh.DriveShowAll;
    v.autoWebPost = sh.AutoWebPost;
    return v;
}
