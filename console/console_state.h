#pragma once
// Program-wide values of the scoring console that other windows read. Plain data.
#include "platform/rt/program_state.h"

#include <cstdint>

struct ConsoleState {
    // 1 while the scoring console is the live-entry window, 0 otherwise.
    std::int16_t ConsoleActive = 0;
};

inline ConsoleState& consoleState() { return rt::programState<ConsoleState>(); }
