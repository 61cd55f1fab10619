#include "team/team_rename.h"

#include "core/team_files.h"
#include "core/team_folder.h"
#include "core/team_move.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/names.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/mainmenu.h"
#include "shell/progress.h"
#include "team/team_job.h"

namespace {

constexpr int16_t kPlacement = 1;
void endRename() {
    setMousePointer(kNormalPointer);
    ShowProgress(101, kPlacement, "");
}

}  // namespace

std::string replaceTeamQuestion(const std::string& rosterPath) {
    return rosterPath + "  currently exists and will be overwritten " + kBreak2 + "Ok to replace team ?";
}

TeamRenameResult renameTeamFiles(const std::string& folder, const std::string& oldBase,
                                 const std::string& newBase, bool replace, int lineCount) {
    StatusWindowProgress progress(kPlacement);
    const TeamRenameResult result =
        moveTeamFiles(folder, oldBase, newBase, replace, lineCount, team().RosterMax - 2, progress);
    if (result.failed) {
        forms::msgBox(kRenameProblem, forms::vbOKOnly);
    } else if (!result.cancelled) {
        forms::msgBox("Rename Complete!", forms::vbInformation);
        setStatusLine("Rename Complete");
    }
    return result;
}

void followRenamedTeam(const TeamRenameResult& done, const std::string& folder, const std::string& newBase) {
    TeamState& t = team();
    if (done.gameList) t.GameFile = newBase + ".gam";
    if (!done.roster) return;
    t.TeamFile = newBase + ".tm";
    t.RecentTeam1 = pathIn(folder, t.TeamFile);
    t.TeamBase = newBase;
    Mainmenu->setCaption(mainmenuTeamCaption(t.RecentTeam1));
}

void RenameTeam() {
    TeamState& t = team();
    const std::string folder = t.DataDir;
    std::string newBase;
    bool replace = false;
    while (true) {
        const std::string answer =
            forms::inputBox("Enter a New Filename" + kBreak2, "Rename " + t.TeamFile, t.TeamFile);
        if (answer.empty() || answer == t.TeamFile) return endRename();
        newBase = renameTargetBase(answer);
        if (newBase.empty()) {
            forms::msgBox(kInvalidTeamFileName, forms::vbOKOnly);
            continue;
        }
        setMousePointer(kBusyPointer);
        const std::string target = pathIn(folder, newBase + ".tm");
        if (!files::exists(target)) break;
        if (forms::msgBox(replaceTeamQuestion(target), forms::vbOKCancel) == forms::vbOK) {
            replace = true;
            break;
        }
    }

    ShowProgress(5, kPlacement, "Renaming " + t.TeamFile + " to " + pathIn(folder, newBase + ".tm"));
    int lineCount = 0;
    try {
        lineCount = countLines(pathIn(folder, t.TeamFile));
    } catch (const rt::Error&) {
        forms::msgBox(kRenameProblem, forms::vbOKOnly);
        return endRename();
    }

    const TeamRenameResult done =
        renameTeamFiles(folder, teamBaseOf(t.TeamFile), newBase, replace, lineCount);
    if (!done.cancelled) followRenamedTeam(done, folder, newBase);
    endRename();
}
