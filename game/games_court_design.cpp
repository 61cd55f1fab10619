#include "game/games_court_controls.h"

#include <array>
#include <utility>
#include <vector>

// The players on court. In the live entry panel pctStats(1) a column of court labels stands on
// each side of the court picture: the defence selector on top, the five players, the team slot
// "T" at the bottom. Each card panel (pctStats 6 home, 7 visitor, 1537 x 5310) holds the team
// name, a card per court slot and a row of command buttons; the cards are laid out again at run
// time from the panel width.
namespace {

using Property = std::pair<std::string_view, std::string_view>;
constexpr Property hidden = {"Visible", "False"};
constexpr Property centred = {"Alignment", "2"};

// Court label columns inside pctStats(1), beside the court picture.
constexpr int HomeColumnLeft = 0;
constexpr int VisitorColumnLeft = 6405;
constexpr int ColumnWidth = 600;
constexpr int FirstLabelTop = 345;
constexpr int LabelHeight = 690;
constexpr int LabelPitch = LabelHeight + 15;

// Card geometry inside a card panel; its 3-D border leaves 1477 x 5250 inside.
constexpr int PanelWidth = 1537;
constexpr int InnerWidth = PanelWidth - 60;
constexpr int CardTop = 315;
constexpr int CardHeight = 705;
constexpr int NameHeight = 225;
constexpr int HeadHeight = 195;
constexpr int ValueHeight = 285;
constexpr int ButtonTop = CardTop + 5 * CardHeight + 30;

struct Place {
    int left, top, width, height;
};

void add(forms::DesignTable& rows, std::string_view name, int index, std::string_view container, Place at,
         std::vector<Property> properties = {}) {
    rows.push_back({name, index, at.left, at.top, at.width, at.height, container, std::move(properties)});
}

void courtColumns(forms::DesignTable& rows) {
    for (const auto& [name, left] :
         {std::pair{"lblHome", HomeColumnLeft}, std::pair{"lblVisitor", VisitorColumnLeft}}) {
        for (int k = 1; k <= 5; ++k)
            add(rows, name, k, "pctStats(1)",
                {left, FirstLabelTop + (k - 1) * LabelPitch, ColumnWidth, LabelHeight},
                {{"Caption", "_"}, {"BackColor", "&HC0C0C0&"}, {"FontSize", "20"}, centred, {"Tag", ""}});
        add(rows, name, 0, "pctStats(1)", {left, FirstLabelTop + 5 * LabelPitch, ColumnWidth, 375},
            {{"Caption", "T"}, {"BackColor", "&HC0C0C0&"}, {"FontSize", "14"}, centred, {"Tag", ""}});
    }
}

struct Column {
    int left, width;
};
// Stat columns of a card: points, fouls, plus/minus, time on court.
constexpr std::array<Column, 4> columns = {{{30, 420}, {465, 300}, {780, 360}, {1155, 300}}};

void label(forms::DesignTable& rows, std::string_view panel, std::string_view name, int index,
           std::string_view caption, Column at, int top, int height, bool big = false, bool visible = true) {
    forms::DesignValues row{name, index, at.left, top, at.width, height, panel, {{"Caption", caption}}};
    if (big) row.properties.emplace_back("FontSize", "12");
    if (!visible) row.properties.push_back(hidden);
    rows.push_back(std::move(row));
}

// Card k of a side: side 0 home (pctStats 6), side 1 visitor (pctStats 7). Elements of the
// families numbered from 0 take k - 1 (+ 5 for the visitor), those numbered from 1 take k (+ 5).
void card(forms::DesignTable& rows, int side, int k) {
    const bool home = side == 0;
    const std::string_view panel = home ? "pctStats(6)" : "pctStats(7)";
    const int t = CardTop + (k - 1) * CardHeight;
    const int zero = k - 1 + 5 * side;
    const int one = k + 5 * side;
    const int heads = t + NameHeight, values = heads + HeadHeight;
    label(rows, panel, "lblName", one, "Name", {30, InnerWidth - 60}, t, NameHeight);
    // The photo stands at the panel's outer edge while photos are shown (hidden at design).
    add(rows, home ? "PhotoHome" : "PhotoVisitor", k, panel,
        {home ? InnerWidth - 390 - 30 : 30, heads, 390, 390}, {{"Stretch", "True"}, {"Tag", ""}, hidden});
    label(rows, panel, "lblPicPts", zero, "PTS", columns[0], heads, HeadHeight);
    label(rows, panel, "lblPts", zero, "0", columns[0], values, ValueHeight, true);
    label(rows, panel, "lblPicHead", one, "PF", columns[1], heads, HeadHeight);
    label(rows, panel, "lblFoul", zero, "0", columns[1], values, ValueHeight, true);
    label(rows, panel, "lblPicplus", one, "+/-", columns[2], heads, HeadHeight);
    label(rows, panel, "lblCombo", zero, "0", columns[2], values, ValueHeight, true);
    label(rows, panel, "lblPicrun", one, "Run", columns[3], heads, HeadHeight);
    label(rows, panel, "lblRun", zero, "1", columns[3], values, ValueHeight, true);
    rows.back().properties.emplace_back("Tag", "0");
    // Shown by their settings: defensive points, the rebounds (offensive k+9/k+14, defensive
    // k+19/k+24 with the caption k+9/k+14) and the time-in stamp.
    label(rows, panel, "lblDPts", zero, "0", {1470, 180}, heads, HeadHeight, false, false);
    const int reb = k + 9 + 5 * side;
    label(rows, panel, "lblPicPts", reb, "REB ", {465, 660}, heads, HeadHeight, false, false);
    label(rows, panel, "lblPts", reb, "0", columns[1], values, ValueHeight, true, false);
    label(rows, panel, "lblPts", reb + 10, "0", columns[2], values, ValueHeight, true, false);
    label(rows, panel, "Label8", zero, "", {1470, 180}, values, HeadHeight, false, false);
    rows.back().properties.emplace_back("Tag", "");
}

void cardPanels(forms::DesignTable& rows) {
    add(rows, "lblTeamName", 0, "pctStats(6)", {30, 30, InnerWidth - 60, 255},
        {{"Caption", "Home Team"}, centred, {"Tag", ""}});
    add(rows, "lblTeamName", 1, "pctStats(7)", {30, 30, InnerWidth - 60, 255},
        {{"Caption", "+ Add Team"}, centred, {"Tag", ""}});
    // Point guard marks and the video marks over the team name; shown only by their settings.
    add(rows, "imgPointGuard", 0, "pctStats(6)", {InnerWidth - 240 - 100, 30, 240, 240}, {hidden});
    add(rows, "lblPGNo", 0, "pctStats(6)", {InnerWidth - 240 - 75, 30, 195, 240},
        {{"Caption", "#"}, {"Tag", ""}, hidden});
    add(rows, "imgPlayVideo", -1, "pctStats(6)", {InnerWidth - 240 - 155, 30, 240, 240},
        {{"Tag", ""}, hidden});
    add(rows, "imgStream", -1, "pctStats(6)", {60, 30, 240, 240}, {{"Tag", ""}, hidden});
    add(rows, "imgPointGuard", 1, "pctStats(7)", {100, 30, 240, 240}, {hidden});
    add(rows, "lblPGNo", 1, "pctStats(7)", {125, 30, 195, 240}, {{"Caption", "#"}, {"Tag", ""}, hidden});
    // Slot markers: a frame round the chosen card and two lines from it towards its court label.
    add(rows, "shpHome", -1, "pctStats(6)", {10, CardTop - 10, InnerWidth - 20, CardHeight}, {hidden});
    add(rows, "shpVisitor", -1, "pctStats(7)", {10, CardTop - 10, InnerWidth - 20, CardHeight}, {hidden});
    add(rows, "Line2Home", 0, "pctStats(6)", {forms::Keep, forms::Keep, forms::Keep, forms::Keep},
        {{"X1", "1630"}, {"X2", "1660"}, {"Y1", "315"}, {"Y2", "315"}, hidden});
    add(rows, "Line2Home", 1, "pctStats(6)", {forms::Keep, forms::Keep, forms::Keep, forms::Keep},
        {{"X1", "1630"}, {"X2", "1660"}, {"Y1", "1020"}, {"Y2", "1020"}, hidden});
    for (int side = 0; side < 2; ++side)
        for (int k = 1; k <= 5; ++k)
            card(rows, side, k);
    // Command buttons under the cards.
    add(rows, "cmdLive", 4, "pctStats(6)", {30, ButtonTop, 480, 360},
        {{"Caption", "Plays"}, {"FontSize", "7"}});
    add(rows, "cmdReplay", -1, "pctStats(6)", {525, ButtonTop, 945, 360},
        {{"Caption", "Post Online"}, {"FontSize", "7"}});
    add(rows, "cmdLive", 2, "pctStats(7)", {30, ButtonTop, 870, 360}, {{"Caption", "Defense"}});
    // The event mark button shows a picture, no caption.
    add(rows, "cmdLive", 8, "pctStats(7)", {915, ButtonTop, 540, 360}, {{"Caption", ""}, {"Tag", ""}});
}

}  // namespace

forms::DesignTable gamesCourtDesign() {
    forms::DesignTable rows;
    courtColumns(rows);
    cardPanels(rows);
    return rows;
}
