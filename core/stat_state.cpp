#include "core/stat_state.h"

#include "platform/files/paths.h"
#include "platform/rt/program_state.h"

StatState::StatState() : ProgramDir(files::defaultProgramDir()) {}

StatState& stats() { return rt::programState<StatState>(); }
