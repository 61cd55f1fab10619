#include "shell/frmprefs_subs_controls.h"

namespace {

constexpr std::string_view Guides[] = {
    "Make Display/Shot Chart Larger", "Calibrate Your Touchscreen", "Visit Our Video Training Site",
    "Setup iPad/Android 2nd Display", "Disable Edge Swipe",         "Re-Enable"};

}  // namespace

// The play list and the sub bar at the top, the game factor options and the training guides
// under them, the pictures that other windows copy along the bottom.
forms::DesignTable prefsSubsDesign() {
    using namespace prefs_design;
    forms::DesignTable table = {
        {"SSTab1", -1, forms::Keep, forms::Keep, forms::Keep, forms::Keep, "", {{"Tab", "5"}}},
        {"fraPlayList",
         -1,
         120,
         840,
         3480,
         2040,
         "SSTab1",
         {{"Caption", "Offensive and Defensive Play List"}}},
        {"chkLiveSettings", 10, 120, 300, 700, LineHeight, "fraPlayList"},
        {"cmdPlayList", -1, 1980, 255, 1380, ButtonHeight, "fraPlayList", {{"Caption", "Edit Play List"}}},
        {"lblCaption", 23, 120, 720, 900, LineHeight, "fraPlayList", {{"Caption", "Columns"}}},
        {"txtLiveSettings", 9, 1020, 690, 435, BoxHeight, "fraPlayList"},
        {"lblCaption", 24, 1620, 720, 900, LineHeight, "fraPlayList", {{"Caption", "Font Size"}}},
        {"txtLiveSettings", 10, 2520, 690, 435, BoxHeight, "fraPlayList"},

        {"fraSubBar", -1, 3720, 840, 3540, 2040, "SSTab1", {{"Caption", "Check-In Sub Bar Settings"}}},
        // Shown by a double click on the silhouette picture below.
        {"chkBeta",
         -1,
         120,
         300 + 5 * RowPitch,
         3300,
         LineHeight,
         "fraSubBar",
         {{"Caption", "ZarvoSub"}, {"Value", "0"}, {"Visible", "False"}}},

        {"fraFactors", -1, 120, 3000, 3480, 1860, "SSTab1", {{"Caption", "Game Factor and Scout Settings"}}},
        {"chkPossessions",
         -1,
         120,
         870,
         3240,
         LineHeight,
         "fraFactors",
         {{"Caption", " Est Possessions"},
          {"Value", "0"},
          {"ToolTipText", "use Estimated Possessions instead of Actual"}}},
        {"optFG", -1, 120, 1200, 1140, LineHeight, "fraFactors", {{"Caption", "FG%"}}},
        {"optEff", -1, 1320, 1200, 1140, LineHeight, "fraFactors", {{"Caption", "Efficiency"}}},
        {"optStarts", -1, 2520, 1200, 900, LineHeight, "fraFactors", {{"Caption", "Starts"}}},
        {"optTo", -1, 120, 1485, 1140, LineHeight, "fraFactors", {{"Caption", "Turnovers"}}},
        {"optReb", -1, 1320, 1485, 1140, LineHeight, "fraFactors", {{"Caption", "Rebounds"}}},

        {"fraGuides", -1, 3720, 3000, 3540, 2040, "SSTab1", {{"Caption", "Training Guides"}}},

        {"PhotoHome", -1, 120, 5040, 735, 900, "SSTab1", {{"Stretch", "True"}, {"BorderStyle", "1"}}},
        {"PhotoHomeFemale", -1, 960, 5040, 735, 900, "SSTab1", {{"Stretch", "True"}, {"BorderStyle", "1"}}},
    };
    stack(table, "chkLiveSettings", {24, 32, 50}, 120, 1080, 3240, "fraPlayList");
    stack(table, "chkLiveSettings", {48, 49, 56, 69, 37}, 120, 300, 3300, "fraSubBar");
    stack(table, "chkLiveSettings", {65, 35}, 120, 300, 3240, "fraFactors");
    for (int i = 0; i < 6; ++i)
        table.push_back({"lblControlPanel",
                         i,
                         120,
                         300 + i * RowPitch,
                         3300,
                         LineHeight,
                         "fraGuides",
                         {{"Caption", Guides[i]}, {"FontUnderline", "False"}}});
    // The event tag button's pictures: untagged, "H", "X".
    for (int i = 0; i < 3; ++i)
        table.push_back({"pctHighlight", i, 1860 + i * 420, 5040, 360, 360, "SSTab1"});
    return table;
}
