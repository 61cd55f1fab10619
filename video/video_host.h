#pragma once
// What the video controls strip needs of the window that hosts it: the player inside.
#include "video/video_player.h"

class VideoHost {
public:
    virtual ~VideoHost() = default;
    virtual VideoPlayer& player() = 0;

protected:
    VideoHost() = default;
};
