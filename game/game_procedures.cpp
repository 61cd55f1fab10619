#include "game/game_procedures.h"

#include "platform/rt/program_state.h"

GameProceduresState& gameProcedures() { return rt::programState<GameProceduresState>(); }

namespace {
void ran(std::string what) { gameProcedures().runs.push_back(std::move(what)); }
}  // namespace

void DrawShotChart(int mode, const std::string& playerFilter) {
    ran("DrawShotChart " + std::to_string(mode) + " \"" + playerFilter + "\"");
}
void UpdateGameClock(int mode) { ran("UpdateGameClock " + std::to_string(mode)); }
void FillFourFactorsGrid(int mode) { ran("FillFourFactorsGrid " + std::to_string(mode)); }
void SaveLiveGame() { ran("SaveLiveGame"); }
void GridPlayCount() { ran("GridPlayCount"); }
void BuildTextBoxScore() { ran("BuildTextBoxScore"); }
void PromptFollowUp() { ran("PromptFollowUp"); }
void ClearPendingEntry(int mode) { ran("ClearPendingEntry " + std::to_string(mode)); }
void LoadStatusForm() { ran("LoadStatusForm"); }
