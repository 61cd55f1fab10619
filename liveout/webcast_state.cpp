#include "liveout/webcast_state.h"

#include "platform/rt/program_state.h"

WebcastState& webcast() { return rt::programState<WebcastState>(); }
