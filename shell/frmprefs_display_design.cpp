#include "shell/frmprefs_display_controls.h"

namespace {

// pctFloors(i) background colours (&HBBGGRR).
constexpr std::string_view FloorColors[] = {"&H91B8D5&", "&H6CA7D7&", "&H99BBD9&", "&H849179&",
                                            "&H69A3BE&", "&H99BBD9&", "&H649DD0&", "&H86A2C6&"};

// The swatches left to right under their header labels, and the two hidden spares.
struct Swatch {
    int index;
    std::string_view fill;
    std::string_view text;  // remembers the last chosen colour; the window text colour at design
    std::string_view tip;
};
constexpr std::string_view WindowText = "&H80000008&";
constexpr Swatch Swatches[] = {
    {5, "&H333639&", "&H333639&", "Grid Font Color"},
    {4, "&HC0C0C0&", WindowText, ""},
    {1, "&HE6E6E6&", WindowText, ""},
    {2, "&HE6E6E6&", WindowText, ""},
    {3, "&HC0C0C0&", WindowText, ""},
    {8, "&HEBFEFE&", WindowText, "Reset"},
    {0, "&HE6E6E6&", WindowText, "Reset"},
    {9, "&HC0C0C0&", WindowText, "Reset"},
};

// The defence labels; 1 to 4 carry the marker colours of the defences at those list places.
constexpr std::string_view Defences[] = {"Man", "2-3", "3-2", "1-3-1", "Trap"};
constexpr std::string_view DefenceColors[] = {"&H8000000F&", "&HFF8080&", "&H80FF80&", "&H80FFFF&",
                                              "&HFF80FF&"};

constexpr std::string_view PlayerStats[] = {"Points Given Up", "Points Scored", "Personal Fouls",
                                            "+/- Combos",      "Run (min)",     "Rebounds"};

}  // namespace

// The scoring mode and the player figures side by side at the top, the display switches in two
// columns under them, then the floor samples and the grid colour palette, the defence labels last.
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
        {"lblCaption", 3, 120, 4740, 1500, LineHeight, "SSTab1", {{"Caption", "Set Floor Style:"}}},
        {"lblCaption", 4, 3120, 4740, 1500, LineHeight, "SSTab1", {{"Caption", "Set Grid Formats"}}},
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
    // "No Miss" hides missed shots; hidden, it keeps the place after the right column.
    table.push_back({"chkLiveSettings",
                     84,
                     3720,
                     2400 + 7 * RowPitch,
                     3540,
                     LineHeight,
                     "SSTab1",
                     {{"Visible", "False"}}});
    for (int i = 0; i < 8; ++i)
        table.push_back({"pctFloors",
                         i,
                         120 + i * 360,
                         5010,
                         330,
                         330,
                         "SSTab1",
                         {{"BackColor", FloorColors[i]}, {"BorderStyle", "0"}}});
    // Header labels over the palette: each spans the swatches it names.
    const forms::DesignTable headers = {
        {"lblCaption", 5, 3120, 5010, 810, LineHeight, "SSTab1", {{"Caption", "Font  | Color |"}}},
        {"lblCaption", 6, 3930, 5010, 405, LineHeight, "SSTab1", {{"Caption", "Events"}}},
        {"lblCaption", 7, 4335, 5010, 810, LineHeight, "SSTab1", {{"Caption", "|  Statistics  |"}}},
        {"lblCaption", 8, 5145, 5010, 405, LineHeight, "SSTab1", {{"Caption", "Scout |"}}},
        {"lblCaption", 9, 5550, 5010, 1215, LineHeight, "SSTab1", {{"Caption", "       Reset All        |"}}},
    };
    table.insert(table.end(), headers.begin(), headers.end());
    int left = 3120;
    for (const Swatch& s : Swatches) {
        table.push_back(
            {"lblColor",
             s.index,
             left,
             5265,
             405,
             345,
             "SSTab1",
             {{"BackColor", s.fill}, {"ForeColor", s.text}, {"ToolTipText", s.tip}, {"Caption", ""}}});
        left += 405;
    }
    for (int i : {6, 7})
        table.push_back({"lblColor",
                         i,
                         6840,
                         5265 + (i - 6) * 330,
                         330,
                         330,
                         "SSTab1",
                         {{"BackColor", "&HD1FAFA&"}, {"ForeColor", WindowText}, {"Visible", "False"}}});
    // Shown by the game window's "Display Off/Def Shot Options".
    for (int i = 0; i < 5; ++i)
        table.push_back({"lblShotType",
                         i,
                         120 + i * 540,
                         5700,
                         480,
                         LineHeight,
                         "SSTab1",
                         {{"Caption", Defences[i]}, {"BackColor", DefenceColors[i]}, {"Visible", "False"}}});
    // The hosted Wi-Fi network's name and password and a box nothing reads: hidden.
    table.push_back({"txtLiveSettings", 20, 3360, 6000, 600, BoxHeight, "SSTab1", {{"Visible", "False"}}});
    table.push_back({"txtLiveSettings", 17, 120, 6000, 1500, BoxHeight, "SSTab1", {{"Visible", "False"}}});
    table.push_back({"txtLiveSettings",
                     18,
                     1740,
                     6000,
                     1500,
                     BoxHeight,
                     "SSTab1",
                     {{"Visible", "False"}, {"PasswordChar", "*"}}});
    return table;
}
