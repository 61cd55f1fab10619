#include "shell/new_team.h"

#include "core/team_files.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/file_dialogs.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shell_state.h"
#include "team/frmteamsopen.h"
#include "team/team_open.h"

namespace {

constexpr const char* kOldDialog =
    ".  The old style dialogue box will be used.  Look for a fix for your operating system on the ZarvoStats "
    "support pages.";
constexpr const char* kBadName =
    "Name must be 8 characters max.  Commas or special characters are not allowed.  Please refer to your DOS "
    "manuals";

// Asks the system's save box; true with the chosen path, false on Cancel. Other errors raise.
bool askSystemDialog(FrmMainmenu& main, const std::string& startDir, std::string& path) {
    forms::CommonDialog& d = main.CMDialog1;
    d.setDialogTitle("Create a New Team File (do not rename files here)");
    d.setCancelError(true);
    d.setInitDir(startDir);
    d.setFlags(forms::cdlOFNHideReadOnly);
    d.setFilter("Team Files (*.tm)|*.tm");
    d.setFileName("");
    try {
        d.showSave();
    } catch (const rt::Error& e) {
        if (e.number() == rt::ErrCancel) return false;
        throw;
    }
    path = d.fileName();
    return true;
}

bool createRoster(const std::string& path) {
    return rt::ResumeNext()([&] { writeNewTeamFile(path, "", rt::Clock::today().year()); });
}

void restoreGameLength() {
    rt::ResumeNext step;
    for (forms::TextBox* box : {&frmTeamsOpen->txtInnings, &frmTeamsOpen->txtPeriods})
        step([&] {
            if (rt::val(box->tag()) > 0) box->setText(box->tag());
        });
}

}  // namespace

std::string newTeamFileName(const std::string& typed) {
    std::string name = rt::lcase(typed);
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return name + ".tm";
    if (dot + 3 == name.size() && name.compare(dot, 3, ".tm") == 0) return name;
    return "";
}

void FrmMainmenu::menuNew_Click() {
    TeamState& t = team();
    if (!menuOpenFile.enabled()) {
        forms::msgBox("You must close " + t.TeamFile + " first", forms::vbOKOnly);
        return;
    }
    bool ownDialog = false;
    // A cancel after a refused name still restores what was there before the command.
    const std::string keptFile = t.TeamFile;
    const std::string keptDir = t.DataDir;
    const auto restore = [&] {
        t.TeamFile = keptFile;
        t.DataDir = keptDir;
    };
    for (;;) {
        frmStatus->lblStatusLine.setCaption(
            "Creating a new team.  Enter a valid Windows filename. <Tab> to move around form");
        t.TeamFile.clear();
        t.DataDir = menuPath.caption();
        std::string startDir = files::currentDir();
        if (!t.DataDir.empty()) {
            const std::string mapped = files::mapPath(t.DataDir);
            if (rt::ResumeNext()([&] { files::chdir(mapped); })) startDir = files::withTrailingSlash(mapped);
        }
        const std::string remembered = files::currentDir();
        if (!ownDialog) {
            std::string path;
            try {
                if (!askSystemDialog(*this, startDir, path)) {
                    restore();
                    return;
                }
                if (path.empty()) return;
                rt::ResumeNext()([&] { files::chdir(remembered); });
                if (rt::trim(path).empty()) return;
                auto [folder, file] = files::splitAtLastSeparator(path);
                t.DataDir = folder;
                t.TeamFile = file;
            } catch (const rt::Error& e) {
                restore();
                forms::msgBox("ZarvoStats cannot display the 32 bit file dialogue box due to error# " +
                                  rt::cstr(e.number()) + kOldDialog,
                              forms::vbOKOnly);
                ownDialog = true;
            }
        }
        if (ownDialog) {
            ShowSaveDialog(t.TeamFile, t.DataDir, "*.tm", "Create New Team File", shell().DialogBackColor,
                           shell().DialogCancelled);
        }
        const std::string name = newTeamFileName(t.TeamFile);
        if (name.empty()) {
            forms::msgBox(kNewTeamBadDot, forms::vbOKOnly);
            continue;
        }
        t.TeamFile = name;
        if (ownDialog && shell().DialogCancelled == -1) {
            restore();
            return;
        }
        if (!t.DataDir.empty()) t.DataDir = files::withTrailingSlash(t.DataDir);
        const std::string path = t.DataDir + t.TeamFile;
        if (files::exists(path)) {
            if (forms::msgBox(path + " already exists \r\rOk to replace file ?", forms::vbOKCancel) ==
                forms::vbOK)
                forms::msgBox(
                    "Use the menu File <Delete Team> first, then you can create a new team with the same "
                    "name.",
                    forms::vbOKOnly);
            continue;
        }
        if (t.TeamFile != "*.tm" && !createRoster(path)) {
            forms::msgBox("Bad DOS file name " + t.TeamFile + "\r\r" + kBadName, forms::vbOKOnly);
            t.TeamFile = "*.tm";
            continue;
        }
        break;
    }
    t.PlayerCount = 2;
    OpenTeamFile(t.TeamFile, t.DataDir);
    restoreGameLength();
}
