#include "video/video_state.h"

#include "platform/rt/program_state.h"

VideoState& videoState() { return rt::programState<VideoState>(); }
