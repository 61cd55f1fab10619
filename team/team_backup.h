#pragma once
// BackupTeam: copies one team file by file into a folder the user chooses (mode 2), or back from
// a backup folder (mode 3) and then opens it; a backup writes the team's backup record
// TeamBase & ".bks". Everything is told through dialogs; dialog failures reach the caller.
#include <cstdint>
#include <string>

inline constexpr int16_t kBackupMode = 2;
inline constexpr int16_t kRestoreMode = 3;

void BackupTeam(int16_t mode);
