#include "shell/recent_teams.h"

#include "core/team_folder.h"
#include "core/team_state.h"
#include "platform/files/paths.h"
#include "platform/rt/wildcard.h"
#include "shell/mainmenu.h"

void showRecentTeams() {
    if (!Mainmenu.isLoaded()) return;
    Mainmenu->OpenFileList.setCaption("1: " + team().RecentTeam1);
    Mainmenu->OpenFileList2.setCaption("2: " + team().RecentTeam2);
}

bool sameRoster(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    const auto [folderA, nameA] = files::splitAtLastSeparator(files::mapPath(a));
    const auto [folderB, nameB] = files::splitAtLastSeparator(files::mapPath(b));
    return rt::sameFileName(nameA, nameB) && sameFolder(folderA, folderB);
}

void followRenamedRoster(const std::string& oldRoster, const std::string& newRoster) {
    TeamState& t = team();
    for (std::string* entry : {&t.RecentTeam1, &t.RecentTeam2})
        if (sameRoster(*entry, oldRoster)) *entry = newRoster;
    if (sameRoster(t.RecentTeam2, t.RecentTeam1)) t.RecentTeam2.clear();
    showRecentTeams();
}
