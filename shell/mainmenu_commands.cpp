// The main window's team and window commands: recent teams, rename or move, archive, the
// start-up folder, the clipboard entries, the stat viewer and planner entries and the support
// notice. Windows that come later are called by name and their entries stay hidden till then.
#include "core/team_folder.h"
#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui_driver.h"
#include "platform/sys/settings_store.h"
#include "shell/mainmenu.h"
#include "shell/recent_teams.h"
#include "shell/report_error.h"
#include "shell/team_commands.h"
#include "team/archive.h"
#include "team/team_job.h"
#include "team/team_open.h"
#include "team/team_rename.h"

namespace {

constexpr int kCancelled = 32755;

bool teamIsOpen() { return !Mainmenu->menuOpenFile.enabled(); }

std::string archiveIntro() {
    return "This command will create a single file which combines all the individual files from your entire "
           "ZarvoStats team database.  This format is great for emailing or FTPing team databases over the "
           "internet.  The original team datafiles will not be deleted.\r\rThe difference between Archive "
           "Team "
           "and Backup Team is that Backup Team will produce many files to duplicate the team database in a "
           "form "
           "that can be directly opened and edited by ZarvoStats.  Backup Team is the preferred method for "
           "moving "
           "databases from one machine to another via floppy disks.  Archive team will produce only one file "
           "and "
           "will not include the field, weather, game types and opponent databases (which are not required "
           "to "
           "view data).  To open the archive file the recipient must have ZarvoStats 6.0 or higher for "
           "ridaziball.";
}

std::string supportSetting(const char* key, const char* fallback) {
    return sys::getSetting("KVLR6", "Support", key, fallback);
}

}  // namespace

std::string technicalSupportText() {
    return "For technical information and updates visit our support web site:\r" +
           supportSetting("SupportSite", "https://www.zarvostats.com/support") + "\r\r" +
           "Telephone support: " + supportSetting("SupportPhone", "(555) 010-4477") +
           "\rWe will accept calls up to 6:00 pm Eastern Standard Time\rMonday thru Friday\r\r" +
           "E-mail: " + supportSetting("SupportMail", "support@zarvostats.com") + "\r\r" +
           "Technical support area on the web:\r" +
           supportSetting("SupportArea", "https://www.zarvostats.com/support/technical");
}

void FrmMainmenu::openRecentTeam(const std::string& recent) {
    TeamState& t = team();
    if (teamIsOpen()) {
        forms::msgBox("You must close " + t.TeamFile + " first");
        return;
    }
    if (recent.empty()) return;
    t.TeamFile = recent;
    std::string folder;
    OpenTeamFile(t.TeamFile, folder);
}

void FrmMainmenu::OpenFileList_Click() { openRecentTeam(team().RecentTeam1); }
void FrmMainmenu::OpenFileList2_Click() { openRecentTeam(team().RecentTeam2); }

void FrmMainmenu::mnuRename_Click() {
    const TeamState& t = team();
    const std::string before = pathIn(t.DataDir, t.TeamFile);
    RenameTeam();
    const std::string after = pathIn(t.DataDir, t.TeamFile);
    if (after != before) followRenamedRoster(before, after);
}

void FrmMainmenu::mnuArchiveTeam_Click() {
    TeamState& t = team();
    if (forms::msgBox(archiveIntro(), forms::vbOKCancel, "Archive Team") == forms::vbCancel) return;
    t.BrowseDir = t.DataDir;
    for (;;) {
        setStatusLine("Select Team to Make an Archive File From");
        std::string fileName;
        if (teamIsOpen()) {
            fileName = t.TeamFile;
        } else {
            const std::string before = files::currentDir();
            try {
                CMDialog1.setDialogTitle("Select Team or File for Archive");
                CMDialog1.setFilter("Team Files (*.tm)|*.tm");
                CMDialog1.setCancelError(true);
                CMDialog1.setFileName("");
                CMDialog1.showOpen();
            } catch (const rt::Error& e) {
                if (e.number() == kCancelled) return;
                throw;
            }
            if (CMDialog1.fileName().empty()) return;
            const SplitPath split = splitChosenPath(CMDialog1.fileName());
            t.BrowseDir = split.folder;
            fileName = split.name;
            files::chdir(before);
        }
        const size_t dot = fileName.find('.');
        if (dot == std::string::npos || dot == 0) {
            forms::msgBox("Invalid file type selected");
            return;
        }
        const std::string base = fileName.substr(0, dot);
        const std::string folder = files::withTrailingSlash(t.BrowseDir);
        if (forms::msgBox(
                "Ok to make an archive file of team " + base + ".tm" + " to " + folder + base + ".ar",
                forms::vbOKCancel) == forms::vbCancel)
            return;
        setStatusLine("Archiving Team: Please Wait...");
        menuBackupA[2].setTag(t.BrowseDir);
        try {
            ArchiveTeam(fileName, folder);
            return;
        } catch (const rt::Error& e) {
            if (!teamIsOpen()) throw;
            int16_t number = static_cast<int16_t>(e.number());
            ReportError(number);
        }
    }
}

void FrmMainmenu::menuPath_Click() {
    for (;;) {
        const std::string before = files::currentDir();
        const std::string proposal =
            menuPath.caption().empty() ? files::withoutTrailingSlash(before) : menuPath.caption();
        const std::string answer = forms::inputBox("Enter path", "Set startup directory", proposal);
        if (answer.empty()) {
            files::chdir(before);
            return;
        }
        try {
            files::chdir(files::mapPath(answer));
        } catch (const rt::Error&) {
            forms::msgBox(answer + " is not a valid directory");
            files::chdir(before);
            continue;
        }
        menuPath.setCaption(answer);
        menuPath.setChecked(true);
        files::chdir(before);
        return;
    }
}

void FrmMainmenu::mnuCopyPaste_Click(int index) {
    forms::Form* front = forms::screen().activeForm();
    auto* box = front ? dynamic_cast<forms::TextBox*>(front->activeControl()) : nullptr;
    if (!box) return;
    forms::UiDriver& ui = forms::driver();
    rt::ResumeNext step;
    if (index == 1 || index == 2) {
        step([&] { ui.clearClipboard(); });
        step([&] { ui.setClipboardText(box->selText()); });
        if (index == 2) step([&] { box->setSelText(""); });
    } else if (index == 3) {
        step([&] { box->setSelText(ui.clipboardText()); });
    }
}

void FrmMainmenu::menuText_Click(int) {
    if (!teamIsOpen()) return;
    if (forms::Form* viewer = forms::formNamed("frmListbox")) viewer->show();
}

void FrmMainmenu::menuTechnical_Click() {
    forms::msgBox(technicalSupportText(), forms::vbInformation, "Technical Support Line");
}

void FrmMainmenu::menuCalc_Click() {
    if (forms::Form* calc = forms::formNamed("frmCalc")) calc->show();
}

void FrmMainmenu::mnuPlanner_Click() {
    if (forms::Form* planner = forms::formNamed("frmPlanner")) {
        planner->show();
        planner->setFocus();
    }
}
