#include "core/team_save.h"

#include "core/team_files.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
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

void reportFailure(const rt::Error& error) {
    auto n = static_cast<int16_t>(error.number());
    ReportError(n);
}

void rotateBackups(const SaveSide& s) {
    const std::string d = s.dir;
    const std::string ba2 = d + s.base + ".ba2", bak = d + s.base + ".bak";
    const std::string car = d + s.base + ".CAR", cak = d + s.base + ".CAK";
    rt::ResumeNext step;
    if (s.isTeam) {
        step([&] { files::kill(ba2); });
        step([&] { files::name(bak, ba2); });
    }
    step([&] { files::kill(bak); });
    step([&] { files::name(d + s.file, bak); });
    step([&] { files::kill(cak); });
    step([&] { files::name(car, cak); });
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
    rotateBackups(s);

    const std::string before = s.teamChanged;
    const int rosterFile = files::freeFile();
    try {
        files::open(s.dir + s.file, files::Mode::Output, rosterFile);
    } catch (const rt::Error& e) {
        reportFailure(e);
        setStatusLine(s.isTeam, "Changes in " + s.file + " Not Saved.  Please check disk.");
        return;
    }
    FileCloser closeRoster(rosterFile);
    try {
        const int careerFile = files::freeFile();
        files::open(s.dir + s.base + ".CAR", files::Mode::Output, careerFile);
        FileCloser closeCareer(careerFile);
        if (s.isTeam) s.tables.names[2] = layoutsText(team().PositionLayouts);
        for (int k = 1; k <= s.count; ++k) {
            frmStatus->setCaption("Saving " + s.tables.names[k]);
            files::print(rosterFile, rosterLineText(s.tables, k));
        }
        s.teamChanged = "N";
        setStatusLine(s.isTeam, s.file + " Saved");
        files::close(rosterFile);
        frmStatus->setCaption("Saving Career Information for " + s.tables.names[1]);
        for (int k = 1; k <= s.count; ++k) {
            files::print(careerFile, s.tables.career(1, k));
            files::print(careerFile, s.tables.career(2, k));
        }
        files::close(careerFile);
    } catch (const rt::Error& e) {
        // The disk does not hold what memory holds: the team still needs saving.
        s.teamChanged = before;
        reportFailure(e);
        setStatusLine(s.isTeam, "Career Changes in " + s.file + " Not Saved.  Please check disk.");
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
