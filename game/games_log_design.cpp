#include "game/games_log_controls.h"

namespace {

// The command bar: undo and preferences at the left, the wide clock start button, then the other
// stats and defensive points buttons; the event list lies under the row, shown only by live code.
forms::DesignTable commandBar() {
    return {
        {"cmdLive",
         0,
         30,
         15,
         600,
         450,
         "picLiveControls",
         {{"Caption", "&Undo"}, {"Style", "1"}, {"BackColor", "&HC0C0FF&"}, {"Tag", ""}}},
        {"cmdLive", 3, 630, 15, 600, 450, "picLiveControls", {{"Caption", "Prefs"}}},
        {"cmdLive", 5, 8190, 15, 600, 450, "picLiveControls", {{"Caption", "Other"}}},
        {"cmdLive",
         1,
         8790,
         15,
         600,
         450,
         "picLiveControls",
         {{"Caption", "DPTS"}, {"ToolTipText", "Defensive Points Given Up"}}},
        {"lstEvents", -1, 0, 15, 9420, 450, "picLiveControls", {{"FontSize", "10"}, {"Visible", "False"}}},
    };
}

// The event log: title and efficiency read-out at the left of the header row, the commands and
// time labels laid right to left from the panel's right edge, the grid under them.
forms::DesignTable eventLog() {
    forms::DesignValues grid{
        "GridEvents",  0,
        100,           270,
        3470,          2390,
        "pctStats(4)", {{"FixedRows", "0"}, {"FixedCols", "0"}, {"Rows", "1"}, {"Cols", "25"}, {"Tag", ""}}};
    for (const auto& cell :
         forms::headingRow({"T",     "#",   "Run", "Player", "Event", "P",    "Clock", "H",  "V",
                            "Mar",   "Eff", "Pos", "Play",   "Typ",   "Def",  "UCst",  "PG", "Ref",
                            "Video", "End", "Tag", "Loc",    "+/-",   "5man", "5manO"}))
        grid.properties.push_back(cell);
    return {
        {"lblEvents",
         -1,
         60,
         30,
         600,
         225,
         "pctStats(4)",
         {{"Caption", "Events"}, {"ForeColor", "&H0&"}, {"FontUnderline", "False"}, {"Tag", ""}}},
        {"lblLastNet", -1, 690, 30, 300, 225, "pctStats(4)", {{"Caption", "Eff"}}},
        {"lblEventClose", 2, 1020, 30, 750, 225, "pctStats(4)", {{"Caption", "Find Next"}}},
        {"lblLastTime",
         1,
         1800,
         30,
         420,
         225,
         "pctStats(4)",
         {{"Caption", "0:0"}, {"ToolTipText", "Elapsed (Camera) Time"}, {"Tag", ""}}},
        // The clock of the last event: kept by live entry, never shown in the header.
        {"lblLastTime",
         0,
         1800,
         30,
         420,
         225,
         "pctStats(4)",
         {{"Caption", "0:0"}, {"Tag", ""}, {"Visible", "False"}}},
        {"lblElapsedTime",
         -1,
         2250,
         30,
         420,
         225,
         "pctStats(4)",
         {{"Caption", "0:0"}, {"ToolTipText", "Double Click to set time. Camera button to start time"}}},
        {"lblEventClose", 1, 2700, 30, 450, 225, "pctStats(4)", {{"Caption", "Video"}}},
        {"lblEventClose", 0, 3180, 30, 450, 225, "pctStats(4)", {{"Caption", "Close"}}},
        grid,
        // Over the first column of the selected row while a game video is set.
        {"imgaddarrow", -1, 133, 280, 240, 240, "pctStats(4)", {{"Visible", "False"}, {"Tag", ""}}},
    };
}

}  // namespace

forms::DesignTable gamesLogDesign() {
    forms::DesignTable rows = commandBar();
    for (auto& row : eventLog())
        rows.push_back(std::move(row));
    return rows;
}
