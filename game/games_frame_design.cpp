#include "game/games_frame_controls.h"

// The live stat-entry arrangement: header strips over the body; in the body the game list, the
// line-up column, the view area and the opponent column; in the view area the court between the
// two card panels, the command bar, the box scores and the event log. Views that replace one
// another share a place and start hidden.
forms::DesignTable gamesFrameDesign() {
    const std::pair<std::string_view, std::string_view> hidden = {"Visible", "False"};
    return {
        {"Picture1", -1, 0, 0, 15410, 9750},
        {"Panel3D1", -1, 60, 30, 8940, 1140, "Picture1"},
        {"panelBackDrop", -1, 9060, 30, 6290, 1140, "Picture1"},
        {"panelGameClock", -1, 10112, 50, 4185, 1100, "Picture1"},
        {"SSPanel3", -1, 9060, 30, 6290, 1140, "Picture1", {hidden}},
        {"panelPlayer", 0, 60, 70, 3600, 1060, "Picture1", {hidden}},
        {"panelPlayer", 1, 11700, 70, 3600, 1060, "Picture1", {hidden}},
        {"Panel3D3", -1, 60, 1200, 15310, 8160, "Picture1"},
        {"Picture4", 0, 1920, 60, 1800, 8040, "Panel3D3"},
        {"Panel3D4", 1, 3780, 60, 9480, 8040, "Panel3D3"},
        {"Picture3", -1, 0, 0, 9480, 330, "Panel3D4(1)"},
        {"pctTabLine", -1, 0, 330, 9480, 30, "Panel3D4(1)"},
        {"pctStats", 6, 30, 390, 1750, 4320, "Panel3D4(1)"},
        {"pctStats", 1, 1810, 390, 5860, 4320, "Panel3D4(1)"},
        {"pctStats", 7, 7700, 390, 1750, 4320, "Panel3D4(1)"},
        {"pctStats", 0, 1810, 390, 5310, 4320, "Panel3D4(1)", {hidden}},
        {"pctStats", 2, 1810, 390, 5860, 4320, "Panel3D4(1)", {hidden}},
        {"pctStats", 3, 1810, 390, 5860, 4320, "Panel3D4(1)", {hidden}},
        {"picLiveControls", -1, 30, 4740, 9420, 480, "Panel3D4(1)"},
        {"pctStats", 5, 30, 5250, 5700, 2760, "Panel3D4(1)"},
        {"pctStats", 4, 5760, 5250, 3690, 2760, "Panel3D4(1)"},
        {"pctStats", 8, 5760, 5250, 3690, 2760, "Panel3D4(1)", {hidden}},
    };
}
