// The main window's File-menu team commands: backup and restore, close, delete, and the About
// entry and Window list. The work is done by the team routines of team/.
#include "shell/team_commands.h"

#include "core/team_folder.h"
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/text.h"
#include "shell/file_dialogs.h"
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "shell/progress.h"
#include "shell/recent_teams.h"
#include "shell/shell_state.h"
#include "team/archive.h"
#include "team/frmteamsopen.h"
#include "team/team_backup.h"
#include "team/team_delete.h"
#include "team/team_job.h"
#include "team/team_rename.h"

namespace {

constexpr int kCancelled = 32755;
constexpr int16_t kPlacement = 1;

// A chosen file's team: its name up to the first "." when something stands before it.
std::string teamNameOf(const std::string& fileName) {
    const int dot = rt::instr(fileName, ".");
    return dot >= 2 ? rt::left(fileName, dot - 1) : std::string();
}

bool isOpenTeam(const std::string& folder, const std::string& teamName) {
    const TeamState& t = team();
    return !Mainmenu->menuOpenFile.enabled() && rt::lcase(teamNameOf(t.TeamFile)) == rt::lcase(teamName) &&
           sameFolder(folder, t.DataDir);
}

}  // namespace

SplitPath splitChosenPath(const std::string& path) {
    auto [folder, name] = files::splitAtLastSeparator(path);
    return {folder, name};
}

std::string windowListTarget(int index) {
    switch (index) {
        case 1: return "frmTeamsOpen";
        case 2: return "frmGames";
        case 3: return "frmListbox";
        case 4: return "frmCalc";
        default: return "";
    }
}

void mainmenuTeamClosed() {
    FrmMainmenu& m = Mainmenu.get();
    m.menuOpenFile.setEnabled(true);
    m.menuClose.setEnabled(false);
    m.mnuRename.setEnabled(false);
    m.mnuCloud.setEnabled(false);
    m.menuDelete.setEnabled(true);
    m.menuBackupA[3].setEnabled(true);
    m.menuChangeWindow[1].setVisible(false);
    for (int i = 1; i <= 3; ++i)
        m.GroupPushForm[i].setVisible(false);
    m.GroupPush3D1[0].setEnabled(true);
    m.GroupPush3D1[1].setEnabled(false);
    m.lblTabs[1].setCaption("TEAMS");
    m.lblTabs[2].setCaption("LAST TEAM");
    m.lblTabs[1].setForeColor(kTabHoverColor);
    for (int i = 5; i <= 7; ++i)
        m.lblTabs[i].setVisible(false);
    m.setCaption("ZarvoStats");
}

void FrmMainmenu::menuBackupA_Click(int index) {
    // Floppy drives A: and B: have no counterpart here; their entries stay hidden.
    if (index == 2 || index == 3) {
        int16_t mode = static_cast<int16_t>(index);
        BackupTeam(mode);
    }
}

void FrmMainmenu::menuClose_Click() {
    frmGames.unload();
    frmTeamsOpen.unload();
    // A window that refused to close keeps its team open, and the toolbar says so.
    if (frmTeamsOpen.isLoaded() || frmGames.isLoaded()) return;
    mainmenuTeamClosed();
}

void mainmenuTeamWindowLoaded() {
    FrmMainmenu& m = Mainmenu.get();
    m.lblTabs[1].setCaption("ROSTER");
    m.lblTabs[2].setCaption("LINEUPS");
    m.lblTabs[1].setTag("1");
    m.lblTabs[1].setForeColor(kTabSelectedColor);
    for (int i = 2; i <= 6; ++i)
        m.lblTabs[i].setVisible(true);
    m.GroupPushForm[1].setVisible(true);
    m.GroupPush3D1[1].setVisible(true);
    for (int i = 0; i <= 3; ++i) {
        m.GroupEdit3D1[i].setVisible(true);
        m.GroupEdit3D1[i].setEnabled(true);
    }
    m.imgPrinterArrow.setVisible(true);
}

// The whole team is renamed, not only its roster, so the team stays one set of files; the new
// name must be a plain team file name and an existing team is replaced only after asking.
void FrmMainmenu::menuCopy_Click() {
    TeamState& t = team();
    int16_t& cancelled = shell().DialogCancelled;
    setStatusLine("Select Team File to Rename");
    std::string fileName;
    std::string pattern = "*.TM";
    ShowOpenDialog(fileName, t.BrowseDir, pattern, "Select Team or File to Rename", 0, cancelled);
    if (cancelled == -1) return;
    const std::string teamName = teamNameOf(fileName);
    if (teamName.empty()) return;
    const std::string answer = forms::inputBox("Enter a new team name to rename " + teamName);
    if (answer.empty()) return;
    const std::string newBase = renameTargetBase(answer);
    if (newBase.empty()) {
        forms::msgBox(kInvalidTeamFileName, forms::vbOKOnly);
        return;
    }
    if (newBase == teamName) return;
    const std::string folder = t.BrowseDir;
    const std::string target = pathIn(folder, newBase + ".tm");
    bool replace = false;
    if (files::exists(target)) {
        if (forms::msgBox(replaceTeamQuestion(target), forms::vbOKCancel) != forms::vbOK) return;
        replace = true;
    }

    rt::ResumeNext step;
    step([&] { ShowProgress(0, kPlacement, "Renaming " + teamName); });
    const std::string roster = pathIn(folder, teamName + ".tm");
    step([&] { ShowProgress(5, kPlacement, "Renaming" + roster); });
    int lineCount = 0;
    step([&] { lineCount = countLines(roster); });
    const bool openTeam = isOpenTeam(folder, teamName);
    TeamRenameResult done;
    step([&] { done = renameTeamFiles(folder, teamName, newBase, replace, lineCount); });
    if (openTeam && !done.cancelled) step([&] { followRenamedTeam(done, t.DataDir, newBase); });
    if (done.roster) step([&] { followRenamedRoster(roster, pathIn(folder, newBase + ".tm")); });
    setMousePointer(kNormalPointer);
    step([] { ShowProgress(101, kPlacement, ""); });
}

void FrmMainmenu::menuDelete_Click() {
    menuClose_Click();
    if (gameHasUnsavedChanges()) return;
    TeamState& t = team();
    setStatusLine("Select Files to Remove");
    t.TeamFile.clear();
    std::string chosen;
    try {
        CMDialog1.setDialogTitle("Select Team Files to Delete");
        CMDialog1.setCancelError(true);
        CMDialog1.setFlags(forms::cdlOFNHideReadOnly);
        CMDialog1.setFilterIndex(0);
        CMDialog1.setFilter("Team Files (*.tm)|*.tm");
        CMDialog1.setInitDir(t.DataDir);
        CMDialog1.setFileName("");
        CMDialog1.showOpen();
        chosen = CMDialog1.fileName();
    } catch (const rt::Error& e) {
        if (e.number() == kCancelled) return;
        throw;
    }
    if (chosen.empty()) return;
    const SplitPath split = splitChosenPath(chosen);
    t.BrowseDir = split.folder;
    std::string fileName = split.name;
    const int answer =
        forms::msgBox("Would you like to make an archive file of team " + fileName + " before you delete it?",
                      forms::vbYesNoCancel, "Archive before Delete?");
    if (answer == forms::vbCancel) return;
    if (answer == forms::vbYes) {
        setStatusLine("Archiving Team: Please Wait...");
        menuBackupA[2].setTag(t.BrowseDir);
        std::string archived = fileName;
        ArchiveTeam(archived, t.BrowseDir);
        // Without a complete archive the team must not be deleted.
        if (archived.empty()) return;
    }
    // The user chose a file: an earlier cancelled dialog must not stop the confirmation.
    int16_t flag = 0;
    DeleteTeam(flag, fileName, t.BrowseDir);
}

void FrmMainmenu::menuAbout_Click() {
    int16_t mode = 0;
    ShowAbout(mode);
}

void FrmMainmenu::menuChangeWindow_Click(int index) {
    const std::string name = windowListTarget(index);
    if (name.empty()) return;
    forms::Form* w = forms::formNamed(name);
    if (!w) return;
    w->setWindowState(index == 3 ? forms::vbMaximized : forms::vbNormal);
    w->setFocus();
}
