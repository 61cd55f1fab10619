#include "game/games_header_controls.h"

forms::DesignTable gamesHeaderDesign() {
    return {
        // Items 2 and 3 hold the open team's and the opponent's side markers.
        {"lblWhoisHome", 0, 120, 60, 540, 255, "Picture1"},
        {"lblWhoisHome", 1, 720, 60, 540, 255, "Picture1"},
        {"lblWhoisHome", 2, 1320, 60, 540, 255, "Picture1", {{"Caption", "H"}}},
        {"lblWhoisHome", 3, 1920, 60, 540, 255, "Picture1", {{"Caption", "V"}}},
        {"lblTeam", 0, 2640, 60, 2880, 255, "Picture1"},
        {"lblTeam", 1, 5640, 60, 2880, 255, "Picture1"},
        {"txtTeam", -1, 8640, 60, 2400, 315, "Picture1", {{"Text", "Opponent"}}},
        {"lblStatusLine", -1, 120, 9420, 14880, 255, "Picture1"},
    };
}
