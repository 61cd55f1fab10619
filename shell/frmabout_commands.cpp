// The opening window's commands, its user's guides panel and its hover hints.
#include "console/console_state.h"
#include "core/team_state.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "shell/shell_state.h"
#include "team/team_backup.h"
#include "team/team_open.h"

namespace {

constexpr const char* kConsoleWarning =
    "The Brisktally scorer is still running.  If you exit now you will lose any work you added in the "
    "Brisktally that has not be posted with the [END GAME] button\r\rAre You Sure You Want To Exit Now?";

bool teamWindowOpen() {
    FrmMainmenu& main = Mainmenu.get();
    return main.menuChangeWindow.exists(1) && main.menuChangeWindow[1].visible();
}

}  // namespace

void FrmAbout::wireHandlers() {
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(LostFocus);
    FORMS_ON(chkAutoLoad, Click);
    FORMS_ON(txtBackup, Change);
    FORMS_ON(cmbSites, Click);
    FORMS_ON(Image5, MouseDown);
    FORMS_ON(Image6, MouseDown);
    FORMS_ON(cmdNewTeam, Click);
    FORMS_ON(cmdOpenTeam, Click);
    FORMS_ON(cmdOpenPrevious, Click);
    FORMS_ON(cmdPracticePlan, Click);
    FORMS_ON(cmdBrisktally, Click);
    FORMS_ON(cmdBackup, Click);
    FORMS_ON(cmdRestore, Click);
    FORMS_ON(cmdExit, Click);
    FORMS_ON(lblHelp, Click);
    FORMS_ON(cmdPalm, Click);
    FORMS_ON(Image2, Click);
    FORMS_ON(Command1, Click);
    FORMS_ON(Command3, Click);
    FORMS_ON(GroupPushForm, Click);
    FORMS_ON(Label8, Click);
    FORMS_ON(chkAutoLoad, MouseMove);
    FORMS_ON(Label2, MouseMove);
    FORMS_ON(txtBackup, MouseMove);
    FORMS_ON(lblLastBackup, MouseMove);
    FORMS_ON(cmdNewTeam, MouseMove);
    FORMS_ON(cmdOpenTeam, MouseMove);
    FORMS_ON(cmdOpenPrevious, MouseMove);
    FORMS_ON(cmdPracticePlan, MouseMove);
    FORMS_ON(cmdBackup, MouseMove);
    FORMS_ON(cmdRestore, MouseMove);
    FORMS_ON(cmdExit, MouseMove);
    FORMS_ON(cmdPalm, MouseMove);
    FORMS_ON(cmdNewTeam, GotFocus);
    FORMS_ON(cmdOpenTeam, GotFocus);
    FORMS_ON(cmdPracticePlan, GotFocus);
    FORMS_ON(cmdBackup, GotFocus);
    FORMS_ON(cmdRestore, GotFocus);
    FORMS_ON(cmdExit, GotFocus);
    FORMS_ON(cmdPalm, GotFocus);
}

// The toolbar's ribbons run the team commands, so every road to them is the same.
void FrmAbout::cmdNewTeam_Click(int) { Mainmenu->GroupPush3D1[3].setValue(true); }

void FrmAbout::cmdOpenTeam_Click(int) { Mainmenu->GroupPush3D1[0].setValue(true); }

void FrmAbout::cmdOpenPrevious_Click(int index) {
    rt::ResumeNext step;
    if (index >= 4) return;  // the highlight video editor comes with the video tools
    if (shell().CommandLine == "Brisktally" || team().RecentTeam1 == "Brisktally") {
        step([&] { cmdBrisktally.setValue(true); });
        return;
    }
    if (!team().RecentTeam1.empty() && !teamWindowOpen()) {
        step([&] {
            team().TeamFile = team().RecentTeam1;
            std::string folder;
            OpenTeamFile(team().TeamFile, folder);
        });
    }
}

void FrmAbout::cmdPracticePlan_Click(int index) {
    FrmMainmenu& main = Mainmenu.get();
    main.lblForm.setCaption("Planner");
    if (forms::Form* planner = forms::formNamed("frmPlanner")) {
        if (planner->windowState() == forms::vbMinimized) {
            planner->setWindowState(forms::vbNormal);
        } else {
            planner->show();
            planner->setFocus();
        }
    }
    const int kind = index <= 1 ? 0 : 2;
    if (kind < main.cmbType.listCount()) main.cmbType.setListIndex(kind);
}

void FrmAbout::cmdBrisktally_Click() {
    // Without the console the command would only leave marks (a running console, the console as
    // the last thing opened) that the exit and the next start act on.
    if (!forms::findFormRef("frmScoreboardController")) return;
    rt::ResumeNext step;
    consoleState().ConsoleActive = 1;
    shell().SubBarState = -1;
    step([] { forms::formNamed("frmWebPost"); });
    shell().SubBarState = 0;
    lblStatusLine.setCaption("Loading Brisktally..");
    forms::Form* console = nullptr;
    step([&] {
        console = forms::formNamed("frmScoreboardController");
        console->show();
    });
    if (cmdBrisktally.tag() == "cancel") {
        cmdBrisktally.setTag("");
        return;
    }
    if (console) {
        step([&] {
            if (console->top() > forms::driver().screenHeight()) console->setTop(0);
            if (console->left() > forms::driver().screenWidth()) console->setLeft(0);
        });
    }
    if (chkAutoLoad[2].value() == 1) {
        team().RecentTeam1 = "Brisktally";
        cmdOpenPrevious[1].setCaption("Open: Brisktally");
    }
}

void FrmAbout::cmdBackup_Click(int) {
    int16_t mode = kBackupMode;
    BackupTeam(mode);
}

void FrmAbout::cmdRestore_Click(int) {
    int16_t mode = kRestoreMode;
    BackupTeam(mode);
}

void FrmAbout::cmdExit_Click(int) {
    if (consoleState().ConsoleActive == 1 &&
        forms::msgBox(kConsoleWarning, forms::vbOKCancel, "Brisktally Warning") == forms::vbCancel)
        return;
    // The main window's unload runs the program's exit.
    rt::ResumeNext()([] { Mainmenu.unload(); });
}

void FrmAbout::lblHelp_Click() { cmdPalm[1].setValue(true); }

void FrmAbout::cmdPalm_Click(int index) {
    if (index == 2) return;  // the cloud drive window comes with the cloud storage
    Image2_Click();
}

void FrmAbout::Image2_Click() {
    Picture1.move(0, 0, Picture1.width(), scaleHeight());
    Picture1.setVisible(true);
    Picture1.zOrder(0);
}

void FrmAbout::Command3_Click() { Picture1.setVisible(false); }

void FrmAbout::GroupPushForm_Click(int index, int value) {
    if (value == 0) return;
    // The five file guides pop their button out at once; the web entries stay down.
    if (index <= 4) rt::ResumeNext()([&] { GroupPushForm[index].setValue(false); });
    openGuide(index);
}

void FrmAbout::Label8_Click(int index) {
    if (GroupPushForm.exists(index)) GroupPushForm[index].setValue(true);
}

void FrmAbout::showHint(const std::string& controlName, int index) {
    const std::string hint =
        openingWindowHint(controlName, index, txtBackup.text(), lblLastBackup.caption(), team().RecentTeam1);
    if (!hint.empty()) lblStatusLine.setCaption(hint);
}

void FrmAbout::chkAutoLoad_MouseMove(int index, int, int, float, float) { showHint("chkAutoLoad", index); }
void FrmAbout::Label2_MouseMove(int index, int, int, float, float) { showHint("Label2", index); }
void FrmAbout::txtBackup_MouseMove(int, int, float, float) { showHint("txtBackup", -1); }
void FrmAbout::lblLastBackup_MouseMove(int, int, float, float) { showHint("lblLastBackup", -1); }
void FrmAbout::cmdNewTeam_MouseMove(int index, int, int, float, float) { showHint("cmdNewTeam", index); }
void FrmAbout::cmdOpenTeam_MouseMove(int index, int, int, float, float) { showHint("cmdOpenTeam", index); }
void FrmAbout::cmdOpenPrevious_MouseMove(int index, int, int, float, float) {
    showHint("cmdOpenPrevious", index);
}
void FrmAbout::cmdPracticePlan_MouseMove(int index, int, int, float, float) {
    showHint("cmdPracticePlan", index);
}
void FrmAbout::cmdBackup_MouseMove(int index, int, int, float, float) { showHint("cmdBackup", index); }
void FrmAbout::cmdRestore_MouseMove(int index, int, int, float, float) { showHint("cmdRestore", index); }
void FrmAbout::cmdExit_MouseMove(int index, int, int, float, float) { showHint("cmdExit", index); }
void FrmAbout::cmdPalm_MouseMove(int index, int, int, float, float) { showHint("cmdPalm", index); }
void FrmAbout::cmdNewTeam_GotFocus(int index) { showHint("cmdNewTeam", index); }
void FrmAbout::cmdOpenTeam_GotFocus(int index) { showHint("cmdOpenTeam", index); }
void FrmAbout::cmdPracticePlan_GotFocus(int index) { showHint("cmdPracticePlan", index); }
void FrmAbout::cmdBackup_GotFocus(int index) { showHint("cmdBackup", index); }
void FrmAbout::cmdRestore_GotFocus(int index) { showHint("cmdRestore", index); }
void FrmAbout::cmdExit_GotFocus(int index) { showHint("cmdExit", index); }
void FrmAbout::cmdPalm_GotFocus(int index) { showHint("cmdPalm", index); }

std::string openingWindowHint(const std::string& name, int index, const std::string& backupInterval,
                              const std::string& lastBackup, const std::string& recentTeam) {
    const int option = name == "chkAutoLoad" || name == "Label2" ? index : -1;
    if (option == 0) return "Check to automatically open the last team file when you start ZarvoStats";
    if (option == 1) return "Check if you want this form to appear during Startup or after Exiting a Team";
    if (option == 2)
        return "Check to automatically be prompted to backup teams after every " + backupInterval +
               " new games";
    if (name == "txtBackup" || option == 3)
        return "Set the number of new games for the automatic backup interval";
    if (name == "lblLastBackup") return "The last time you backed up any team data was on " + lastBackup;
    if (name == "cmdNewTeam")
        return "Create a New Team file or import an existing team file to create a new season";
    if (name == "cmdOpenTeam") return "Search your computer for existing team files to view and edit ";
    if (name == "cmdOpenPrevious") {
        if (index <= 1) return "Open the previous team file: " + recentTeam;
        if (index <= 3) return "Create Animated playbooks";
        return "Design and print your own Scorebook pages";
    }
    if (name == "cmdPracticePlan")
        return index <= 1 ? "Create detailed Practice Plans, create game/practice schedules, run drafts"
                          : "Create a league round robin schedule, track game results and post standings";
    if (name == "cmdBackup") return "Backup team data to SD, USB or other network drive";
    if (name == "cmdRestore") return "Restore team data from SD, USB or other network drive to your computer";
    if (name == "cmdExit") return "Exit ZarvoStats for Varovarezu";
    if (name == "cmdPalm" && index == 2)
        return "Restore and Open team files stored on your ZarvoDrive remote backup site";
    return "";
}
