#include "team/opponent_open.h"

#include "core/team_files.h"
#include "core/team_folder.h"
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/files/file_table.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/clock.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"
#include "team/frmopponentsopen.h"
#include "team/team_open.h"
#include "team/team_records.h"

#include <initializer_list>
#include <optional>

namespace {

constexpr rt::Color kDarkGrey = 4210752;
constexpr rt::Color kWhite = 16777215;
constexpr rt::Color kButtonFace = 0x8000000F;

void resetVisitorSide(FrmGames& g) {
    g.lstOpponent.clear();
    g.lstOpponentAdd.clear();
    g.lstOpponentGames.clear();
    g.lstOpponentAdd.addItem("+ Add Player");
    for (int i = 1; i <= 5; ++i) {
        g.lblVisitor[i].setTag("");
        g.lblVisitor[i].setCaption("_");
        g.PhotoVisitor[i].setPicture("");
        g.PhotoVisitor[i].setTag("");
    }
    for (int i = 6; i <= 10; ++i) {
        g.lblName[i].setCaption("");
        g.lblName[i].setTag("");
        g.Label8[i - 1].setCaption("");
        g.Label8[i - 1].setTag("");
        for (forms::Label* l :
             {&g.lblCombo[i - 1], &g.lblPts[i - 1], &g.lblPts[i + 9], &g.lblFoul[i - 1], &g.lblRun[i - 1]})
            l->setCaption("");
    }
    g.PhotoVisitor[0].setPicture("");
}

// The game window without an opponent database: the Open Opponent button and label show.
void showNoOpponent(FrmGames& g) {
    g.cmdOpponent[0].setVisible(true);
    g.lblOpenOpponent.setVisible(true);
    g.VScroll3[1].setVisible(false);
    g.PhotoVisitor[0].setTag("");
    g.cmdOpponent[0].zOrder(0);
    g.cmdOpponent[0].setTag("");
}

// Opens folder & name for input; on success the opponent's names follow it.
bool openRoster(const std::string& folder, const std::string& name, int fileNumber) {
    try {
        files::open(folder + name, files::Mode::Input, fileNumber);
    } catch (const rt::Error&) {
        return false;
    }
    TeamState& t = team();
    t.OppTeamFile = name;
    t.OppTeamBase = teamBaseOf(name);
    t.OppGameFile = t.OppTeamBase + ".GAM";
    t.OppCareerFile = t.OppTeamBase + ".CAR";
    return true;
}

bool writeNewRoster(const std::string& path) {
    return rt::ResumeNext()([&] { writeNewTeamFile(path, "", rt::Clock::today().year()); });
}

enum class Found { Opened, Declined, Unreadable };

// Finds the roster where it was named, else in the team's folder, and offers to create it. A
// roster file that exists but does not open is never replaced: the user is told it cannot be read.
Found findRoster(std::string& name, std::string& folder, int fileNumber, bool& justCreated) {
    TeamState& t = team();
    FrmGames& g = frmGames.get();
    const std::string firstPath = folder + name;
    if (openRoster(folder, name, fileNumber)) return Found::Opened;
    for (;;) {
        t.OppDataDir = t.DataDir;
        folder = t.DataDir;
        t.OppTeamFile = name;
        frmOpponentsOpen->setCaption("Opponent: " + t.OppDataDir + t.OppTeamFile);
        if (openRoster(t.OppDataDir, name, fileNumber)) return Found::Opened;
        const std::string target =
            t.OppDataDir.empty() ? t.OppTeamFile : files::mapPath(g.cmdOpponent[0].tag());
        for (const std::string& path : {firstPath, t.OppDataDir + name, target}) {
            if (!files::isFolder(path) && files::exists(path)) {
                forms::msgBox(opponentUnreadableMessage(path), forms::vbOKOnly);
                return Found::Unreadable;
            }
        }
        if (forms::msgBox(createOpponentQuestion(g.cmdOpponent[0].tag()), forms::vbYesNo) != forms::vbYes)
            return Found::Declined;
        if (!writeNewRoster(target)) {
            if (!t.OppDataDir.empty()) forms::msgBox(kCreateOpponentFailed, forms::vbCritical);
            continue;
        }
        g.cmdSaveOpponent.setValue(true);
        justCreated = true;
        // The new database is opened where it was written, which may be outside the team's folder.
        auto [dir, file] = files::splitAtLastSeparator(target);
        if (!dir.empty()) {
            folder = files::withTrailingSlash(dir);
            t.OppDataDir = folder;
        }
        name = file;
        if (openRoster(folder, name, fileNumber)) return Found::Opened;
    }
}

// The roster into the opponent tables, the bench and the opponent's list.
void readOpponentRoster(int fileNumber) {
    TeamState& t = team();
    FrmGames& g = frmGames.get();
    FrmOpponentsOpen& o = frmOpponentsOpen.get();
    const std::vector<RosterLine> lines = readRosterLines(fileNumber, t.RosterMax);
    const RosterTables tables = opponentTables();
    const bool showNumbers = g.mnuShowNumber.checked();
    for (size_t i = 0; i < lines.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        storeRosterLine(tables, k, lines[i]);
        t.OppPlayerCount = static_cast<int16_t>(k);
        if (k < 3) continue;
        const std::string& name = lines[i].name;
        g.lstOpponentAdd.addItem(showNumbers ? playerLabel(lines[i].details, name) : name);
        o.lstPlayers.addItem(name);
    }
    t.OppMaxPlayerFileNo = maxPlayerFileNo(tables, t.OppPlayerCount);
    t.CurrentOppPlayerName = "TEAM";
    g.lblVisitor[0].setCaption("T");
    g.lblVisitor[0].setTag("TEAM");
    g.PhotoVisitor[0].setTag("");
    for (int k = 3; k <= t.OppPlayerCount; ++k) {
        if (t.OppPlayerNames[k] != "TEAM") continue;
        const std::string photo = rt::rtrim(rosterSubField(t.OppPlayerAddress[k], 18));
        g.PhotoVisitor[0].setTag(photo);
        rt::ResumeNext()([&] { g.PhotoVisitor[0].setPicture(photo); });
    }
}

// The team name the game window shows; returns entry 1's name.
std::string settleTeamName(FrmGames& g, FrmOpponentsOpen& o) {
    const std::string name = team().OppPlayerNames[1];
    const bool blank = rt::trim(name).empty();
    if (!blank && rt::ucase(name) != "OPPONENT") {
        o.txtTeam.setText(name);
        return name;
    }
    std::string text = g.txtTeam.text();
    if (text.empty()) text = forms::inputBox(opponentNamePrompt(!blank), "", g.txtTeam.text());
    g.lblVisitorName.setCaption(text);
    g.lblTeamName[1].setCaption(text);
    if (!blank) return name;
    o.txtTeam.setText(rt::ucase(rt::left(text, 8)) == "OPPONENT" ? "Opponent" : text);
    return text;
}

// The team colour on the opponent window and the game window's visitor side.
void applyTeamColour(FrmGames& g, FrmOpponentsOpen& o) {
    const rt::Color c = o.txtTeamColor.backColor();
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &o.lstPlayers, &o.txtNumber, &o.txtName, &o.cmbPosition, &o.txtBats[0]})
        control->setForeColor(c);
    if (c == kDarkGrey) return;
    g.lblTeamName[1].setBackColor(c);
    g.cmbShotType[5].setForeColor(c);
    rt::Color visitorText = c;
    if (g.lblTeamName[1].backColor() == kWhite) {
        g.lblTeamName[1].setForeColor(0);
        visitorText = frmPrefs->chkLiveSettings[81].value() == 1 ? kButtonFace : 0;
    } else {
        g.lblTeamName[1].setForeColor(kWhite);
    }
    for (int i = 0; i <= 5; ++i)
        g.lblVisitor[i].setForeColor(visitorText);
}

// The opponent window's header boxes. Their change handlers write the header back as they fill; the header
// entries are put back as read (with the settled name) afterwards.
void fillOpponentWindow(FrmGames& g, FrmOpponentsOpen& o) {
    TeamState& t = team();
    const std::string fileNo1 = t.OppPlayerFileNos[1], address1 = t.OppPlayerAddress[1];
    const std::string details1 = t.OppPlayerDetails[1], address2 = t.OppPlayerAddress[2];
    const std::string details2 = t.OppPlayerDetails[2];
    std::string name1 = t.OppPlayerNames[1];
    rt::ResumeNext()([&] { name1 = settleTeamName(g, o); });
    rt::ResumeNext step;
    step([&] { o.txtTeamYear.setText(rt::rtrim(fileNo1)); });
    fillAbbreviation(o, details1);
    fillSchool(o, address2);
    if (fillTeamColor(o, details2)) step([&] { applyTeamColour(g, o); });
    fillHeaderItems(o, parseTeamHeaderItems(address1, false));
    step([&] { o.SSTab1.setTab(0); });
    t.OppPlayerNames[1] = name1;
    t.OppPlayerFileNos[1] = fileNo1;
    t.OppPlayerAddress[1] = address1;
    t.OppPlayerDetails[1] = details1;
    t.OppPlayerAddress[2] = address2;
    t.OppPlayerDetails[2] = details2;
    t.OppTeamChanged = "n";
    t.OppPlayerRecordChanged = "n";
    step([&] { o.lblTeamStats[0].setCaption(rt::str(t.OppPlayerCount - 2)); });
}

// The opponent's game list into its games list and schedule; false when the list is missing or
// cut short (the games before stay).
bool readOpponentGames(FrmGames& g, const std::string& folder) {
    TeamState& t = team();
    bool cutShort = false;
    std::vector<std::string> summaries;
    try {
        summaries = readGameSummaries(folder + t.OppGameFile, cutShort);
    } catch (const rt::Error&) {
        return false;
    }
    int j = 0;
    for (const std::string& summary : summaries) {
        ++j;
        const std::string opponent = rosterSubField(rt::field(summary, "|", 2), 1);
        g.lstOpponentGames.addItem(std::to_string(j) + ": " + opponent);
        t.ScheduleGrid.redimPreserve(j);
        std::array<std::string, 9>& row = t.ScheduleGrid[j];
        row[7] = opponent;
        row[1] = rt::field(summary, "|", 3);
        row[2] = rt::field(summary, "|", 4);
        row[4] = rt::field(summary, "|", 5);
        row[5] = rt::field(summary, "|", 6);
    }
    if (cutShort) {
        forms::msgBox("Problem with file " + t.OppDataDir + t.OppGameFile, forms::vbOKOnly);
        return false;
    }
    t.OppLastGameNo = static_cast<int16_t>(j);
    return true;
}

void selectPreselectedGame(FrmGames& g) {
    const double v = rt::val(g.cmdOpponent[1].tag());
    if (v < 0) return;
    if (v >= g.lstOpponentGames.listCount()) {
        forms::msgBox(kMissingOpponentGame, forms::vbOKOnly);
        return;
    }
    g.lstOpponentGames.setListIndex(static_cast<int>(v));
    g.cmdSaveOpponent.setVisible(false);
    g.cmdOpponent[1].setCaption("Games");
}

}  // namespace

std::string opponentOpenFailureMessage(const std::string& folder, const std::string& name) {
    return "Problem or cannot locate file " + folder + " " + name + "\r\rPlease check disk and try again";
}

std::string createOpponentQuestion(const std::string& opponentPath) {
    return "The opponent's team file cannot be located.\r\rIf you are using the cloud drive click(NO) then "
           "exit out "
           "and download the other team.\r\rDo you want to create a new Team Database for the opponent " +
           opponentPath + "?";
}

std::string opponentUnreadableMessage(const std::string& path) {
    return "The opponent's team file " + path + " cannot be read.  It was left as it is.";
}

std::string opponentNamePrompt(bool fromGameForm) {
    return std::string("Enter a Team Name for the Opponent\r\r") +
           (fromGameForm ? "To avoid this step enter a name in the Game Form for the opponent prior to click "
                           "Live Score"
                         : "To avoid this step enter a name in the Team Form for the opponent");
}

std::string creatingGameListMessage(const std::string& opponentBase) {
    return "The game database file for " + opponentBase +
           " is now being created.\r\rHowever, if there should be game data already for this team \ruse the "
           "Cloud "
           "Drive or Backup Team option to copy all the player and game databases from the original "
           "computer/drive.\r\rYou will be prompted on the next screen if you want to create a new game "
           "database for " +
           opponentBase + ".";
}

void OpenOpponent(std::string& name, std::string& folder) {
    TeamState& t = team();
    t.OppPlayerRecordChanged = "N";
    t.OppTeamChanged = "N";
    if (name.empty()) return;
    t.OppPlayerCount = 0;
    t.OppMaxPlayerFileNo = 0;
    std::optional<Hourglass> pointer;
    try {
        frmOpponentsOpen.unload();
        FrmOpponentsOpen& o = frmOpponentsOpen.get();
        o.setTop(frmGames->top() + 700);
        o.lstPlayers.clear();
        o.setCaption("Opponent: " + name);
        pointer.emplace();
        sizeRosterTables(opponentTables(), t.RosterMax);
        resetVisitorSide(frmGames.get());
        t.OppGameNo = -1;
        t.OppMaxPlayerFileNo = 0;
        if (name == "0" || name == "3") return;
        if (folder.empty()) {
            auto [dir, file] = files::splitAtLastSeparator(files::mapPath(rt::trim(name)));
            folder = rt::trim(dir);
            name = rt::trim(file);
            t.OppDataDir = folder;
        }
        folder = files::withTrailingSlash(files::mapPath(folder));
    } catch (const rt::Error&) {
        forms::msgBox(opponentOpenFailureMessage(t.OppDataDir, name), forms::vbOKOnly);
        return;
    }
    FrmGames& g = frmGames.get();
    FrmOpponentsOpen& o = frmOpponentsOpen.get();
    const int f = files::freeFile();
    bool justCreated = false;
    const Found found = findRoster(name, folder, f, justCreated);
    if (found != Found::Opened) {
        if (found == Found::Unreadable) t.OppTeamFile.clear();
        showNoOpponent(g);
        return;
    }
    files::FileCloser closer(f);
    try {
        readOpponentRoster(f);
    } catch (const rt::Error&) {
        // Opened but not readable to its end: nothing may be saved over it.
        forms::msgBox(opponentUnreadableMessage(folder + name), forms::vbOKOnly);
        t.OppTeamFile.clear();
        t.OppPlayerCount = 0;
        showNoOpponent(g);
        return;
    }
    files::close(f);
    const std::string careerPath = folder + t.OppCareerFile;
    if (readCareerFile(careerPath, t.OppCareerTable) == CareerRead::Missing)
        rt::ResumeNext()([&] { createCareerFile(careerPath); });
    fillOpponentWindow(g, o);
    rt::ResumeNext step;
    step([] { CalcOpponentRecord(); });
    t.OppLastGameNo = 0;
    if (readOpponentGames(g, folder)) {
        step([&] { selectPreselectedGame(g); });
    } else if (g.GameMode3D3[0].value() && !justCreated) {
        forms::msgBox(creatingGameListMessage(t.OppTeamBase), forms::vbInformation,
                      "Creating file: " + t.OppGameFile);
        g.lstOpponentAdd.setVisible(false);
    }
    pointer.reset();
    if (o.lstPlayers.listCount() > 0) step([&] { o.lstPlayers.setListIndex(0); });
    step([&] { g.setFocus(); });
}
