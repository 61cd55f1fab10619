#include "team/team_save.h"

#include "core/team_files.h"
#include "core/team_folder.h"
#include "core/team_state.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/text.h"
#include "shell/frmstatus.h"
#include "shell/report_error.h"
#include "team/frmopponentsopen.h"
#include "team/frmteamsopen.h"

namespace {

// One half of the team state as the save sees it.
struct SaveSide {
    std::string& file;
    std::string& base;
    const std::string& dir;
    int16_t count;
    RosterTables tables;
    std::string& playerRecordChanged;
    std::string& teamChanged;
    bool isTeam;
    std::string countZeroMessage;
};

// Sets the window's status line only when the window is there: loading it here would empty the
// team tables halfway through the save.
void setStatusLine(bool isTeam, const std::string& text) {
    if (isTeam) {
        if (FrmTeamsOpen* f = frmTeamsOpen.loaded()) f->lblStatusLine.setCaption(text);
    } else if (FrmOpponentsOpen* f = frmOpponentsOpen.loaded()) {
        f->lblStatusLine.setCaption(text);
    }
}

void reportFailure(int number) {
    auto n = static_cast<int16_t>(number);
    ReportError(n);
}

void saveRoster(SaveSide s) {
    if (rt::trim(s.file).empty()) return;
    if (s.count == 0) {
        forms::msgBox(s.countZeroMessage, forms::vbOKOnly);
        return;
    }
    if (const size_t dot = s.file.find('.'); dot != std::string::npos) s.base = s.file.substr(0, dot);
    if (s.file == s.base + ".bak") {
        const int answer =
            forms::msgBox("OK to overwrite " + s.base + ".tm with backup ?", forms::vbYesNoCancel);
        if (answer == forms::vbCancel) return;
        if (answer == forms::vbYes) s.file = s.base + ".tm";
    }
    s.playerRecordChanged = "N";
    rotateRosterBackups(s.dir, s.file, s.base, s.isTeam);
    if (s.isTeam) s.tables.names[2] = layoutsText(team().PositionLayouts);
    const TeamFilesWrite written =
        writeTeamFiles(s.dir + s.file, s.dir + s.base + ".CAR", s.tables, s.count,
                       [&s](int k) { frmStatus->setCaption("Saving " + s.tables.names[k]); });
    switch (written.outcome) {
        case TeamFilesWrite::Outcome::Written:
            s.teamChanged = "N";
            setStatusLine(s.isTeam, s.file + " Saved");
            frmStatus->setCaption("Saving Career Information for " + s.tables.names[1]);
            return;
        case TeamFilesWrite::Outcome::RosterNotOpened:
            reportFailure(written.error);
            setStatusLine(s.isTeam, "Changes in " + s.file + " Not Saved.  Please check disk.");
            return;
        case TeamFilesWrite::Outcome::CareerNotWritten:
            // The disk does not hold what memory holds: the team still needs saving.
            reportFailure(written.error);
            setStatusLine(s.isTeam, "Career Changes in " + s.file + " Not Saved.  Please check disk.");
            return;
    }
}

}  // namespace

void SaveTeamFile() {
    TeamState& t = team();
    saveRoster({t.TeamFile, t.TeamBase, t.DataDir, t.PlayerCount, teamTables(), t.PlayerRecordChanged,
                t.TeamChanged, true, "There was a problem saving your team roster file.  Please try again"});
}

void SaveOpponentFile() {
    TeamState& t = team();
    saveRoster({t.OppTeamFile, t.OppTeamBase, t.OppDataDir, t.OppPlayerCount, opponentTables(),
                t.OppPlayerRecordChanged, t.OppTeamChanged, false,
                "There was a problem saving the roster file for " + t.OppTeamFile + ".  Please try again"});
}
