#include "game/games_stat_controls.h"

#include <string>

forms::DesignTable gamesStatDesign() {
    forms::DesignTable rows = {
        {"lblStats", 0, 60, 60, 1200, 255, "pctStats(0)"},
        {"lblHomeVisitor", -1, 1380, 60, 300, 255, "pctStats(0)", {{"Caption", "H"}}},
        {"lblPercent", 21, 1800, 60, 900, 255, "pctStats(0)"},
        {"txtDisq", -1, 60, 3000, 400, 315, "pctStats(0)"},
        {"txtFG", 0, 600, 3000, 400, 315, "pctStats(0)", {{"Text", "0"}}},
        {"txtFG", 1, 1140, 3000, 400, 315, "pctStats(0)", {{"Text", "0"}}},
        {"Label4", 5, 60, 3960, 5190, 255, "pctStats(0)"},
    };
    for (int box = 0; box < 40; ++box)
        rows.push_back({"txtAtBats",
                        box,
                        60 + 520 * (box % 10),
                        400 + 600 * (box / 10),
                        400,
                        315,
                        "pctStats(0)",
                        {{"Text", "0"}}});
    for (int i = 1; i <= 7; ++i)
        rows.push_back({"lblUserDef", i, 60 + 520 * (i - 1), 3480, 400, 255, "pctStats(0)"});
    return rows;
}
