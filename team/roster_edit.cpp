#include "team/roster_edit.h"

#include "core/player_file.h"
#include "core/team_files.h"
#include "core/team_state.h"
#include "exchange/import_state.h"
#include "game/frmgames.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/clock.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"
#include "shell/frmstatus.h"
#include "shell/report_error.h"
#include "team/frmopponentsopen.h"
#include "team/frmteamsopen.h"
#include "team/team_save.h"

#include <optional>

namespace {

// Failures while the data file is made start the add again; the third one gives up.
constexpr int kAddAttempts = 3;

// What differs between the team and the opponent editor.
struct EditSide {
    bool isTeam;
    RosterWindow& window;
    RosterTables tables;
    int16_t& count;
    rt::Variant& maxFileNo;
    rt::Variant& newIndex;
    std::string& recordChanged;
    std::string& teamChanged;
    const std::string& dataDir;
    const std::string& rosterFile;
};

enum class AddResult { Added, Cancelled, GaveUp };

bool gameWindowOpen(const EditSide& s) { return !s.isTeam || s.window.cmdSavePlayer.tag() == "N"; }

bool prefsCoverTheWindow() {
    FrmPrefs* prefs = frmPrefs.loaded();
    return prefs && (prefs->visible() || prefs->Picture1.visible());
}

void replaceItem(forms::ListBox& list, int i, const std::string& text) {
    list.removeItem(i);
    list.addItem(text, i);
}

// The game window's lists and court labels follow a renamed or renumbered player.
void correctGameWindow(const EditSide& s, int e, const std::string& name, const std::string& number) {
    FrmGames& g = frmGames.get();
    const std::string oldName = s.tables.names[e];
    const std::string oldNumber = uniformNumber(s.tables.details[e]);
    const std::string oldLabel = playerLabel(s.tables.details[e], oldName);
    const std::string newLabel = number + " " + name;
    forms::ListBox& bench = s.isTeam ? g.lstAddPlayers : g.lstOpponentAdd;
    for (int i = 0; i < bench.listCount(); ++i) {
        if (bench.list(i) == oldLabel) {
            replaceItem(bench, i, newLabel);
            return;
        }
    }
    forms::ListBox& order = s.isTeam ? g.lstOrder : g.lstOpponent;
    for (int i = 0; i < order.listCount(); ++i) {
        if (order.list(i) == oldLabel) {
            replaceItem(order, i, newLabel);
            return;
        }
        if (order.list(i) == "> " + oldName) {
            replaceItem(order, i, "> " + name);
            auto& court = s.isTeam ? g.lblHome : g.lblVisitor;
            for (int n = 1; n <= 5; ++n) {
                if (court[n].caption() != oldNumber) continue;
                court[n].setCaption(number);
                court[n].setTag(name);
                g.lblName[s.isTeam ? n : n + 5].setCaption(newLabel);
                break;
            }
            return;
        }
    }
}

// The new player's data file; a file of that number that already holds data is asked about.
AddResult makePlayerFile(const EditSide& s, const std::string& name) {
    for (int attempt = 1; attempt <= kAddAttempts; ++attempt) {
        try {
            const int number = static_cast<int>(s.maxFileNo.toNumber()) + 1;
            const std::string path =
                s.dataDir + s.rosterFile.substr(0, s.rosterFile.find('.')) + "." + std::to_string(number);
            if (importState().ImportConfirm == 1 &&
                forms::msgBox(confirmAddMessage(name, path), forms::vbOKCancel) == forms::vbCancel)
                return AddResult::Cancelled;
            bool create = true;
            if (const std::optional<std::string> firstLine = playerFileInUse(path)) {
                const int answer = forms::msgBox(fileExistsMessage(path, name, *firstLine),
                                                 forms::vbYesNoCancel, kFileExistsTitle);
                if (answer == forms::vbCancel) return AddResult::Cancelled;
                create = answer == forms::vbYes;
            }
            if (create) createPlayerFile(path, playerFileHeader(s.rosterFile, number, name));
            return AddResult::Added;
        } catch (const rt::Error& e) {
            auto n = static_cast<int16_t>(e.number());
            ReportError(n);
        }
    }
    return AddResult::GaveUp;
}

void writeEntry(const EditSide& s, int e) {
    RosterWindow& w = s.window;
    s.tables.names[e] = w.txtName.text();
    const std::string address[] = {w.txtAddress.text(),   w.txtCity.text(),        w.txtState.text(),
                                   w.txtZip.text(),       w.txtGrade.text(),       w.txtAge.text(),
                                   w.txtHeight[0].text(), w.txtBats[0].text(),     w.txtBats[1].text(),
                                   w.txtDoB.text(),       w.txtEmail.text(),       w.txtHeight[1].text(),
                                   w.txtBats[2].text(),   w.txtBats[3].text(),     w.txtBats[4].text(),
                                   w.txtPhone[1].text(),  w.cmbSecPosition.text(), w.Photo.tag()};
    std::string joined = address[0];
    for (size_t i = 1; i < std::size(address); ++i)
        joined += "~" + address[i];
    s.tables.address[e] = joined;
    const std::string notes = rt::replace(w.txtNotes.text(), "\r\n", "<CF>");
    s.tables.details[e] =
        w.txtPhone[0].text() + "~" + notes + "~" + w.cmbPosition.text() + "~" + w.txtNumber.text();
}

void takeCareerGrid(const EditSide& s, int e) {
    RosterWindow& w = s.window;
    forms::Grid& grid = w.StatGrid;
    s.tables.career(2, e) = "";
    for (int r = 2; r < grid.rows(); ++r) {
        std::array<std::string, 20> cells;
        for (int c = 0; c < 20 && c < grid.cols(); ++c)
            cells[c] = grid.textMatrix(r, c);
        const std::string text = careerTextOfGridRow(r == 2 ? w.txtTeamYear.text() : cells[0], cells);
        if (r == 2)
            s.tables.career(1, e) = text + "\t";
        else if (rt::val(text) != 0)
            s.tables.career(2, e) += text + "\t|";
    }
    grid.setFixedCols(0);
    if (grid.rows() > 3) grid.setFixedRows(3);
}

void finishEdit(const EditSide& s, int selected, bool added, const std::string& name) {
    RosterWindow& w = s.window;
    s.recordChanged = "N";
    w.cmdSavePlayer.setFontBold(false);
    s.teamChanged = "Y";
    w.lblTeamStats[0].setCaption(rt::str(s.count - 2));
    w.lstPlayers.setListIndex(added ? s.count - 3 : selected);
    frmStatus->lblStatusLine.setCaption(name + " Saved");
    if (s.isTeam) {
        if (team().AddPlayerMode == "ON" && !gameWindowOpen(s)) w.cmdAddPlayer.setFocus();
    } else if (w.cmdAddPlayer.isShowing() && !prefsCoverTheWindow()) {
        w.cmdAddPlayer.setFocus();
    }
    frmStatus->lblStatusLine.setCaption(kEditDoneHint);
}

void refuseDuplicate(const EditSide& s) {
    forms::driver().beep();
    if (s.isTeam) {
        forms::msgBox(duplicatePlayerMessage(s.window.txtName.text()), forms::vbOKOnly);
        s.recordChanged = "N";
        s.window.txtName.setFocus();
        return;
    }
    forms::msgBox(kDuplicateOpponentPlayer, forms::vbOKOnly);
    s.recordChanged = "";
    if (s.window.txtName.isShowing() && !prefsCoverTheWindow()) s.window.txtName.setFocus();
}

void editRoster(const EditSide& s) {
    RosterWindow& w = s.window;
    if (s.recordChanged != "Y") {
        if (s.teamChanged == "Y") s.isTeam ? SaveTeamFile() : SaveOpponentFile();
        return;
    }
    if (!s.isTeam && w.lstPlayers.listCount() == 0) s.newIndex = 3;
    const int selected = w.lstPlayers.listIndex();
    w.txtName.setText(rt::trim(w.txtName.text()));
    w.txtNumber.setText(rt::trim(w.txtNumber.text()));
    std::string name = rosterSpelling(w.txtName.text());
    if (s.isTeam && name.empty() && rt::val(w.txtNumber.text()) > 0) name = "Player" + w.txtNumber.text();
    if (name != w.txtName.text()) w.txtName.setText(name);
    if (s.isTeam && name.empty()) {
        forms::msgBox(kNoPlayerName, forms::vbOKOnly);
        w.txtName.setFocus();
        return;
    }
    if (selected == -1) {
        for (int k = 1; k <= s.count; ++k) {
            if (rt::ucase(s.tables.names[k]) == rt::ucase(name)) {
                refuseDuplicate(s);
                return;
            }
        }
    }
    const double index = s.newIndex.toNumber();
    if (index <= 0) return;
    const int e = static_cast<int>(index);
    const bool added = e > s.count;
    if (!added) {
        w.lstPlayers.removeItem(e - 3);
        w.lstPlayers.addItem(name, e - 3);
        if (gameWindowOpen(s)) correctGameWindow(s, e, name, w.txtNumber.text());
    } else {
        const AddResult made = makePlayerFile(s, name);
        if (made == AddResult::Cancelled) return;
        if (made == AddResult::GaveUp) {
            if (!s.isTeam) {
                FrmGames& g = frmGames.get();
                forms::msgBox(opponentDatabaseMissingMessage(g.cmdOpponent[0].tag()), forms::vbOKOnly);
                g.cmdOpponent[0].setTag("");
            } else {
                w.lblStatusLine.setCaption("Player " + name + " Not Added.  Please check disk.");
            }
            return;
        }
        w.lstPlayers.addItem(name);
        if (gameWindowOpen(s)) {
            FrmGames& g = frmGames.get();
            (s.isTeam ? g.lstAddPlayers : g.lstOpponentAdd).addItem(w.txtNumber.text() + " " + name);
        }
        ++s.count;
        s.maxFileNo = s.maxFileNo + rt::Variant(1);
        const std::string number = rt::cstr(s.maxFileNo.toNumber());
        s.tables.fileNos[e] = s.tables.padFileNos ? rt::fixed(number, 10) : number;
    }
    writeEntry(s, e);
    if (w.chkCareer.value() == 1) takeCareerGrid(s, e);
    finishEdit(s, selected, added, name);
}

}  // namespace

std::string fileExistsMessage(const std::string& path, const std::string& playerName,
                              const std::string& firstLine) {
    return "The Datafile <" + path + "> for player " + playerName +
           " already exists and contains data.\r\rThis is the player name and date the initial file was "
           "created:\r" +
           firstLine +
           "\r\rNote:\rIf you are missing your entire team roster press [Cancel] and exit out without saving "
           "changes "
           "(choose NO when prompted to save changes). Then choose [Open Existing Team], change the file "
           "type from "
           ".tm to .bak and open the backup team.  Then press [SAVE] to restore your roster.\r\rDo you want "
           "to clear "
           "the data and create a new file?";
}

std::string duplicatePlayerMessage(const std::string& playerName) {
    return "A Player named [" + playerName +
           "] is already on the team.  Duplicate player names are not allowed";
}

std::string confirmAddMessage(const std::string& playerName, const std::string& path) {
    return "OK To Add <" + playerName + "> as " + path;
}

std::string opponentDatabaseMissingMessage(const std::string& opponentPath) {
    return "Could not locate the Opponent's Database :" + opponentPath +
           "\r\rPress the Oppnt button or Lineups to find the team database";
}

void EditTeamRoster() {
    TeamState& t = team();
    FrmTeamsOpen& w = frmTeamsOpen.get();
    const EditSide side{true,
                        w,
                        teamTables(),
                        t.PlayerCount,
                        t.MaxPlayerFileNo,
                        t.NewPlayerIndex,
                        t.PlayerRecordChanged,
                        t.TeamChanged,
                        t.DataDir,
                        t.TeamFile};
    // A failure ends the edit where it happened; what changed so far stays.
    try {
        editRoster(side);
    } catch (const rt::Error&) {
    }
}

void EditOpponentRoster() {
    TeamState& t = team();
    FrmOpponentsOpen& w = frmOpponentsOpen.get();
    editRoster({false, w, opponentTables(), t.OppPlayerCount, t.OppMaxPlayerFileNo, t.OppNewPlayerIndex,
                t.OppPlayerRecordChanged, t.OppTeamChanged, t.OppDataDir, t.OppTeamFile});
}
