#include "game/games_court_controls.h"

#include <string>

namespace {

// Card geometry in twips, inside a court panel 1750 wide.
constexpr int PanelWidth = 1750;
constexpr int CardTop = 300;
constexpr int CardHeight = 800;

struct CardRows {
    forms::DesignTable& rows;
    std::string_view panel;

    void label(std::string_view name, int index, std::string_view caption, int left, int top, int width,
               int height, bool visible = true, std::string_view fontSize = {}) {
        forms::DesignValues row{name, index, left, top, width, height, panel, {{"Caption", caption}}};
        if (!fontSize.empty()) row.properties.emplace_back("FontSize", fontSize);
        if (!visible) row.properties.emplace_back("Visible", "False");
        rows.push_back(std::move(row));
    }
};

// Card k of a side: side 0 the home panel (pctStats 6), side 1 the visitor panel (pctStats 7). The
// visitor card mirrors the home card: photo on the left, points on the right.
void addCard(forms::DesignTable& rows, int side, int k) {
    const bool home = side == 0;
    CardRows card{rows, home ? "pctStats(6)" : "pctStats(7)"};
    const int t = CardTop + (k - 1) * CardHeight;
    const int zero = k - 1 + 5 * side;  // elements numbered from 0
    const int one = k + 5 * side;       // elements numbered from 1
    const int body = home ? 30 : 450;
    card.label(home ? "lblHome" : "lblVisitor", k, "_", home ? PanelWidth - 330 : 30, t, 300, 240);
    card.label("lblName", one, "Name", body, t, 1260, 240);
    rows.push_back({home ? "PhotoHome" : "PhotoVisitor",
                    k,
                    home ? PanelWidth - 420 : 30,
                    t + 240,
                    390,
                    390,
                    card.panel,
                    {{"Stretch", "True"}, {"Visible", "False"}}});
    card.label("lblPicPts", zero, "PTS", body, t + 240, 420, 200);
    card.label("lblPts", zero, "0", body, t + 440, 420, 300, true, "12");
    card.label("lblPicHead", one, "PF", body + 420, t + 240, 300, 200);
    card.label("lblFoul", zero, "0", body + 420, t + 440, 300, 300, true, "12");
    card.label("lblPicplus", one, "+/-", body + 720, t + 240, 300, 200);
    card.label("lblCombo", zero, "0", body + 720, t + 440, 300, 300);
    card.label("lblPicrun", one, "Run", body + 1020, t + 240, 300, 200, home);
    card.label("lblRun", zero, "1", body + 1020, t + 440, 300, 300, home);
    card.label("lblDPts", zero, "0", home ? PanelWidth - 330 : 30, t + 640, 300, 150, false);
    // Rebounds: header k+9 (home) or k+14 (visitor), values k+9/k+19 or k+14/k+24; hidden at design.
    const int reb = k + 9 + 5 * side;
    card.label("lblPicPts", reb, "REB ", body + 420, t + 240, 600, 200, false);
    card.label("lblPts", reb, "0", body + 420, t + 440, 300, 300, false);
    card.label("lblPts", reb + 10, "0", body + 720, t + 440, 300, 300, false);
}

}  // namespace

forms::DesignTable gamesCourtDesign() {
    forms::DesignTable rows = {
        {"lblTeamName", 1, 30, 30, 1200, 240, "pctStats(7)"},
        {"lblVisitor", 0, PanelWidth - 360, 30, 330, 240, "pctStats(7)", {{"Caption", "T"}, {"Tag", "TEAM"}}},
        {"PhotoVisitor", 0, 30, 30, 240, 240, "pctStats(7)"},
    };
    for (int side = 0; side < 2; ++side)
        for (int k = 1; k <= 5; ++k)
            addCard(rows, side, k);
    for (int i = 5; i <= 9; ++i)
        rows.push_back({"Label8",
                        i,
                        30,
                        CardTop + (i - 5) * CardHeight,
                        240,
                        240,
                        "pctStats(7)",
                        {{"Visible", "False"}}});
    return rows;
}
