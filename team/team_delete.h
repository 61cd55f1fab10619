#pragma once
// DeleteTeam: removes a closed team's files from a folder after the user confirms. Missing files
// and files that cannot be deleted are skipped; dialog failures reach the caller.
#include <cstdint>
#include <string>

// flag: -1 on entry means the caller's dialog was cancelled; on return 1 (OK, deleted) or 2
// (Cancel) when the confirmation was asked. folder gets a trailing separator.
void DeleteTeam(int16_t& flag, const std::string& fileName, std::string& folder);
