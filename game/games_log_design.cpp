#include "game/games_log_controls.h"

forms::DesignTable gamesLogDesign() {
    // Only the heading row until live scoring records events.
    return {
        {"GridEvents",
         0,
         30,
         330,
         3630,
         2400,
         "pctStats(4)",
         {{"FixedRows", "0"}, {"FixedCols", "0"}, {"Rows", "1"}, {"Cols", "25"}, {"Visible", "False"}}},
    };
}
