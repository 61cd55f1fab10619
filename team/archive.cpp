#include "team/archive.h"

#include "core/team_archive.h"
#include "core/team_folder.h"
#include "core/team_state.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/mainmenu.h"
#include "shell/progress.h"
#include "shell/report_error.h"
#include "team/frmteamsopen.h"
#include "team/team_job.h"

namespace {

constexpr int16_t kPlacement = 1;
constexpr int16_t kHide = 101;

bool teamWindowArchiving() {
    // Read only when the team window is open: touching it would load it and empty the roster.
    const FrmTeamsOpen* window = frmTeamsOpen.loaded();
    return window != nullptr && window->cmdZarvoDrive.tag() == "Archive";
}

std::string completionText(const std::string& archivePath) {
    return "Archive Complete!" + kBreak2 + "File:  " + archivePath + " was created successfully" + kBreak2 +
           "To unarchive and open this team file choose File>Open Team and choose Archive from the "
           "file types box.  Remember that when you open an Archive file the original file names will "
           "be restored.  That means that if you have an existing team with the same file name the "
           "Archive file will overwrite them.  You will be prompted before it overwrites but make "
           "sure you never open an old archive and wipe out your new data.";
}

}  // namespace

void ArchiveTeam(std::string& fileName, const std::string& folderIn) {
    const std::string folder = withoutTrailingSeparator(folderIn);
    const int dot = rt::instr(fileName, ".");
    if (dot <= 1) {
        forms::msgBox("Invalid file type selected", forms::vbOKOnly);
        return;
    }
    const std::string base = rt::left(fileName, dot - 1);
    ShowProgress(0, kPlacement, base);
    StatusWindowProgress progress(kPlacement);
    bool complete = false;
    try {
        const ArchivePacked packed = packTeamArchive(folder, base, team().RosterMax - 2, progress);
        if (packed == ArchivePacked::NoRoster) {
            forms::msgBox("No Team Data Found", forms::vbOKOnly);
            ShowProgress(kHide, kPlacement, "");
            fileName.clear();
            return;
        }
        complete = packed == ArchivePacked::Complete;
    } catch (const rt::Error& error) {
        int16_t number = static_cast<int16_t>(error.number());
        ReportError(number);
    }

    if (complete) {
        ShowProgress(100, kPlacement, " complete");
        if (Mainmenu->GroupPush3D1[1].enabled() && !teamWindowArchiving()) {
            forms::msgBox(completionText(pathIn(folder, base + ".ar")), forms::vbInformation);
        }
        setStatusLine(" Complete");
    } else {
        // A cancelled or failed archive is incomplete: callers must not take it for a backup.
        fileName.clear();
    }
    ShowProgress(kHide, kPlacement, "");
}
