#pragma once
// The team record and statistics services the team files call (won-lost records, the record
// grid, the game filter lists, the selected player's statistics). Until the season and career
// tables are built these do nothing: the opening of a team and the player list call them at the
// points where the figures will be shown. None raises.
#include <cstdint>

void CalcTeamRecord();
void CalcOpponentRecord();
void SizeRecordGrid();
// p names the filter list to leave alone; 10 refills all of them.
void FillGameFilter(int16_t p);
void ShowPlayerStats();
