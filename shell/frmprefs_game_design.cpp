#include "shell/frmprefs_game_controls.h"

// Game length, time-outs and bonus in a column of captions and boxes on the left; the 3 on 3
// rules and the game buttons on the right.
forms::DesignTable prefsGameDesign() {
    using namespace prefs_design;
    forms::DesignTable table = {
        {"SSTab1", -1, forms::Keep, forms::Keep, forms::Keep, forms::Keep, "", {{"Tab", "0"}}},
    };
    // lblLiveSettings(caption) beside txtLiveSettings(box), one pair a row.
    constexpr std::pair<int, int> pairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 16}};
    int top = 900;
    for (const auto& [caption, box] : pairs) {
        table.push_back({"lblLiveSettings", caption, 120, top + CaptionDrop, 1740, LineHeight, "SSTab1"});
        table.push_back({"txtLiveSettings", box, 1920, top, 495, BoxHeight, "SSTab1"});
        top += 360;
    }
    const forms::DesignTable rest = {
        {"lblLiveSettings", 7, 120, 3450, 1740, LineHeight, "SSTab1"},
        {"cmbPlayers", -1, 1920, 3420, 615, 315, "SSTab1", {{"Text", "5"}}},
        {"cmdPlayers", -1, 2595, 3405, 495, ButtonHeight, "SSTab1", {{"Caption", "Set"}}},
        {"chkLiveSettings", 39, 120, 4560, 1500, LineHeight, "SSTab1"},
        {"txtLiveSettings", 11, 1920, 4545, 495, BoxHeight, "SSTab1"},
        {"lblCaption",
         0,
         2475,
         4575,
         2900,
         LineHeight,
         "SSTab1",
         {{"Caption", "Events recorded before each save"}}},
        {"chkLiveSettings", 34, 120, 4980, 2880, LineHeight, "SSTab1"},
        {"chkLiveSettings", 94, 3120, 4980, 2880, LineHeight, "SSTab1"},
        {"chkLiveSettings", 71, 120, 5265, 2880, LineHeight, "SSTab1"},
        {"fraThreeOnThree", -1, 3300, 840, 3960, 1800, "SSTab1", {{"Caption", "Optional 3 on 3 Rules"}}},
        {"chkLiveSettings",
         64,
         120,
         1125,
         3600,
         LineHeight,
         "fraThreeOnThree",
         {{"ToolTipText", "For tracking elapsed time only"}}},
        // The game buttons, two columns under the rules.
        {"cmdLive", 0, 3300, 2760, 1890, 375, "SSTab1", {{"Caption", "Reset GAME"}}},
        {"cmdLive", 1, 5370, 2760, 1890, 375, "SSTab1", {{"Caption", "Clear Fouls/Bonus"}}},
        {"cmdLive", 2, 3300, 3195, 1890, 375, "SSTab1", {{"Caption", "Clear  EVENTS"}}},
        {"cmdLive", 5, 5370, 3195, 1890, 375, "SSTab1", {{"Caption", "Reset Timeouts"}}},
        {"cmdClock", 0, 3300, 3630, 1890, 375, "SSTab1", {{"Caption", "Reset Clock"}}},
        {"cmdLive", 6, 5370, 3630, 1890, 375, "SSTab1", {{"Caption", "Set Score to 0-0"}}},
        {"cmdImportGame", -1, 3300, 4065, 1890, 375, "SSTab1", {{"Caption", "Import Game"}}},
        {"cmdLive", 3, 5370, 4065, 1890, 375, "SSTab1", {{"Caption", "End Game"}}},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    stack(table, "chkLiveSettings", {61, 63, 73}, 120, 270, 3600, "fraThreeOnThree");
    stack(table, "chkLiveSettings", {72}, 120, 1410, 3600, "fraThreeOnThree");
    return table;
}
