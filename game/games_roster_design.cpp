#include "game/games_roster_controls.h"

forms::DesignTable gamesRosterDesign() {
    return {
        {"lstAddPlayers", -1, 60, 330, 1800, 1335, "Panel3D3"},
        {"lstOrder", -1, 0, 330, 1800, 1335, "Picture4(0)"},
        {"lstOpponentAdd", -1, 13320, 3090, 1930, 1335, "Panel3D3"},
        {"lstOpponent", -1, 13320, 330, 1930, 1335, "Panel3D3"},
        {"lstOpponentGames", -1, 13320, 4560, 1930, 915, "Panel3D3"},
        {"VScroll3", 1, 13065, 330, 255, 1335, "Panel3D3"},
        {"lblVisitorName", -1, 13320, 60, 1930, 255, "Panel3D3"},
        {"lblGameNoOpp", -1, 13320, 5600, 600, 255, "Panel3D3"},
        {"cmdSaveGame", -1, 0, 1800, 1200, 375, "Picture4(0)", {{"Caption", "&Add Game"}}},
        {"cmdSaveOpponent", -1, 13320, 6000, 1200, 375, "Panel3D3", {{"Caption", "&Add Game"}}},
        {"cmdOpponent", 0, 13320, 6420, 900, 375, "Panel3D3", {{"Caption", "Oppnt"}}},
        {"cmdOpponent", 1, 14280, 6420, 900, 375, "Panel3D3", {{"Caption", "Games"}, {"Tag", "-1"}}},
        {"lblOpenOpponent",
         -1,
         13320,
         6840,
         1930,
         255,
         "Panel3D3",
         {{"Caption", "+ Open Opponent"}, {"Visible", "False"}}},
    };
}
