#include "shell/init_program.h"

#include "core/stat_state.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "platform/sys/settings_store.h"
#include "shell/defaults_file.h"
#include "shell/frmabout.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/recent_teams.h"
#include "shell/shell_state.h"
#include "team/team_open.h"

#include <cmath>

namespace {

constexpr const char* kBrisktally = "Brisktally";
constexpr const char* kFirstRunTitle = "ZarvoStats Initial Startup ";

// The first-run question for the start folder and the program's file name.
std::string firstRunMessage(const std::string& startFolder, const std::string& exeName) {
    return "Problem locating your defaults file. Your Current Directory is " + startFolder +
           "\r\rIf this is not your " + exeName + " program dir then <Cancel> now\r" + std::string(65, '_') +
           "\rMake an icon containing the following information \r\r"
           "From the Program Manager select <File><New><Program Item>\rsample:  Filename = " +
           exeName + " \r         Working directory = C:\\RIDAZI";
}

// The notice shown when a late start-up step fails.
std::string accountControlNotice() {
    return "Attention Vista and Windows 7, 8, 10 users.  Turn off User Account Controls prior to running "
           "this "
           "software for the first time.\r\rSee instructions in the vista.txt document";
}

int twips(double value) { return static_cast<int>(std::lround(value)); }

void place(const MainPlacement& p) { Mainmenu->move(p.left, p.top, p.width, p.height); }

MainPlacement currentPlacement() {
    FrmMainmenu& m = Mainmenu.get();
    return {m.top(), m.left(), m.height(), m.width()};
}

// The captions the defaults file (or the first run) gives the main and status windows.
void applySettings(const DefaultsValues& v) {
    Mainmenu->menuSound.setCaption(v.soundCaption);
    FrmStatus& s = frmStatus.get();
    s.lblStatCheck.setCaption(v.statCheck);
    s.lblGameMode.setCaption(v.gameMode);
    Mainmenu->menuPath.setCaption(v.startupPath);
    s.lblSavePlayer.setCaption(v.savePlayer);
    s.lblShowNumber.setCaption(v.showNumber.value_or(""));
}

// The file's values in the order the file gives them; a colour too large for the program raises
// only after the lines before it took effect.
void applyFile(const DefaultsValues& v) {
    ShellState& sh = shell();
    TeamState& t = team();
    place(
        storedPlacement(v.top, v.left, v.height, v.width, forms::screen().width(), forms::screen().height()));
    t.RecentTeam1 = v.recentTeam1;
    t.RecentTeam2 = v.recentTeam2;
    showRecentTeams();
    sh.PlaybookName = v.playbookName;
    if (v.driveUserId) sh.DriveUserId = *v.driveUserId;
    if (v.driveShowAll) sh.DriveShowAll = *v.driveShowAll;
    if (v.autoWebPost) sh.AutoWebPost = *v.autoWebPost;
    sh.DialogTextColor = rt::cint(v.textColor);
    sh.DialogBackColor = rt::cint(v.backColor);
    sh.FormHeaderColor = rt::cint(v.headerColor);
}

// No readable defaults file: first-run values and the question whose Cancel ends the program.
// Returns false when the program ended.
bool firstRun(DefaultsValues& v, const std::string& startFolder) {
    rt::ResumeNext()([] { files::closeAll(); });
    ShellState& sh = shell();
    sh.DialogTextColor = 1;
    sh.DialogBackColor = 3;
    sh.FormHeaderColor = 1;
    sh.PlaybookName = "plays";
    v = DefaultsValues{};
    v.startupPath = files::withoutTrailingSlash(startFolder);
    v.showNumber = "0";
    Mainmenu->menuSound.setChecked(true);
    place(firstRunPlacement(forms::screen().width(), forms::screen().height()));
    frmStatus->lblStatusLine.setCaption("Please make a selection using mouse or by pressing the <ALT> key");
    Mainmenu->show();
    if (forms::msgBox(firstRunMessage(files::withoutTrailingSlash(startFolder), forms::app().exeName),
                      forms::vbOKCancel, kFirstRunTitle) == forms::vbCancel) {
        forms::endProgram();
        return false;
    }
    return true;
}

// The start-up path must be a folder; it becomes the data folder.
void enterDataFolder(const std::string& startFolder) {
    TeamState& t = team();
    std::string path = Mainmenu->menuPath.caption();
    if (isSiblingProductFolder(path)) path = "C:\\RIDAZI";
    const std::string folder = startupFolder(path);
    try {
        files::chdir(folder);
        t.DataDir = folder;
    } catch (const rt::Error&) {
        forms::msgBox("Your startup directory " + path + " is invalid", forms::vbOKOnly);
        Mainmenu->menuPath.setCaption(files::withoutTrailingSlash(startFolder));
        t.DataDir = startFolder;
        rt::ResumeNext()([&] { files::chdir(startFolder); });
    }
}

void openLastTeamOrShowAbout() {
    TeamState& t = team();
    const double autoOpen = rt::val(sys::getSetting("KVLR6", "Defaults", " 0"));
    const double noAbout = rt::val(sys::getSetting("KVLR6", "Defaults", " 1"));
    if (autoOpen == 2) {
        if (!t.RecentTeam1.empty() && t.RecentTeam1 != kBrisktally &&
            !Mainmenu->menuChangeWindow[1].visible()) {
            t.TeamFile = t.RecentTeam1;
            std::string folder;
            OpenTeamFile(t.TeamFile, folder);
        }
    } else if (noAbout != 1) {
        int16_t mode = 0;
        ShowAbout(mode);
    }
}

void openCommandLineTeam() {
    const std::string& line = shell().CommandLine;
    if (line.empty() || line == kBrisktally) return;
    TeamState& t = team();
    auto [folder, file] = splitCommandLine(line);
    t.TeamFile = file;
    t.DataDir = folder;
    OpenTeamFile(t.TeamFile, t.DataDir);
}

}  // namespace

void InitProgram() {
    ShellState& sh = shell();
    TeamState& t = team();
    sh.ProgramVersion = "14.3p";
    // The data folder is where the program starts; the program folder holds defaults.inf.
    const std::string startFolder = files::withTrailingSlash(files::defaultDataDir());
    t.DataDir = isSiblingProductFolder(startFolder) ? files::defaultDataDir() : startFolder;
    sh.DriveChangedFiles = {};
    stats().ProgramDir = files::withTrailingSlash(files::defaultProgramDir());
    forms::screen().setMousePointer(11);

    rt::ResumeNext step;
    step([&] { sh.SiteFamily = 1; });
    step([] { Mainmenu.form(); });
    step([] { frmStatus.form(); });

    DefaultsValues v;
    bool fromFile = true;
    try {
        v = readDefaultsFile(stats().ProgramDir + kDefaultsFileName);
        applyFile(v);
    } catch (const rt::Error&) {
        fromFile = false;
    }
    if (!fromFile && !firstRun(v, startFolder)) return;

    applySettings(v);
    enterDataFolder(startFolder);
    sh.StartupRecentTeam1 = t.RecentTeam1;
    sh.StartupRecentTeam2 = t.RecentTeam2;
    if (rt::trim(v.hoverHelp) == "0") Mainmenu->Help3D1.setValue(false);

    // From here a failing step shows the account-control notice and the next one runs.
    const auto late = [](auto&& stepBody) {
        try {
            stepBody();
        } catch (const rt::Error&) {
            forms::msgBox(accountControlNotice(), forms::vbOKOnly);
        }
    };
    late([] {
        const int sw = forms::screen().width();
        const int sh2 = forms::screen().height();
        place(fitToScreen(currentPlacement(), sw, sh2));
    });
    late([] {
        Mainmenu->show();
        frmStatus.form();
    });
    late(openLastTeamOrShowAbout);
    late([] { forms::screen().setMousePointer(0); });
    late(openCommandLineTeam);
}

MainPlacement storedPlacement(double top, double left, double height, double width, int screenWidth,
                              int screenHeight) {
    if (width < 6000) width = 9435;
    if (height < 6000) height = 7590;
    if (top > 7000) top = 10;
    if (left > 9000) left = 10;
    if (top < 0) top = 10;
    if (left < 0) left = 10;
    MainPlacement p{twips(top), twips(left), twips(height), twips(width)};
    if (screenHeight - 400 < p.height) p.height = screenHeight - 400;
    if (p.width > screenWidth) p.width = screenWidth - 100;
    return p;
}

MainPlacement firstRunPlacement(int screenWidth, int screenHeight) {
    MainPlacement p{10, 10, 0, 0};
    p.height = screenHeight > 9950 ? 9500 : screenHeight > 9700 ? 9150 : 6950;
    p.width = screenWidth > 15300 ? 15300 : 9435;
    if (p.top + p.height > screenHeight - 450) p.top = 0;
    return p;
}

MainPlacement fitToScreen(MainPlacement p, int screenWidth, int screenHeight) {
    if (p.width > screenWidth) p.width = 15300;
    if (p.top + p.height > screenHeight - 450) {
        p.height = screenHeight > 9700 ? 9150 : screenHeight - 450;
        p.top = 0;
    }
    if (p.width < screenWidth && screenWidth - p.width < 500) p.left = screenWidth / 2 - p.width / 2;
    if (screenHeight - 450 > p.height && screenHeight - p.height < 500)
        p.top = screenHeight / 2 - p.height / 2;
    return p;
}

std::pair<std::string, std::string> splitCommandLine(const std::string& commandLine) {
    std::string folder;
    std::string rest = commandLine;
    for (;;) {
        const size_t p = rest.find_first_of("\\/");
        if (p == std::string::npos || p == 0) break;
        folder += rest.substr(0, p + 1);
        rest = rest.substr(p + 1);
    }
    return {folder, rest};
}

std::string startupFolder(const std::string& startupPath) {
    std::string upper = rt::ucase(startupPath);
    while (!upper.empty() && (upper.back() == '\\' || upper.back() == '/'))
        upper.pop_back();
    if (upper == "C:\\RIDAZI" || upper == "C:/RIDAZI")
        return files::withTrailingSlash(files::defaultDataDir());
    return files::withTrailingSlash(files::mapPath(startupPath));
}
