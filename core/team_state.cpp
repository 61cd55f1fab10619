#include "core/team_state.h"

#include "platform/files/paths.h"
#include "platform/rt/program_state.h"

TeamState::TeamState() : DataDir(files::defaultDataDir()) { PositionLayouts.redim(10, 17); }

TeamState& team() { return rt::programState<TeamState>(); }

std::string UserStatDefFile() { return team().DataDir + team().TeamBase + ".def"; }
