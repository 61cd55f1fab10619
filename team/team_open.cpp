#include "team/team_open.h"

#include "core/backup_record.h"
#include "core/team_files.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/recent_teams.h"
#include "team/archive.h"
#include "team/frmteamsopen.h"
#include "team/roster_edit.h"
#include "team/team_records.h"
#include "team/team_save.h"
#include "team/team_window_state.h"

namespace {

// A team window still holding another team is unloaded first, so the new team starts
// from empty tables, an empty player list and boxes at their design values; the game length
// last typed stays, as it does across teams. Null when the old window refused to close.
FrmTeamsOpen* freshTeamWindow() {
    if (FrmTeamsOpen* old = frmTeamsOpen.loaded()) {
        const std::string innings = old->txtInnings.tag(), periods = old->txtPeriods.tag();
        if (!frmTeamsOpen.unload()) return nullptr;
        FrmTeamsOpen& w = frmTeamsOpen.get();
        w.txtInnings.setTag(innings);
        w.txtPeriods.setTag(periods);
        return &w;
    }
    return &frmTeamsOpen.get();
}

void failOpening(const std::string& folder, const std::string& name, bool fromArchive) {
    forms::msgBox(openFailureMessage(folder, name, fromArchive), forms::vbOKOnly);
    team().TeamChanged = "";
    frmTeamsOpen.unload();
}

// Restores an archive named by name; false when the opening must stop.
bool restoreArchive(std::string& name, const std::string& folder) {
    auto [dir, file] = files::splitAtLastSeparator(folder.empty() ? files::mapPath(name) : name);
    UnarchiveTeam(file, folder.empty() ? dir : folder);
    if (file.empty()) return false;
    if (const size_t dot = file.find('.'); dot != std::string::npos && dot > 0)
        file = file.substr(0, dot) + ".tm";
    name = dir + file;
    return true;
}

// Reads the roster into the team tables and the player list; raises on any failure.
void readRoster(const std::string& folder, const std::string& name, bool isBackup) {
    TeamState& t = team();
    const int f = files::freeFile();
    files::open(folder + name, files::Mode::Input, f);
    files::FileCloser closer(f);
    const size_t dot = name.find('.');
    if (dot == std::string::npos) rt::raise(rt::ErrInvalidCall);
    t.TeamBase = name.substr(0, dot);
    t.GameFile = t.TeamBase + ".GAM";
    Mainmenu->setCaption("ZarvoStats");
    if (!isBackup) t.RecentTeam1 = folder + name;
    const std::vector<RosterLine> lines = readRosterLines(f, t.RosterMax);
    const RosterTables tables = teamTables();
    FrmTeamsOpen& w = frmTeamsOpen.get();
    for (size_t i = 0; i < lines.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        storeRosterLine(tables, k, lines[i]);
        t.PlayerCount = static_cast<int16_t>(k);
        // Every player entry is listed, so list position i stays entry i + 3.
        if (k >= 3) w.lstPlayers.addItem(lines[i].name);
    }
    t.MaxPlayerFileNo = maxPlayerFileNo(tables, t.PlayerCount);
}

void readCareer(const std::string& folder) {
    const std::string path = folder + team().TeamBase + ".CAR";
    if (readCareerFile(path, team().CareerTable) == CareerRead::Missing) {
        rt::ResumeNext()([&] { createCareerFile(path); });
    }
}

// The first player's data file must open; the user is told when it does not.
void checkFirstPlayerFile(const std::string& folder) {
    TeamState& t = team();
    const std::string path = folder + t.TeamBase + "." + rt::trim(t.PlayerFileNos[3]);
    const int f = files::freeFile();
    try {
        files::open(path, files::Mode::Input, f);
        files::close(f);
    } catch (const rt::Error&) {
        forms::msgBox(playerDataMissingMessage(t.PlayerNames[3]), forms::vbCritical, kPlayerDataMissingTitle);
    }
}

void switchMainMenuToOpenTeam() {
    FrmMainmenu& m = Mainmenu.get();
    m.menuOpenFile.setEnabled(false);
    m.menuClose.setEnabled(true);
    m.mnuRename.setEnabled(true);
    m.mnuCloud.setEnabled(true);
    m.menuChangeWindow[1].setVisible(true);
    m.menuDelete.setEnabled(false);
    m.menuBackupA[3].setEnabled(false);
    m.GroupPush3D1[0].setEnabled(false);
    m.GroupPush3D1[1].setEnabled(true);
}

void welcomeSampleTeam(FrmTeamsOpen& w) {
    TeamState& t = team();
    if (w.txtSchoolName.text().empty())
        forms::msgBox(sampleWelcomeMessage(), forms::vbInformation, kSampleWelcomeTitle);
    w.txtSchoolName.setText("My School");
    w.txtCoach.setText("My Coach");
    w.txtTeamColor.setBackColor(128);
    t.PlayerDetails[2] = rt::str(128);
    SaveTeamFile();
}

void showViewLinks(FrmTeamsOpen& w) {
    for (int i = 1; i <= 6; ++i) {
        w.lblCareerStats[i].setFontBold(false);
        w.lblCareerStats[i].setFontUnderline(false);
    }
    if (w.chkCareer.value() == 1) {
        w.chkAllGames.setValue(0);
        w.lblCareerStats[5].setFontBold(true);
        w.lblCareerStats[1].setTag("5");
    } else {
        w.chkAllGames.setValue(1);
        w.lblCareerStats[1].setFontBold(true);
    }
}

std::string backupRecordLine(const std::string& folder) {
    std::string line = "Never";
    rt::ResumeNext()([&] { line = readBackupRecord(folder + team().TeamBase + ".bks"); });
    return line;
}

// The header boxes. Their change handlers write the header back as each box fills; the header
// entries are put back as read afterwards, so an opening alone never rewrites them.
TeamHeaderItems fillHeaderBoxes(FrmTeamsOpen& w) {
    TeamState& t = team();
    const std::string name1 = t.PlayerNames[1], fileNo1 = t.PlayerFileNos[1];
    const std::string address1 = t.PlayerAddress[1], details1 = t.PlayerDetails[1];
    const std::string address2 = t.PlayerAddress[2], details2 = t.PlayerDetails[2];
    fillAbbreviation(w, details1);
    fillSchool(w, address2);
    fillTeamColor(w, details2);
    const TeamHeaderItems items = parseTeamHeaderItems(address1, true);
    fillHeaderItems(w, items);
    t.PlayerNames[1] = name1;
    t.PlayerFileNos[1] = fileNo1;
    t.PlayerAddress[1] = address1;
    t.PlayerDetails[1] = details1;
    t.PlayerAddress[2] = address2;
    t.PlayerDetails[2] = details2;
    return items;
}

void clearPlayerBoxes(FrmTeamsOpen& w) {
    for (forms::TextBox* box :
         {&w.txtName, &w.txtAddress, &w.txtCity, &w.txtState, &w.txtZip, &w.txtNotes, &w.txtNumber})
        box->setText("");
    w.txtPhone[0].setText("");
    w.cmbPosition.setText("");
}

// Each selection lets the team window fetch that player's photo.
void fetchAllPhotos(FrmTeamsOpen& w) {
    const int count = w.lstPlayers.listCount();
    for (int i = 1; i <= count; ++i) {
        if (team().PlayerRecordChanged == "Y") {
            EditTeamRoster();
            SaveTeamFile();
        }
        w.lstPlayers.setListIndex(i == count ? 0 : i);
    }
}

}  // namespace

Hourglass::Hourglass() { forms::screen().setMousePointer(11); }  // vbHourglass
Hourglass::~Hourglass() { forms::screen().setMousePointer(0); }

std::string openFailureMessage(const std::string& folder, const std::string& name, bool fromArchive) {
    if (fromArchive)
        return "Cannot locate file " + folder + " " + name +
               "\r\rIf you opened this file from an Archive format then close the Team Form and use the "
               "[Open "
               "Exiting Team] button as the file name may be slightly different from the archive name.";
    return "Problem with UAC or cannot locate file " + folder + " " + name +
           "\r\rIf you are using Windows 7, 8, 10 or Vista exit out and start ZarvoStats by right clicking "
           "on the "
           "ridaziball icon and chosing [Run as Administrator]\r(This only needs to be done once)";
}

std::string playerDataMissingMessage(const std::string& playerName) {
    return "The player database for " + playerName +
           " cannot be found.\r\rIf you moved your team file to another location, use our Backup Team "
           "command on "
           "the Main Menu to copy all the player data.\r\rIf you renamed the team file manually, rename it "
           "back to "
           "the original team name and then open the old team file name and use our menu File>Rename/Move "
           "Team.";
}

std::string sampleWelcomeMessage() {
    return "Welcome to ZarvoStats Novarel for Varovarezu\r\rTo get started with Live Scoring, press [Games] "
           "above, "
           "then press the [LiveScore] button below.\r\rIf you need any assistance press the [User's Guides] "
           "button "
           "on the main menu page.";
}

void OpenTeamFile(std::string& name, std::string& folder) {
    TeamState& t = team();
    Hourglass pointer;
    t.PlayerRecordChanged = "N";
    t.TeamChanged = "N";
    t.MaxPlayerFileNo = 0;
    if (name.empty()) return;
    t.PlayerCount = 0;
    const bool isBackup = name.find("bak") != std::string::npos;
    bool fromArchive = false;
    if (name.find(".ar") != std::string::npos) {
        fromArchive = true;
        try {
            if (!restoreArchive(name, folder)) return;
        } catch (const rt::Error&) {
            failOpening(folder, name, fromArchive);
            return;
        }
    }
    if (t.RecentTeam1 != name && !isBackup) t.RecentTeam2 = t.RecentTeam1;
    if (folder.empty()) {
        auto [dir, file] = files::splitAtLastSeparator(files::mapPath(name));
        folder = dir;
        name = file;
        t.DataDir = folder;
    }
    FrmTeamsOpen* fresh = freshTeamWindow();
    if (!fresh) return;
    FrmTeamsOpen& w = *fresh;
    folder = files::withTrailingSlash(files::mapPath(folder));
    frmStatus->lblOpponent.setCaption(rt::lcase(name) == "sample.tm" ? "1" : "0");
    try {
        readRoster(folder, name, isBackup);
        t.RosterPrintTable.redim(3, t.PlayerCount);
        readCareer(folder);
        w.txtTeam.setText(t.PlayerNames[1]);
        w.txtTeamYear.setText(rt::rtrim(t.PlayerFileNos[1]));
    } catch (const rt::Error&) {
        failOpening(folder, name, fromArchive);
        return;
    }
    const TeamHeaderItems items = fillHeaderBoxes(w);
    t.TeamChanged = "n";
    // The first player is shown by the list selection below.
    rt::ResumeNext step;
    step([&] {
        showRecentTeams();
        Mainmenu->setCaption(mainmenuTeamCaption(folder + name));
    });
    t.PlayerRecordChanged = "n";
    if (w.lstPlayers.listCount() == 0) {
        step([&] { clearPlayerBoxes(w); });
        t.PlayerRecordChanged = "n";
        t.NewPlayerIndex = t.PlayerCount + 1;
        t.AddPlayerMode = "ON";
    } else {
        step([&] { w.lstPlayers.setListIndex(0); });
        checkFirstPlayerFile(folder);
    }
    step([&] { readLayouts(t.PlayerNames[2], t.PositionLayouts); });
    step([] { CalcTeamRecord(); });
    step([] { SizeRecordGrid(); });
    step(switchMainMenuToOpenTeam);
    // Turning the tab is the opening's doing, not the user's: the flag stays as the opening set it.
    const std::string changedBeforeTabs = t.TeamChanged;
    step([&] {
        w.show();
        if (w.SSTab1.tab() != 0) w.SSTab1.setTab(0);
    });
    step([&] {
        if (t.TeamFile != "sample.tm") {
            w.SSTab1.setTag(std::to_string(items.page));
            w.SSTab1.setTab(items.page);
            t.TeamChanged = changedBeforeTabs;
        } else {
            t.TeamChanged = changedBeforeTabs;
            w.SSTab1.setTag("0");
            w.SSTab1.setTab(0);
            welcomeSampleTeam(w);
        }
    });
    step([&] { w.lblTeamStats[0].setCaption(rt::str(t.PlayerCount - 2)); });
    if (t.PlayerCount >= 3) {
        step([&] { w.lstPlayers.setFocus(); });
        step([] { FillGameFilter(10); });
        step([] { ShowPlayerStats(); });
    } else {
        step([] { Mainmenu->Help3D1.setValue(true); });
        step([&] { w.txtTeam.setFocus(); });
        step([&] { w.lblStatusLine.setCaption(kNoPlayersHint); });
    }
    step([&] { showViewLinks(w); });
    step([&] {
        w.Label1[0].setTag("Never");
        w.Label1[0].setTag(backupRecordLine(folder));
    });
    if (teamWindow().AutoPhotos == 6) step([&] { fetchAllPhotos(w); });
}
