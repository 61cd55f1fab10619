#include "game/games_plays_controls.h"

// The team label at the left of the top row, the view, cut and close labels laid right to left
// from the panel's right edge; the plays grid under them with its heading row.
forms::DesignTable gamesPlaysDesign() {
    forms::DesignValues grid{
        "gridCodes",   -1,
        100,           330,
        3490,          2330,
        "pctStats(8)", {{"FixedCols", "0"}, {"Rows", "2"}, {"FixedRows", "1"}, {"Cols", "12"}}};
    for (const auto& cell : forms::headingRow(
             {"Play", "Opt", "Att", "Eff", "FGM", "FGA", "UC", "TO", "FTM", "FTA", "OR", "Pts"}))
        grid.properties.push_back(cell);
    return {
        {"lblPlays", 2, 60, 30, 1100, 255, "pctStats(8)", {{"Caption", "Home"}, {"Tag", ""}}},
        {"lblPlays", 1, 1230, 30, 900, 255, "pctStats(8)", {{"Caption", "Players"}}},
        {"lblPlays", 3, 2230, 30, 780, 255, "pctStats(8)", {{"Caption", "By Period"}, {"Tag", "1"}}},
        {"lblPlays", 0, 3110, 30, 480, 255, "pctStats(8)", {{"Caption", "Close"}}},
        grid,
    };
}
