// The Open Team command of the main window: closes the open team, then opens a team file, an
// archive or a roster backup chosen in the system's open box.
#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/report_error.h"
#include "shell/shell_state.h"
#include "team/team_job.h"
#include "team/team_open.h"

void FrmMainmenu::menuOpenFile_Click() {
    TeamState& t = team();
    menuClose_Click();
    if (t.TeamChanged == "Y") {
        shell().DialogCancelled = 1;
        return;
    }
    if (gameHasUnsavedChanges()) return;
    frmStatus->lblStatusLine.setCaption("Select an existing file to edit. Use <Tab> to move around form");
    t.TeamFile.clear();
    const std::string remembered = files::currentDir();
    std::string startDir = remembered;
    if (!t.DataDir.empty() && rt::ResumeNext()([&] { files::chdir(t.DataDir); })) startDir = t.DataDir;
    const auto back = [&] { rt::ResumeNext()([&] { files::chdir(remembered); }); };
    try {
        forms::CommonDialog& d = CMDialog1;
        d.setDialogTitle("Open an Existing Team File or Archive (do not rename files here)");
        d.setCancelError(true);
        d.setInitDir(startDir);
        d.setFlags(forms::cdlOFNHideReadOnly);
        d.setFilterIndex(0);
        d.setFilter("Team Files (*.tm)|*.tm|Archive (*.ar)|*.ar|Backup (*.bak)|*.bak");
        d.setFileName("");
        d.showOpen();
        if (d.fileName().empty()) return;
        back();
        auto [folder, file] = files::splitAtLastSeparator(d.fileName());
        t.DataDir = folder;
        t.TeamFile = file;
        OpenTeamFile(t.TeamFile, t.DataDir);
    } catch (const rt::Error& e) {
        back();
        if (e.number() == rt::ErrCancel) return;
        int16_t number = static_cast<int16_t>(e.number());
        if (number > 0) ReportError(number);
    }
}
