#include "game/games_plays_controls.h"

forms::DesignTable gamesPlaysDesign() {
    return {
        {"lblPlays", 1, 30, 30, 1140, 255, "pctStats(8)", {{"Caption", "Offense"}}},
        {"lblPlays", 2, 1200, 30, 1140, 255, "pctStats(8)"},
        {"lblPlays", 3, 2370, 30, 1140, 255, "pctStats(8)", {{"Caption", "Options"}, {"Tag", "1"}}},
        {"gridCodes", -1, 30, 330, 3630, 2400, "pctStats(8)"},
    };
}
