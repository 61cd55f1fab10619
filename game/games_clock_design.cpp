#include "game/games_clock_controls.h"

forms::DesignTable gamesClockDesign() {
    return {
        {"cmdLiveExit", -1, 1440, 9000, 1200, 375, "Picture1", {{"Caption", "LiveScore"}}},
    };
}
