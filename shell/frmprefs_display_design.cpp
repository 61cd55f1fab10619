#include "shell/frmprefs_display_controls.h"

#include <vector>

namespace {

// pctFloors(i) background colours (&HBBGGRR).
constexpr std::string_view FloorColors[] = {"&H91B8D5&", "&H6CA7D7&", "&H99BBD9&", "&H849179&",
                                            "&H69A3BE&", "&H99BBD9&", "&H649DD0&", "&H86A2C6&"};

// A swatch of the grid colour palette: its fill, its text colour (which remembers the last
// chosen colour; the window text colour at design) and its tooltip.
struct Swatch {
    int index;
    std::string_view fill;
    std::string_view text;
    std::string_view tip;
};
constexpr std::string_view WindowText = "&H80000008&";

// The header labels over the palette, left to right, each with the swatches it names in a group
// centred under it.
struct SwatchGroup {
    int caption;  // lblCaption index
    std::string_view header;
    int width;
    std::vector<Swatch> swatches;
};

const std::vector<SwatchGroup>& swatchGroups() {
    static const std::vector<SwatchGroup> groups = {
        {5, "Font  | Color |", 1080, {{5, "&H333639&", "&H333639&", "Grid Font Color"}}},
        {6, "Events", 540, {{4, "&HC0C0C0&", WindowText, ""}}},
        {7, "|  Statistics  |", 960, {{1, "&HE6E6E6&", WindowText, ""}, {2, "&HE6E6E6&", WindowText, ""}}},
        {8, "Scout |", 600, {{3, "&HC0C0C0&", WindowText, ""}}},
        {9,
         "       Reset All        |",
         1500,
         {{8, "&HEBFEFE&", WindowText, "Reset"},
          {0, "&HE6E6E6&", WindowText, "Reset"},
          {9, "&HC0C0C0&", WindowText, "Reset"}}},
    };
    return groups;
}

constexpr int SwatchWidth = 405;

// The defence labels; 1 to 4 carry the marker colours of the defences at those list places.
constexpr std::string_view Defences[] = {"Man", "2-3", "3-2", "1-3-1", "Trap"};
constexpr std::string_view DefenceColors[] = {"&H8000000F&", "&HFF8080&", "&H80FF80&", "&H80FFFF&",
                                              "&HFF80FF&"};

constexpr std::string_view PlayerStats[] = {"Points Given Up", "Points Scored", "Personal Fouls",
                                            "+/- Combos",      "Run (min)",     "Rebounds"};

}  // namespace

// The scoring mode and the player figures side by side at the top, the display switches in two
// columns under them, then the floor samples (the defence labels beside them) and the grid
// colour palette under its header labels.
forms::DesignTable prefsDisplayDesign() {
    using namespace prefs_design;
    forms::DesignTable table = {
        {"SSTab1", -1, forms::Keep, forms::Keep, forms::Keep, forms::Keep, "", {{"Tab", "1"}}},
        {"fraScoringModes", -1, 120, 840, 3480, 720, "SSTab1", {{"Caption", "Live Scoring Modes"}}},
        {"cmbScoringModes",
         -1,
         120,
         270,
         3240,
         315,
         "fraScoringModes",
         {{"Text", "Optional [Set Scoring Mode]"}}},
        {"lblCaption", 1, 120, 1710, 1560, LineHeight, "SSTab1", {{"Caption", "Box Score Font Size"}}},
        {"txtLiveSettings", 13, 1740, 1680, 435, BoxHeight, "SSTab1"},
        {"lblCaption", 2, 120, 2070, 1560, LineHeight, "SSTab1", {{"Caption", "Grid Font Size"}}},
        {"txtLiveSettings", 30, 1740, 2040, 435, BoxHeight, "SSTab1", {{"ToolTipText", "Grid Font Size"}}},
        {"Label10", -1, 2280, 2070, 1320, LineHeight, "SSTab1", {{"Caption", "Set Grid Style:"}}},
        {"fraPlayerStats", -1, 3720, 840, 3540, 1440, "SSTab1", {{"Caption", "In- Game Player Stats"}}},
        {"chkLiveSettings", 5, 120, 270, 700, LineHeight, "fraPlayerStats"},
    };
    for (int i = 0; i < 6; ++i) {
        const std::string_view value = i == PointsGivenUpOption ? "0" : "1";
        table.push_back({"chkPlayerStats",
                         i,
                         120 + (i / 3) * 1740,
                         555 + (i % 3) * RowPitch,
                         1680,
                         LineHeight,
                         "fraPlayerStats",
                         {{"Caption", PlayerStats[i]}, {"Value", value}}});
    }
    stack(table, "chkLiveSettings", {4, 33, 3, 20, 12, 26, 43, 46}, 120, 2400, 3480, "SSTab1");
    stack(table, "chkLiveSettings", {31, 29, 79, 16, 57, 58, 81, 0}, 3720, 2400, 3540, "SSTab1");
    table.push_back(
        {"lblCaption", 3, 120, 4740, 1500, LineHeight, "SSTab1", {{"Caption", "Set Floor Style:"}}});
    for (int i = 0; i < 8; ++i)
        table.push_back({"pctFloors",
                         i,
                         120 + i * 360,
                         5010,
                         330,
                         330,
                         "SSTab1",
                         {{"BackColor", FloorColors[i]}, {"BorderStyle", "0"}}});
    // Shown by the game window's "Display Off/Def Shot Options", beside the floors.
    for (int i = 0; i < 5; ++i)
        table.push_back({"lblShotType",
                         i,
                         3120 + i * 540,
                         5040,
                         480,
                         LineHeight,
                         "SSTab1",
                         {{"Caption", Defences[i]}, {"BackColor", DefenceColors[i]}, {"Visible", "False"}}});
    table.push_back(
        {"lblCaption", 4, 120, 5460, 1500, LineHeight, "SSTab1", {{"Caption", "Set Grid Formats"}}});
    int left = 120;
    for (const SwatchGroup& g : swatchGroups()) {
        table.push_back(
            {"lblCaption", g.caption, left, 5730, g.width, LineHeight, "SSTab1", {{"Caption", g.header}}});
        const int groupWidth = static_cast<int>(g.swatches.size()) * SwatchWidth;
        int swatchLeft = left + (g.width - groupWidth) / 2;
        for (const Swatch& sw : g.swatches) {
            table.push_back(
                {"lblColor",
                 sw.index,
                 swatchLeft,
                 5985,
                 SwatchWidth,
                 345,
                 "SSTab1",
                 {{"BackColor", sw.fill}, {"ForeColor", sw.text}, {"ToolTipText", sw.tip}, {"Caption", ""}}});
            swatchLeft += SwatchWidth;
        }
        left += g.width;
    }
    // Two spare swatches, kept and stored but never shown.
    for (int i : {6, 7})
        table.push_back({"lblColor",
                         i,
                         left + 120 + (i - 6) * 360,
                         5985,
                         330,
                         330,
                         "SSTab1",
                         {{"BackColor", "&HD1FAFA&"}, {"ForeColor", WindowText}, {"Visible", "False"}}});
    // Hidden boxes: the hosted Wi-Fi network's name and password, a box nothing reads, and
    // "No Miss", which hides missed shots.
    table.push_back({"txtLiveSettings", 17, 120, 6480, 1500, BoxHeight, "SSTab1", {{"Visible", "False"}}});
    table.push_back({"txtLiveSettings",
                     18,
                     1740,
                     6480,
                     1500,
                     BoxHeight,
                     "SSTab1",
                     {{"Visible", "False"}, {"PasswordChar", "*"}}});
    table.push_back({"txtLiveSettings", 20, 3360, 6480, 600, BoxHeight, "SSTab1", {{"Visible", "False"}}});
    table.push_back({"chkLiveSettings", 84, 4080, 6480, 1500, LineHeight, "SSTab1", {{"Visible", "False"}}});
    return table;
}
