#include "game/games_box_controls.h"

#include <array>
#include <string_view>

namespace {

using Properties = forms::DesignProperties;

// The grid titles: grey bars with dark blue text that maximize their grid when clicked.
Properties gridTitle() {
    return {{"Caption", "Basic"},
            {"ToolTipText", "Click to maximize"},
            {"BackColor", "&HC0C0C0&"},
            {"ForeColor", "&H400000&"}};
}

// The own team's grid under its title, the opponent's under the second title lower down.
forms::DesignTable boxScoreGrids() {
    forms::DesignTable rows = {
        {"lblStats", 3, 150, 60, 3735, 225, "pctStats(5)", gridTitle()},
        {"lblStats", 2, 810, 1950, 3735, 225, "pctStats(5)", gridTitle()},
    };
    constexpr std::array<std::array<int, 2>, 2> topAndHeight = {{{440, 1490}, {2225, 475}}};
    for (int side = 0; side < 2; ++side) {
        const auto [top, height] = topAndHeight[static_cast<std::size_t>(side)];
        forms::DesignValues grid{"StatGrid",
                                 side,
                                 80,
                                 top,
                                 5500,
                                 height,
                                 "pctStats(5)",
                                 {{"FixedRows", "0"}, {"FixedCols", "0"}, {"Rows", "1"}, {"Cols", "22"}}};
        for (const auto& cell : forms::headingRow({"#",    "Name", "GS",  "Min", "FG-A", "FG%", "3P-A", "3P%",
                                                   "FT-A", "FT%",  "OR",  "DR",  "REB",  "Ast", "Stl",  "Blk",
                                                   "TO",   "PF",   "Pts", "Eff", "eFG",  "+/-"}))
            grid.properties.push_back(cell);
        rows.push_back(std::move(grid));
        // Hidden beside the grid's first rows; shown only by code that has the players' photos.
        rows.push_back({"Photo", side, 5000, top, 600, 480, "pctStats(5)", {{"Visible", "False"}}});
    }
    return rows;
}

struct SideCommand {
    int index;
    int left;
    int width;
    std::string_view caption;
    std::string_view hint;
};

// The side commands at the top right, laid right to left as the window's layout lays them;
// only "Update" shows outside live scoring.
forms::DesignTable sideCommands() {
    static constexpr std::array<SideCommand, 6> commands = {{
        {0, 4910, 690, "Update", "Update players stats"},
        {1, 4250, 660, "Events", "View play by play (Events)"},
        {5, 3545, 705, "Factors", "View Game Factors"},
        {4, 2450, 1095, " Lrg Display", "Large Event Display"},
        {2, 1895, 555, "Scout", "Analyze Live Stats by Play types, Defense, Pt Guard"},
        {3, 1175, 720, "+ Video", "Load/View Game Video"},
    }};
    forms::DesignTable rows;
    for (const SideCommand& c : commands)
        rows.push_back({"lblUpdate",
                        c.index,
                        c.left,
                        60,
                        c.width,
                        360,
                        "pctStats(5)",
                        {{"Caption", c.caption},
                         {"ToolTipText", c.hint},
                         {"BackColor", "&HC0C0C0&"},
                         {"ForeColor", "&H400000&"},
                         {"FontName", "Microsoft Sans Serif"},
                         {"FontSize", "9.75"},
                         {"Visible", c.index == 0 ? "True" : "False"}}});
    rows.push_back({"lblLargeDisplay",
                    -1,
                    30,
                    30,
                    5640,
                    420,
                    "pctStats(5)",
                    {{"Caption", "Large Event Display"},
                     {"ToolTipText", "Double Click to increase/decrease"},
                     {"BackColor", "&H0&"},
                     {"ForeColor", "&HFFFFFF&"},
                     {"FontBold", "True"},
                     {"FontSize", "14.25"},
                     {"Visible", "False"}}});
    return rows;
}

// The Info view's notes and the BoxScore view's text with its command row at the bottom; the
// help text takes the box score's place when shown.
forms::DesignTable textViews() {
    const Properties multiLine = {{"MultiLine", "True"}, {"ScrollBars", "3"}, {"Text", ""}};
    Properties boxScore = multiLine;
    boxScore.emplace_back("FontSize", "8");
    Properties help = multiLine;
    help.emplace_back("Visible", "False");
    return {
        {"txtNotes", -1, 175, 100, 5510, 4120, "pctStats(2)", multiLine},
        {"txtBoxScore", -1, 100, 100, 5660, 3645, "pctStats(3)", boxScore},
        {"txtHelp", -1, 100, 100, 5660, 4120, "pctStats(3)", help},
        {"cmdPrint", 0, 100, 3845, 600, 375, "pctStats(3)", {{"Caption", "Print"}, {"Tag", ""}}},
        {"cmdPrint", 1, 760, 3845, 1440, 375, "pctStats(3)", {{"Caption", "Add Play-by-Play"}}},
        {"cmdPrint", 2, 2260, 3845, 1020, 375, "pctStats(3)", {{"Caption", "Post HTML"}}},
    };
}

}  // namespace

forms::DesignTable gamesBoxDesign() {
    forms::DesignTable rows;
    for (auto part : {boxScoreGrids(), sideCommands(), textViews()})
        for (auto& row : part)
            rows.push_back(std::move(row));
    return rows;
}
