#include "shell/frmabout.h"

#include "core/stat_headings.h"
#include "core/stat_state.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "platform/sys/settings_store.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/shell_state.h"

namespace {

constexpr const char* kApp = "KVLR6";
constexpr const char* kSection = "Defaults";
constexpr const char* kAddSite = "+ Add Site";
constexpr const char* kAddSitePrompt =
    "Optional:\r\rIf you have multiple ZarvoStats website accounts for various league, then enter a site "
    "name that was given to you when you registered your new site.";
constexpr const char* kSiteWriteProblem =
    "Problem writing file, check disk read/write permissions and make sure sites.inf is not open in any "
    "editors";
constexpr const char* kNoticeLine = "ZarvoStats for Varovarezu.  Choose a command to begin.";

std::string optionKey(int index) { return rt::str(index); }

void buttonAt(forms::CommandButton& b, const std::string& caption, int left, int top) {
    b.setCaption(caption);
    b.move(left, top, 2760, 495);
}

}  // namespace

FrmAbout::FrmAbout() : forms::Form(Name) {
    setCaption("ZarvoStats");
    setBorderStyle(3);
    move(0, 0, 9600, 6000);
    Image5.move(240, 240, 2880, 1440);
    Image6.move(240, 240, 2880, 1440);
    Image6.setVisible(false);
    lblRev.setCaption("10.0");
    lblRev.move(240, 1740, 2880, 255);
    buildCommands();
    buildOptions();
    buildGuidesPanel();
    wireHandlers();
}

void FrmAbout::buildCommands() {
    const int colA = 3360;
    const int colB = 6360;
    // The hidden twins only hold the commands' icons.
    for (auto* arr : {&cmdNewTeam, &cmdOpenTeam, &cmdBackup, &cmdRestore, &cmdExit, &cmdUpdates})
        arr->create(0).setVisible(false);
    for (int i : {0, 2, 4})
        cmdOpenPrevious.create(i).setVisible(false);
    for (int i : {0, 2})
        cmdPracticePlan.create(i).setVisible(false);
    buttonAt(cmdNewTeam.create(1), "Create a New Team", colA, 240);
    buttonAt(cmdOpenTeam.create(1), "Open an Existing Team", colA, 840);
    buttonAt(cmdOpenPrevious.create(1), "Open Previous Team", colA, 1440);
    buttonAt(cmdBackup.create(1), "Backup Existing Team", colA, 2040);
    buttonAt(cmdRestore.create(1), "Restore from Backup", colA, 2640);
    buttonAt(cmdOpenPrevious.create(3), "Playbook Designer", colB, 240);
    buttonAt(cmdOpenPrevious.create(5), "Create a Highlight Video      ", colB, 840);
    buttonAt(cmdPracticePlan.create(1), "Create a Practice Plan", colB, 1440);
    buttonAt(cmdPracticePlan.create(3), "Schedule a League", colB, 2040);
    buttonAt(cmdBrisktally, "Brisktally", colB, 2640);
    forms::CommandButton& guides = cmdPalm.create(0);
    guides.setVisible(false);
    buttonAt(cmdPalm.create(1), "User's Guides", colA, 3240);
    cmdPalm[1].setVisible(false);
    buttonAt(cmdPalm.create(2), "      Cloud Drive Backup", colA, 3240);
    buttonAt(cmdUpdates.create(1), "Web Support / Updates", colB, 3240);
    buttonAt(cmdExit.create(1), "Exit from Program", colB, 3840);
    Command1.setCaption("....");
    Command1.move(0, 0, 255, 255);
    Command1.setVisible(false);
    Command1.setDefault(true);
    Command1.setCancel(true);
    // Shortcut pictures: without artwork they must not draw as empty frames.
    for (forms::PictureBox* p : {&Picture2, &Picture3})
        p->setBorderStyle(0);
    Picture2.move(240, 4440, 480, 480);
    Picture3.move(840, 4440, 480, 480);
}

void FrmAbout::buildOptions() {
    static const char* const kTips[] = {"Automatically load previous team on startup",
                                        "Show this menu at startup and after exiting teams",
                                        "Automatically prompt to backup team data, or autostart Brisktally"};
    static const char* const kLabels[] = {"Prev", "Show", "Auto", "Every"};
    for (int k = 0; k < 3; ++k) {
        forms::CheckBox& box = chkAutoLoad.create(k);
        box.move(240 + 720 * k, 2160, 255, 255);
        box.setToolTipText(kTips[k]);
        Label2.create(k).setCaption(kLabels[k]);
        Label2[k].move(240 + 720 * k + 270, 2175, 420, 255);
    }
    chkAutoLoad[1].setValue(1);
    chkAutoLoad[2].setValue(1);
    Label2.create(3).setCaption(kLabels[3]);
    Label2[3].move(240, 2595, 540, 255);
    txtBackup.setText("5");
    txtBackup.move(780, 2550, 480, 315);
    txtBackup.setToolTipText("Number of new games before backup reminder");
    Label3.setCaption("Last Backup");
    Label3.move(240, 3000, 1080, 255);
    lblLastBackup.move(1320, 3000, 1800, 255);
    lblSites.setCaption("Site:");
    lblSites.move(240, 3420, 480, 255);
    lblSites.setVisible(false);
    cmbSites.setStyle(2);
    cmbSites.move(780, 3390, 2340, 315);
    cmbSites.setVisible(false);
    cmbSites.setToolTipText("Optional: If you manage  multiple websites with Zarvostats, create them here");
    lblHelp.setCaption("Help");
    lblHelp.move(240, 3420 + 420, 600, 255);
    imgStatus.move(240, 5100, 300, 300);
    lblStatusLine.move(600, 5130, 8760, 255);
    Image2.setVisible(false);
}

void FrmAbout::buildGuidesPanel() {
    static const char* const kGuides[] = {"Live Scoring Guide for Vere Vavov",
                                          "Live Scoring Quick Start Guide for Vere Vavov",
                                          "Animated Playbook Design Guide",
                                          "Theory of Novarel (Guide to the new Metrics)",
                                          "Standard User's Guide",
                                          "Visit ZarvoStats Support and Training Site",
                                          "Download Free Adobe Reader (if PDF's don't open)",
                                          "Brisktally Guide"};
    Picture1.move(0, 0, 9600, 6000);
    Picture1.setVisible(false);
    Label7.setContainer(&Picture1);
    Label7.setCaption("ZarvoStats for Varovarezu User Guides");
    Label7.move(240, 120, 6000, 300);
    for (int i = 0; i < 8; ++i) {
        forms::RibbonButton& b = GroupPushForm.create(i);
        b.setContainer(&Picture1);
        b.move(240, 540 + 480 * i, 420, 420);
        b.setToolTipText(i == 6 ? "Chart Player Performance" : "Click to open guide");
        forms::Label& l = Label8.create(i);
        l.setContainer(&Picture1);
        l.setCaption(kGuides[i]);
        l.move(780, 620 + 480 * i, 6000, 255);
    }
    forms::Label& note = Label8.create(10);
    note.setContainer(&Picture1);
    note.setCaption(
        "If these manuals do not automatically load when clicking on the icons, press the START button and "
        "go "
        "to Start>Programs>ZarvoStats and launch them from there");
    note.move(240, 4500, 8000, 500);
    Command3.setContainer(&Picture1);
    Command3.setCaption("Close");
    Command3.move(7800, 5100, 1200, 400);
}

void FrmAbout::Form_Load() {
    rt::ResumeNext step;
    step([&] {
        FrmMainmenu& main = Mainmenu.get();
        move(main.width() / 2 - width() / 2, main.height() / 2 - height() / 2 - 600);
    });
    for (int k = 0; k < 3; ++k) {
        step([&] {
            const double n = rt::val(sys::getSetting(kApp, kSection, optionKey(k), ""));
            if (n != 0) chkAutoLoad[k].setValue(static_cast<int>(n) - 1);
        });
    }
    step([&] { lblLastBackup.setCaption(sys::getSetting(kApp, kSection, "LastBackup", "")); });
    step([&] {
        txtBackup.setText(rt::ltrim(sys::getSetting(kApp, kSection, "backup_interval", "")));
        if (rt::val(txtBackup.text()) == 0) txtBackup.setText("5");
    });
    setCaption("");
    lblRev.setCaption(shell().ProgramVersion);
    step([&] {
        cmbSites.clear();
        const std::vector<std::string> sites = readSiteList();
        if (files::exists(siteListPath())) {
            cmbSites.setVisible(true);
            lblSites.setVisible(true);
        }
        for (const std::string& site : sites)
            cmbSites.addItem(site);
    });
    step([&] {
        cmbSites.addItem(kAddSite);
        cmbSites.addItem("");
    });
    if (shell().SiteFamily == 2) {
        Image6.setVisible(true);
        Image5.setVisible(false);
    }
    lblStatusLine.setCaption(kNoticeLine);
}

void FrmAbout::chkAutoLoad_Click(int index) {
    rt::ResumeNext()(
        [&] { sys::saveSetting(kApp, kSection, optionKey(index), rt::str(chkAutoLoad[index].value() + 1)); });
}

void FrmAbout::txtBackup_Change() {
    rt::ResumeNext()(
        [&] { sys::saveSetting(kApp, kSection, "backup_interval", rt::str(rt::val(txtBackup.text()))); });
}

void FrmAbout::cmbSites_Click() {
    rt::ResumeNext step;
    if (cmbSites.text() == kAddSite) {
        const std::string answer = forms::inputBox(kAddSitePrompt, "Add Sites", "");
        if (!answer.empty() && isPlainSiteName(answer)) {
            step([&] { cmbSites.addItem(answer); });
            std::vector<std::string> sites;
            for (int i = 0; i < cmbSites.listCount(); ++i) {
                const std::string entry = cmbSites.list(i);
                if (entry != kAddSite && !entry.empty()) sites.push_back(entry);
            }
            if (!step([&] { writeSiteList(sites); }))
                step([&] { forms::msgBox(kSiteWriteProblem, forms::vbOKOnly); });
            step([&] { cmbSites.setText(answer); });
        }
    }
    const std::string site = cmbSites.text();
    std::string& programDir = stats().ProgramDir;
    // The site name is looked for in the program folder's name as the user knows it: c:\ridazi
    // for the usual folder, whatever it maps to here.
    std::string programDirName = programDir;
    if (programDir.empty() || namesDefaultProgramFolder(programDir)) {
        programDirName = "c:\\ridazi";
        programDir = files::withTrailingSlash(files::resolve(files::mapPath(programDirName)));
    }
    // A name that is not a plain folder name never reaches a path.
    if (site.empty() || site == kAddSite || !isPlainSiteName(site)) return;
    if (programDirName.find(site) == std::string::npos) step([&] { files::mkdir(programDir + site, true); });
    team().DataDir = programDir + site + "/";
    shell().MultiSiteName = site;
    shell().ConsoleSiteName = site;
}

void FrmAbout::Image5_MouseDown(int button, int, float, float) {
    if (button != forms::vbRightButton) return;
    cmbSites.setVisible(true);
    lblSites.setVisible(true);
}

void FrmAbout::Image6_MouseDown(int button, int shift, float x, float y) {
    Image5_MouseDown(button, shift, x, y);
}

void FrmAbout::Command1_Click() { unload(); }

// The opening window goes once the user turns to another window or program.
void FrmAbout::Form_LostFocus() { unload(); }

void ShowAbout(int16_t& mode) {
    const auto outOfMemory = [] {
        if (rt::Err().number != 7) return false;
        forms::msgBox("Out of memory.  Can't load dialog.", forms::vbOKOnly, "About");
        return true;
    };
    rt::ResumeNext step;
    if (!step([] { frmAbout->lblRev.setCaption(shell().ProgramVersion); }) && outOfMemory()) return;
    // A window that fails to load leaves the start-up help in its place; the rest still runs.
    if (!step([] { frmAbout.form(); })) step([] { frmVista->show(); });
    if (!step([] {
            FrmMainmenu& main = Mainmenu.get();
            FrmAbout& w = frmAbout.get();
            w.move(main.width() / 2 - w.width() / 2, main.height() / 2 - w.height() / 2 - 600);
        }) &&
        outOfMemory())
        return;
    if (!step([&] { frmAbout->show(mode == 1 ? forms::vbModal : forms::vbModeless); }) && outOfMemory())
        return;
    if (!step([] { frmAbout->cmdOpenPrevious[1].setCaption(previousTeamCaption(team().RecentTeam1)); }) &&
        outOfMemory())
        return;
}

std::string previousTeamCaption(const std::string& recentTeam) {
    std::string name = recentTeam;
    // Windows and native separators both end the folder part.
    const size_t cut = name.find_last_of("\\/");
    if (cut != std::string::npos) name = name.substr(cut + 1);
    if (!name.empty()) name = rt::ucase(rt::left(name, 1)) + rt::mid(name, 2);
    const size_t dot = name.find('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    if (rt::len(name) < 10) name += " Team";
    if (rt::len(name) > 15) name = "Previous Team";
    return "Open: " + name;
}

std::string siteListPath() { return files::resolve(files::mapPath("c:\\ridazi\\sites.inf")); }

std::vector<std::string> readSiteList() {
    std::vector<std::string> sites;
    const int n = files::freeFile();
    rt::ResumeNext step;
    if (step([&] { files::open(siteListPath(), files::Mode::Input, n); })) {
        // A read error keeps the lines read so far.
        step([&] {
            while (!files::eof(n))
                sites.push_back(files::lineInput(n));
        });
    }
    step([&] { files::close(n); });
    return sites;
}

void writeSiteList(const std::vector<std::string>& sites) {
    std::string bytes;
    for (const std::string& site : sites)
        bytes += site + "\r\n";
    files::writeFileAtomic(siteListPath(), bytes);
}

bool isPlainSiteName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || c == ':') return false;
    return true;
}
