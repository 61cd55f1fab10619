#include "game/games_plays_controls.h"

namespace {

// Outer size of the bordered plays panel; the layout counts from it.
constexpr int PanelWidth = 3990;
constexpr int PanelHeight = 1380;

// The labels' row gap for a panel of this width (more than 3600 wide).
constexpr int Gap = 100;
constexpr int RowTop = 30;
constexpr int RowHeight = 255;
constexpr int CloseLeft = PanelWidth - 480 - Gap;
constexpr int CutLeft = CloseLeft - 780 - Gap;
constexpr int ViewLeft = CutLeft - 900 - Gap;
constexpr int GridTop = 330;

}  // namespace

// The team label at the left of the top row, the view, cut and close labels laid right to left
// from the panel's right edge; the plays grid under them with its heading row.
forms::DesignTable gamesPlaysDesign() {
    forms::DesignValues grid{"gridCodes",
                             -1,
                             60,
                             GridTop,
                             PanelWidth - 200,
                             PanelHeight - GridTop - 100,
                             "pctStats(8)",
                             {{"FixedCols", "0"}, {"Rows", "2"}, {"FixedRows", "1"}, {"Cols", "12"}}};
    for (const auto& cell : forms::headingRow(
             {"Play", "Opt", "Att", "Eff", "FGM", "FGA", "UC", "TO", "FTM", "FTA", "OR", "Pts"}))
        grid.properties.push_back(cell);
    return {
        {"lblPlays", 2, 60, RowTop, 700, RowHeight, "pctStats(8)", {{"Caption", "Home"}, {"Tag", ""}}},
        {"lblPlays", 1, ViewLeft, RowTop, 900, RowHeight, "pctStats(8)", {{"Caption", "Players"}}},
        {"lblPlays",
         3,
         CutLeft,
         RowTop,
         780,
         RowHeight,
         "pctStats(8)",
         {{"Caption", "By Period"}, {"Tag", "1"}}},
        {"lblPlays", 0, CloseLeft, RowTop, 480, RowHeight, "pctStats(8)", {{"Caption", "Close"}}},
        grid,
    };
}
