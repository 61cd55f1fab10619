#pragma once
// Program-wide values of the team and opponent windows (subsystems 32-37). Plain data.
#include <cstdint>

struct TeamWindowState {
    // The answer to the photo download question: 0 not asked yet, 6 download missing photos, 7 not.
    int16_t AutoPhotos = 0;
};

TeamWindowState& teamWindow();
