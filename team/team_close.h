#pragma once
// The save question of closing the team, asked by the team window whenever it is unloaded (Close
// Team, Open Team, the window's close box, a restore), so no way of closing loses an edit.
#include <string>

// A changed roster or player record asks "OK To Save Changes To " & TeamFile (Yes, No, Cancel);
// a switched Career box saves without asking; No marks the team unchanged. False when the team
// must stay open: the user cancelled, or the save did not take (it reported why).
bool settleTeamChanges();

std::string closeSaveQuestion(const std::string& teamFile);
