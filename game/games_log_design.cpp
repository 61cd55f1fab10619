#include "game/games_log_controls.h"

namespace {

using Properties = forms::DesignProperties;

// Inner sizes of the two bordered picture boxes (a fixed single border takes 30 twips a side).
constexpr int BarWidth = 10200 - 60;
constexpr int BarHeight = 480 - 60;
constexpr int LogWidth = 3990;  // the layout counts from the outer width
constexpr int LogHeight = 1380;

// The command bar: undo and preferences at the left, the wide clock start button (its row is the
// clock's), then the other stats and defensive points buttons; the event list lies under the row,
// shown only by live code.
constexpr int ButtonWidth = 600;
constexpr int OtherLeft = BarWidth - 30 - 2 * ButtonWidth;

forms::DesignTable commandBar() {
    const Properties undo = {{"Caption", "&Undo"}, {"Style", "1"}, {"BackColor", "&HC0C0FF&"}, {"Tag", ""}};
    const Properties dpts = {{"Caption", "DPTS"}, {"ToolTipText", "Defensive Points Given Up"}};
    const Properties start = {{"Caption", "S&tart"},
                              {"ToolTipText", "Start/Stop Clock"},
                              {"Style", "1"},
                              {"BackColor", "&HC0C0C0&"},
                              {"Tag", ""}};
    constexpr int startLeft = 30 + 2 * ButtonWidth;
    return {
        {"cmdLive", 0, 30, 0, ButtonWidth, BarHeight, "picLiveControls", undo},
        {"cmdLive",
         3,
         30 + ButtonWidth,
         0,
         ButtonWidth,
         BarHeight,
         "picLiveControls",
         {{"Caption", "Prefs"}}},
        {"cmdClock", 0, startLeft, 0, OtherLeft - startLeft, BarHeight, "picLiveControls", start},
        {"cmdLive", 5, OtherLeft, 0, ButtonWidth, BarHeight, "picLiveControls", {{"Caption", "Other"}}},
        {"cmdLive", 1, OtherLeft + ButtonWidth, 0, ButtonWidth, BarHeight, "picLiveControls", dpts},
        {"lstEvents",
         -1,
         0,
         0,
         BarWidth,
         BarHeight,
         "picLiveControls",
         {{"FontSize", "10"}, {"Visible", "False"}}},
    };
}

// The event log's header row: title and efficiency read-out at the left; the commands and time
// labels right to left from the panel's right edge, as the window's layout lays them.
constexpr int RowTop = 30;
constexpr int RowHeight = 225;
constexpr int Gap = 30;
constexpr int CloseLeft = LogWidth - 60 - 30 - 450;
constexpr int VideoLeft = CloseLeft - Gap - 450;
constexpr int ElapsedLeft = VideoLeft - Gap - 420;
constexpr int LastTimeLeft = ElapsedLeft - Gap - 420;
constexpr int FindLeft = LastTimeLeft - Gap - 720;

forms::DesignTable headerRow() {
    const Properties title = {
        {"Caption", "Events"}, {"ForeColor", "&H0&"}, {"FontUnderline", "False"}, {"Tag", ""}};
    const Properties lastTime = {{"Caption", "0:0"}, {"ToolTipText", "Elapsed (Camera) Time"}, {"Tag", ""}};
    const Properties elapsed = {{"Caption", "0:0"},
                                {"ToolTipText", "Double Click to set time. Camera button to start time"}};
    return {
        {"lblEvents", -1, 30, RowTop, 570, RowHeight, "pctStats(4)", title},
        {"lblLastNet", -1, 630, RowTop, 270, RowHeight, "pctStats(4)", {{"Caption", "Eff"}}},
        {"lblEventClose", 2, FindLeft, RowTop, 720, RowHeight, "pctStats(4)", {{"Caption", "Find Next"}}},
        {"lblLastTime", 1, LastTimeLeft, RowTop, 420, RowHeight, "pctStats(4)", lastTime},
        // The clock of the last event: kept by live entry, never shown in the header.
        {"lblLastTime",
         0,
         LastTimeLeft,
         RowTop,
         420,
         RowHeight,
         "pctStats(4)",
         {{"Caption", "0:0"}, {"Tag", ""}, {"Visible", "False"}}},
        {"lblElapsedTime", -1, ElapsedLeft, RowTop, 420, RowHeight, "pctStats(4)", elapsed},
        {"lblEventClose", 1, VideoLeft, RowTop, 450, RowHeight, "pctStats(4)", {{"Caption", "Video"}}},
        {"lblEventClose", 0, CloseLeft, RowTop, 450, RowHeight, "pctStats(4)", {{"Caption", "Close"}}},
    };
}

// The grid under the header row, with its heading row until live scoring records events.
constexpr int GridLeft = 80;
constexpr int GridTop = 270;

forms::DesignTable eventGrid() {
    forms::DesignValues grid{
        "GridEvents",   0,
        GridLeft,       GridTop,
        LogWidth - 220, LogHeight - GridTop - 100,
        "pctStats(4)",  {{"FixedRows", "0"}, {"FixedCols", "0"}, {"Rows", "1"}, {"Cols", "25"}, {"Tag", ""}}};
    for (const auto& cell :
         forms::headingRow({"T",     "#",   "Run", "Player", "Event", "P",    "Clock", "H",  "V",
                            "Mar",   "Eff", "Pos", "Play",   "Typ",   "Def",  "UCst",  "PG", "Ref",
                            "Video", "End", "Tag", "Loc",    "+/-",   "5man", "5manO"}))
        grid.properties.push_back(cell);
    return {
        grid,
        // Over the first column of the selected row while a game video is set.
        {"imgaddarrow",
         -1,
         GridLeft + 33,
         GridTop + 10,
         240,
         240,
         "pctStats(4)",
         {{"Visible", "False"}, {"Tag", ""}}},
    };
}

}  // namespace

forms::DesignTable gamesLogDesign() {
    forms::DesignTable rows;
    for (auto part : {commandBar(), headerRow(), eventGrid()})
        for (auto& row : part)
            rows.push_back(std::move(row));
    return rows;
}
