#include "core/mvp_state.h"

#include "platform/rt/program_state.h"

MvpState& mvp() { return rt::programState<MvpState>(); }
