#include "game/game_load_state.h"

#include "platform/rt/program_state.h"

GameLoadState& gameLoad() { return rt::programState<GameLoadState>(); }
