#include "team/frmopponentsopen.h"

#include "core/team_state.h"
#include "platform/rt/error.h"
#include "team/roster_edit.h"
#include "team/team_save.h"

FrmOpponentsOpen::FrmOpponentsOpen() : RosterWindow(Name) {
    setCaption("Opponent");
    forms::Label& per = lblCareerStats.create(3);
    SSTab1.place(per, 3);
    per.setCaption("Per");
    per.move(2520, 240, 1140, 255);
    cmdImport.setCaption("Import/MaxPreps");
}

RosterHalf FrmOpponentsOpen::half() const {
    TeamState& t = team();
    return {opponentTables(), t.OppTeamChanged, t.OppPlayerRecordChanged, t.OppNewPlayerIndex};
}

int16_t FrmOpponentsOpen::playerCount() const { return team().OppPlayerCount; }

// The opponent editor passes its failures on; the save runs all the same.
void FrmOpponentsOpen::applyPlayerEdit() {
    rt::ResumeNext step;
    step([] { EditOpponentRoster(); });
    step([] { SaveOpponentFile(); });
}
