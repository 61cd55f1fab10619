#pragma once
// Program-wide values of the game video helpers (subsystem 91). Plain data; nothing here raises.
#include <string>

struct VideoState {
    // The folder of the game videos; the preferences' Browse leaves the chosen folder here too.
    std::string VideoFolder;
};

VideoState& videoState();
