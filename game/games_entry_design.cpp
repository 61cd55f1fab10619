#include "game/games_entry_controls.h"

forms::DesignTable gamesEntryDesign() {
    return {
        {"GameMode3D3", 0, 60, 7020, 1200, 375, "Panel3D3"},
    };
}
