#include "team/team_records.h"

// The figures come with the season, career and team record tables; nothing to show before.
void CalcTeamRecord() {}
void CalcOpponentRecord() {}
void SizeRecordGrid() {}
void FillGameFilter(int16_t) {}
void ShowPlayerStats() {}
