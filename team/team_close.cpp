#include "team/team_close.h"

#include "core/team_state.h"
#include "platform/forms/ui_driver.h"
#include "team/frmteamsopen.h"
#include "team/team_save.h"

namespace {

bool unsaved(const std::string& teamChanged) { return teamChanged == "Y" || teamChanged == "C"; }

}  // namespace

std::string closeSaveQuestion(const std::string& teamFile) { return "OK To Save Changes To " + teamFile; }

bool settleTeamChanges() {
    TeamState& t = team();
    if (t.PlayerRecordChanged == "Y") t.TeamChanged = "Y";
    if (t.TeamChanged == "C") SaveTeamFile();
    if (t.TeamChanged != "Y") return !unsaved(t.TeamChanged);
    const int answer = forms::msgBox(closeSaveQuestion(t.TeamFile), forms::vbYesNoCancel);
    if (answer == forms::vbCancel) return false;
    if (answer == forms::vbNo) {
        t.TeamChanged = "N";
        return true;
    }
    if (t.PlayerRecordChanged == "Y") frmTeamsOpen->cmdSavePlayer.setValue(true);
    if (unsaved(t.TeamChanged)) SaveTeamFile();
    return !unsaved(t.TeamChanged);
}
