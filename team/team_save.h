#pragma once
// Writing the open team's and the opponent's roster and career files back, after turning the
// previous versions into .bak/.ba2/.CAK backups. Failures are reported through ReportError and
// the status line; nothing is thrown to the caller, and a failed save keeps the change flag.
void SaveTeamFile();
void SaveOpponentFile();
