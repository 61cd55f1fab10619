#include "game/games_box_controls.h"

#include <array>
#include <string>

namespace {

constexpr std::array<const char*, 22> StatGridHeadings = {
    "#",  "Name", "GS",  "Min", "FG-A", "FG%", "3P-A", "3P%", "FT-A", "FT%", "OR",
    "DR", "REB",  "Ast", "Stl", "Blk",  "TO",  "PF",   "Pts", "Eff",  "eFG", "+/-"};

// "TextMatrix(0,c)" names a heading cell; the strings live as long as the program.
const std::array<std::string, StatGridHeadings.size()>& headingCells() {
    static const auto cells = [] {
        std::array<std::string, StatGridHeadings.size()> out;
        for (std::size_t c = 0; c < out.size(); ++c)
            out[c] = "TextMatrix(0," + std::to_string(c) + ")";
        return out;
    }();
    return cells;
}

}  // namespace

forms::DesignTable gamesBoxDesign() {
    forms::DesignTable rows;
    for (int side = 0; side < 2; ++side) {
        forms::DesignValues grid{"StatGrid",
                                 side,
                                 30,
                                 30 + 1365 * side,
                                 5640,
                                 1335,
                                 "pctStats(5)",
                                 {{"FixedRows", "0"}, {"FixedCols", "0"}, {"Rows", "1"}, {"Cols", "22"}}};
        for (std::size_t c = 0; c < StatGridHeadings.size(); ++c)
            grid.properties.emplace_back(headingCells()[c], StatGridHeadings[c]);
        rows.push_back(std::move(grid));
    }
    return rows;
}
