#pragma once
// The two recent teams of the File menu (RecentTeam1, RecentTeam2) and their entries' captions.
#include <string>

// Shows RecentTeam1 and RecentTeam2 on the main window's entries "1: " and "2: ".
void showRecentTeams();

// The roster at oldRoster was renamed to newRoster (paths): an entry naming the old roster names
// the new one, and entry 2 goes when it then names the same roster as entry 1, so the menu offers
// no stale and no doubled team.
void followRenamedRoster(const std::string& oldRoster, const std::string& newRoster);

// Whether two roster paths name the same file: folders by their real place, names in any letter
// case, Windows paths mapped.
bool sameRoster(const std::string& a, const std::string& b);
