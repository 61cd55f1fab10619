#include "game/games_view_controls.h"

#include <array>
#include <string>

namespace {

// The strip left to right: the "Live" switch, then the tabs. "Lineups" follows "BoxScore", which
// the window's layout keeps so (it pulls "Lineups" back to the strip's end when room runs out),
// so those two close the row. A tab is its bold caption plus 120 twips wide.
struct StripItem {
    int index;  // lblCareerStats index; -1 for lblLiveStats
    const char* caption;
    int width;
};
constexpr std::array<StripItem, 12> Strip = {{
    {-1, "Live", 450},
    {0, "Stats", 525},
    {1, "Shot Chart", 960},
    {9, "Large Chart", 1050},
    {3, "Info", 420},
    {5, "Events", 660},
    {6, "+/-", 315},
    {7, "Summary", 870},
    {8, "Scout", 585},
    {10, "Game Factors", 1170},
    {2, "BoxScore", 885},
    {4, "Lineups", 750},
}};

constexpr int StripStart = 30;
constexpr int TabGap = 45;
constexpr int LineupsGap = 70;  // "Lineups" stands 70 twips after "BoxScore"
constexpr int TabTop = 15;
constexpr int TabHeight = 240;
constexpr int CurrentTab = 1;  // the window opens on "Shot Chart"

constexpr const char* PlainTab = "&HB3B3B3&";
constexpr const char* MarkedTab = "&HC0C0C0&";

}  // namespace

// The tab strip on Picture3 with "Shot Chart" marked as the current view, the marker around it and
// the tab line joining it to the view panels below.
forms::DesignTable gamesViewDesign() {
    forms::DesignTable rows;
    int left = StripStart;
    int markerLeft = 0;
    int markerWidth = 0;
    for (const StripItem& item : Strip) {
        if (item.index == 4) left += LineupsGap - TabGap;
        if (item.index < 0) {
            rows.push_back({"lblLiveStats",
                            -1,
                            left,
                            TabTop,
                            item.width,
                            TabHeight,
                            "Picture3",
                            {{"Caption", item.caption},
                             {"Alignment", "2"},
                             {"FontBold", "False"},
                             {"ForeColor", "&H400000&"},
                             {"ToolTipText", "Turn on Live Scoring Mode"}}});
        } else {
            const bool current = item.index == CurrentTab;
            rows.push_back({"lblCareerStats",
                            item.index,
                            left,
                            TabTop,
                            item.width,
                            TabHeight,
                            "Picture3",
                            {{"Caption", item.caption},
                             {"Alignment", "2"},
                             {"BackColor", current ? MarkedTab : PlainTab},
                             {"FontBold", current ? "True" : "False"}}});
            if (current) {
                markerLeft = left - 30;
                markerWidth = item.width + 20;
            }
        }
        left += item.width + TabGap;
    }
    rows.push_back({"shpTab", -1, markerLeft, 0, markerWidth, TabTop + TabHeight + 15, "Picture3"});
    // The tab line runs in the gap between the strip and the view panels.
    rows.push_back({"pctTabLine",
                    -1,
                    markerLeft + 65,
                    345,
                    markerWidth - 30,
                    30,
                    "Panel3D4(1)",
                    {{"BackColor", MarkedTab}, {"BorderStyle", "0"}}});
    // The view's caption panel heads the stat page.
    rows.push_back({"lblStatType", -1, 30, 30, 840, 300, "pctStats(0)", {{"Caption", "Basic"}}});
    return rows;
}
