#pragma once
// What the video controls strip needs of the window that hosts it: the window itself, the player
// inside and its "Exit" button.
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "video/video_player.h"

class VideoHost {
public:
    virtual ~VideoHost() = default;
    virtual forms::Form& window() = 0;
    virtual VideoPlayer& player() = 0;
    virtual forms::CommandButton& closeButton() = 0;

protected:
    VideoHost() = default;
};
