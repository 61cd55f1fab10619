#include "game/games_frame_controls.h"

// The court panel holds the court picture at its design width (5775) between two columns of court
// labels; the three list columns and the card panels take what is left of a 1024 pixel screen.
// The live stat-entry arrangement: header strips over the body; in the body the game list, the
// line-up column, the view area and the opponent column; in the view area the court between the
// two card panels, the command bar, the box scores and the event log. Views that replace one
// another share a place and start hidden.
forms::DesignTable gamesFrameDesign() {
    const std::pair<std::string_view, std::string_view> hidden = {"Visible", "False"};
    return {
        {"Picture1", -1, 0, 0, 15180, 9330},
        {"Panel3D1", -1, 60, 30, 8760, 1140, "Picture1"},
        {"panelBackDrop", -1, 8880, 30, 6240, 1140, "Picture1"},
        {"panelGameClock", -1, 9907, 50, 4185, 1100, "Picture1"},
        {"SSPanel3", -1, 8880, 30, 6240, 1140, "Picture1", {hidden}},
        {"panelPlayer", 0, 60, 70, 3600, 1060, "Picture1", {hidden}},
        {"panelPlayer", 1, 11520, 70, 3600, 1060, "Picture1", {hidden}},
        {"Panel3D3", -1, 60, 1200, 15060, 7770, "Picture1"},
        {"Picture4", 0, 1620, 60, 1500, 7650, "Panel3D3"},
        {"Panel3D4", 1, 3180, 60, 10260, 7650, "Panel3D3"},
        {"Picture3", -1, 0, 0, 10260, 330, "Panel3D4(1)"},
        {"pctTabLine", -1, 0, 330, 10260, 30, "Panel3D4(1)"},
        {"pctStats", 6, 30, 390, 1537, 5310, "Panel3D4(1)"},
        {"pctStats", 1, 1597, 390, 7065, 5310, "Panel3D4(1)"},
        {"pctStats", 7, 8692, 390, 1537, 5310, "Panel3D4(1)"},
        {"pctStats", 0, 1597, 390, 5310, 5310, "Panel3D4(1)", {hidden}},
        {"pctStats", 2, 1597, 390, 7065, 5310, "Panel3D4(1)", {hidden}},
        {"pctStats", 3, 1597, 390, 7065, 5310, "Panel3D4(1)", {hidden}},
        {"picLiveControls", -1, 30, 5730, 10200, 480, "Panel3D4(1)"},
        {"pctStats", 5, 30, 6240, 6180, 1380, "Panel3D4(1)"},
        {"pctStats", 4, 6240, 6240, 3990, 1380, "Panel3D4(1)"},
        {"pctStats", 8, 6240, 6240, 3990, 1380, "Panel3D4(1)", {hidden}},
    };
}
