#include "shell/shell_state.h"

#include "platform/rt/program_state.h"

ShellState& shell() { return rt::programState<ShellState>(); }
