#include "team/team_window_state.h"

#include "platform/rt/program_state.h"

TeamWindowState& teamWindow() { return rt::programState<TeamWindowState>(); }
