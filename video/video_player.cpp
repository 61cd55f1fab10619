#include "video/video_player.h"

namespace {
VideoPlayerFactory& factory() {
    static VideoPlayerFactory f;
    return f;
}
}  // namespace

void setVideoPlayerFactory(VideoPlayerFactory f) { factory() = std::move(f); }

std::unique_ptr<VideoPlayer> makeVideoPlayer(VideoPlayerKind kind) {
    if (factory()) return factory()(kind);
    return std::make_unique<VideoPlayer>();
}
