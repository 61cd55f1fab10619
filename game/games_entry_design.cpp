#include "game/games_entry_controls.h"

namespace {

// A side scoring button: a grey label that shows only while side scoring is on.
forms::DesignValues scoringButton(std::string_view name, int index, int left, int top, int width, int height,
                                  std::string_view container, std::string_view caption) {
    return {name,
            index,
            left,
            top,
            width,
            height,
            container,
            {{"Caption", caption}, {"BackColor", "&H00C0C0C0&"}, {"Alignment", "2"}, {"Visible", "False"}}};
}

}  // namespace

// The Game Mode switch tops the left column. Side scoring replaces the lists: the left column of
// buttons hangs on "Made" inside Picture4(0), the right one on "Shot Missed" in the opponent
// column, 70 from the body's right edge. The small qualifier buttons sit on the bottom edge of
// "Made" and "Shot Missed"; buttons that replace one another by setting share a place.
forms::DesignTable gamesEntryDesign() {
    using P = std::pair<std::string_view, std::string_view>;
    const P hidden = {"Visible", "False"};
    const P small = {"FontSize", "7"};
    forms::DesignTable rows = {
        {"GameMode3D3", 0, 60, 60, 833, 390, "Panel3D3", {{"Value", "False"}}},
        {"Image2", -1, 943, 60, 425, 390, "Panel3D3"},
        {"pctTallmark", 1, 943, 60, 425, 390, "Panel3D3", {hidden}},
        {"cmdSub", -1, 760, 7125, 730, 435, "Picture4(0)", {{"Caption", "< Score >"}, small, hidden}},

        // Left column, in Picture4(0).
        scoringButton("lblRight", 0, 0, 330, 1275, 900, "Picture4(0)", "Made"),
        scoringButton("lblRight", 7, 0, 915, 275, 285, "Picture4(0)", "U"),
        scoringButton("lblRight", 5, 265, 915, 275, 285, "Picture4(0)", "C"),
        scoringButton("lblRight", 3, 992, 915, 283, 285, "Picture4(0)", "P"),
        scoringButton("lblRight", 2, 0, 1290, 1275, 435, "Picture4(0)", "FT"),
        scoringButton("lblRight", 10, 0, 1770, 612, 435, "Picture4(0)", "+"),
        scoringButton("lblRight", 9, 662, 1770, 612, 435, "Picture4(0)", "-"),
        scoringButton("lblOption2", 1, 0, 2250, 612, 435, "Picture4(0)", "OR"),
        scoringButton("lblOption2", 2, 662, 2250, 612, 435, "Picture4(0)", "DR"),
        scoringButton("lblOption2", 12, 0, 2250, 1275, 435, "Picture4(0)", "Rebound"),
        {"cmdLive", 6, 0, 2250, 1275, 435, "Picture4(0)", {{"Caption", "Clear"}, hidden}},
        scoringButton("lblOption2", 4, 0, 2730, 612, 435, "Picture4(0)", "TO"),
        scoringButton("lblOptionTChrg", 1, 662, 2730, 612, 435, "Picture4(0)", "OF"),
        scoringButton("lblOption2", 5, 0, 3210, 1275, 435, "Picture4(0)", "Steal"),
        scoringButton("lblOptions", 6, 0, 3690, 612, 435, "Picture4(0)", "DE"),
        scoringButton("lblOption2", 8, 665, 3690, 612, 435, "Picture4(0)", "PF"),
        scoringButton("lblOptions", 7, 0, 4170, 1275, 435, "Picture4(0)", "UDef"),

        // Right column, in the body.
        scoringButton("lblRight", 1, 13500, 390, 1490, 900, "Panel3D3", "Shot Missed"),
        scoringButton("lblRight", 4, 13500, 975, 283, 285, "Panel3D3", "P"),
        scoringButton("lblRight", 6, 13780, 975, 275, 285, "Panel3D3", "C"),
        scoringButton("lblRight", 8, 14715, 975, 275, 285, "Panel3D3", "L"),
        scoringButton("lblOption2", 0, 13500, 3270, 721, 435, "Panel3D3", "Block"),
        scoringButton("lblOption2", 6, 14269, 3270, 721, 435, "Panel3D3", "DE"),
        scoringButton("lblOption2", 3, 13500, 3750, 1490, 435, "Panel3D3", "Assist"),
        scoringButton("lblOptionTChrg", 0, 13500, 4230, 721, 435, "Panel3D3", "TC"),
        {"cmdLive", 7, 13500, 6705, 721, 435, "Panel3D3", {{"Caption", "Plays"}, hidden}},
        {"lstPlays", -1, 13500, 370, 1275, 6665, "Panel3D3", {{"Tag", "-1"}, hidden}},
    };
    // The quick-shot labels, one under another below "Shot Missed", dark red on grey.
    static constexpr std::string_view quickShots[] = {"Layup", "2FG", "3FG", "Dunk"};
    for (int i = 1; i <= 4; ++i) {
        forms::DesignValues row = scoringButton("cmbLeft", i, 13500, 1350 + 480 * (i - 1), 1490, 435,
                                                "Panel3D3", quickShots[i - 1]);
        row.properties.emplace_back("ForeColor", "&H00000080&");
        rows.push_back(std::move(row));
    }
    return rows;
}
