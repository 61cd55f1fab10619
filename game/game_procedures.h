#pragma once
// Procedures of the game window's live subsystems that other commands start by name. Each does the
// least its callers rely on for now: it notes in the run record that it ran, with its arguments,
// so a test can tell which of them a command started.
#include <string>
#include <vector>

struct GameProceduresState {
    std::vector<std::string> runs;  // "UpdateGameClock 0", in the order they ran
};
GameProceduresState& gameProcedures();

void DrawShotChart(int mode, const std::string& playerFilter);
void UpdateGameClock(int mode);
void FillFourFactorsGrid(int mode);
void SaveLiveGame();
void GridPlayCount();
void BuildTextBoxScore();
void PromptFollowUp();
void ClearPendingEntry(int mode);
void LoadStatusForm();
