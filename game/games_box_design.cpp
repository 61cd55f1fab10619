#include "game/games_box_controls.h"

#include <array>
#include <string_view>

namespace {

using Properties = forms::DesignProperties;

// Outer sizes of the bordered view panels (the layout counts from them; a fixed single border
// takes 30 twips a side of the inside).
constexpr int GridsWidth = 6180;
constexpr int GridsHeight = 1380;
constexpr int TextViewWidth = 7065;
constexpr int TextViewHeight = 5310;

// The grid titles: grey bars with dark blue text that maximize their grid when clicked.
Properties gridTitle() {
    return {{"Caption", "Basic"},
            {"ToolTipText", "Click to maximize"},
            {"BackColor", "&HC0C0C0&"},
            {"ForeColor", "&H400000&"}};
}

// The own team's grid under its title and the side commands. A panel taller than 2000 splits:
// the opponent's grid under the second title. A lower one holds one grid rectangle: the
// opponent's grid lies behind the own team's with its title hidden in the same place, and a
// click on the title brings the other grid forward.
constexpr bool Split = GridsHeight > 2000;
constexpr int TitleTop = 60;
constexpr int TitleHeight = 225;
constexpr int FirstGridTop = 440;  // under the side commands
constexpr int GridsBottom = GridsHeight - 60 - 15;
constexpr int GridHeight =
    Split ? (GridsBottom - FirstGridTop - 2 * 20 - TitleHeight) / 2 : GridsBottom - FirstGridTop;
constexpr int SecondTitleTop = Split ? FirstGridTop + GridHeight + 20 : TitleTop;
constexpr int SecondGridTop = Split ? SecondTitleTop + TitleHeight + 20 : FirstGridTop;

forms::DesignTable boxScoreGrids() {
    Properties secondTitle = gridTitle();
    secondTitle.emplace_back("Visible", Split ? "True" : "False");
    forms::DesignTable rows = {
        {"lblStats", 3, 150, TitleTop, 3735, TitleHeight, "pctStats(5)", gridTitle()},
        {"lblStats", 2, 810, SecondTitleTop, 3735, TitleHeight, "pctStats(5)", secondTitle},
    };
    constexpr std::array<int, 2> tops = {FirstGridTop, SecondGridTop};
    // The opponent's first, so that the own team's grid is in front where they share a place.
    for (int side : {1, 0}) {
        const int top = tops[static_cast<std::size_t>(side)];
        forms::DesignValues grid{"StatGrid",
                                 side,
                                 80,
                                 top,
                                 GridsWidth - 200,
                                 GridHeight,
                                 "pctStats(5)",
                                 {{"FixedRows", "0"}, {"FixedCols", "0"}, {"Rows", "1"}, {"Cols", "22"}}};
        for (const auto& cell : forms::headingRow({"#",    "Name", "GS",  "Min", "FG-A", "FG%", "3P-A", "3P%",
                                                   "FT-A", "FT%",  "OR",  "DR",  "REB",  "Ast", "Stl",  "Blk",
                                                   "TO",   "PF",   "Pts", "Eff", "eFG",  "+/-"}))
            grid.properties.push_back(cell);
        rows.push_back(std::move(grid));
        // Hidden beside the grid's first rows; shown only by code that has the players' photos.
        rows.push_back(
            {"Photo", side, GridsWidth - 760, top, 600, 480, "pctStats(5)", {{"Visible", "False"}}});
    }
    return rows;
}

struct SideCommand {
    int index;
    int width;
    std::string_view caption;
    std::string_view hint;
};

// The side commands at the top right, laid right to left as the window's layout lays them;
// only "Update" shows outside live scoring.
forms::DesignTable sideCommands() {
    static constexpr std::array<SideCommand, 6> commands = {{
        {0, 690, "Update", "Update players stats"},
        {1, 660, "Events", "View play by play (Events)"},
        {5, 705, "Factors", "View Game Factors"},
        {4, 1095, " Lrg Display", "Large Event Display"},
        {2, 555, "Scout", "Analyze Live Stats by Play types, Defense, Pt Guard"},
        {3, 720, "+ Video", "Load/View Game Video"},
    }};
    forms::DesignTable rows;
    int right = GridsWidth - 100;
    for (const SideCommand& c : commands) {
        right -= c.width;
        rows.push_back({"lblUpdate",
                        c.index,
                        right,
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
    }
    rows.push_back({"lblLargeDisplay",
                    -1,
                    30,
                    30,
                    GridsWidth - 120,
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

// The Info view's notes under the game's information fields (four rows, 375 apart from 60).
constexpr int NotesTop = 1560;

// The Info view's notes and the BoxScore view's text with its command row at the bottom; the
// help text takes the box score's place when shown.
forms::DesignTable textViews() {
    const Properties multiLine = {{"MultiLine", "True"}, {"ScrollBars", "3"}, {"Text", ""}};
    Properties boxScore = multiLine;
    boxScore.emplace_back("FontSize", "8");
    Properties help = multiLine;
    help.emplace_back("Visible", "False");
    constexpr int top = 100;
    constexpr int buttonHeight = 375;
    constexpr int buttonTop = TextViewHeight - buttonHeight - 100;
    constexpr int textWidth = TextViewWidth - 200;
    return {
        {"txtNotes", -1, 175, NotesTop, TextViewWidth - 350, TextViewHeight - 60 - NotesTop - 100,
         "pctStats(2)", multiLine},
        {"txtBoxScore", -1, 60, top, textWidth, buttonTop - 100 - top, "pctStats(3)", boxScore},
        {"txtHelp", -1, 60, top, textWidth, TextViewHeight - top - 100, "pctStats(3)", help},
        {"cmdPrint", 0, 60, buttonTop, 600, buttonHeight, "pctStats(3)", {{"Caption", "Print"}, {"Tag", ""}}},
        {"cmdPrint", 1, 720, buttonTop, 1440, buttonHeight, "pctStats(3)", {{"Caption", "Add Play-by-Play"}}},
        {"cmdPrint", 2, 2220, buttonTop, 1020, buttonHeight, "pctStats(3)", {{"Caption", "Post HTML"}}},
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
