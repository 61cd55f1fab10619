#include "team/team_delete.h"

#include "core/team_delete_files.h"
#include "core/team_state.h"
#include "platform/files/paths.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/text.h"
#include "shell/mainmenu.h"
#include "shell/progress.h"
#include "team/team_job.h"

namespace {

constexpr int16_t kPlacement = 1;

void endDelete() {
    ShowProgress(101, kPlacement, "");
    setStatusLine("Please make a selection using mouse or by pressing the <ALT> key");
    setMousePointer(kNormalPointer);
}

}  // namespace

void DeleteTeam(int16_t& flag, const std::string& fileName, std::string& folder) {
    if (gameHasUnsavedChanges()) return;
    if (!Mainmenu->menuOpenFile.enabled()) {
        forms::msgBox("You must close " + fileName + " first", forms::vbOKOnly);
        return endDelete();
    }
    folder = files::withTrailingSlash(folder);
    if (flag == -1) return endDelete();

    const std::string teamPath = folder + fileName;
    flag = static_cast<int16_t>(forms::msgBox("Are you sure you want to DELETE the team file " + kBreak2 +
                                                  teamPath + kBreak2 + " along with all the player's data ?",
                                              forms::vbOKCancel, "Confirm Delete"));
    if (flag == forms::vbCancel) return endDelete();

    setMousePointer(kBusyPointer);
    StatusWindowProgress progress(kPlacement);
    deleteTeamFiles(folder, fileName, team().RosterMax - 2, progress);
    endDelete();
}
