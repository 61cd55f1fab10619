#include "game/games_roster_controls.h"

// With the lists shown (the designed state, live scoring off): the game list at the left with its
// heading and counter, the exit button on the bottom line; the line-up list in Picture4(0) with
// its order arrows and the add and save buttons on the same bottom line; the opponent's line-up at
// the right under its heading and open button, the opponent game button on the bottom line. The
// bench lists and the opponent game list take the place of a shown list and start hidden; the
// bench headings stand where live scoring puts them, over the bench under the line-up.
// Lists end 150 above the bottom line.
forms::DesignTable gamesRosterDesign() {
    using P = std::pair<std::string_view, std::string_view>;
    const P hidden = {"Visible", "False"};
    const P listFont = {"FontName", "Microsoft Sans Serif"};
    const P listSize = {"FontSize", "10"};
    const P right = {"Alignment", "1"};
    // The bottom line's buttons share a narrow column two by two.
    const P small = {"FontSize", "7"};
    return {
        // The line-up column's buttons use the picture's full width, as the layout rules size them.
        {"Picture4",
         0,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         "Panel3D3",
         {{"BorderStyle", "0"}}},

        // Left column of the body.
        {"lblGameList", -1, 60, 540, 780, 255, "Panel3D3", {{"Caption", "Game List"}}},
        {"lblGameNo", -1, 860, 540, 200, 255, "Panel3D3", {{"Caption", "10"}, right}},
        {"Label11", -1, 1075, 540, 150, 255, "Panel3D3", {{"Caption", "of"}, {"Alignment", "2"}}},
        {"lblGameCount", -1, 1230, 540, 330, 255, "Panel3D3", {{"Caption", "100"}}},
        {"lblAdd", 2, 1075, 540, 485, 255, "Panel3D3", {{"Caption", "Add >"}, right, hidden}},
        {"lstGames", -1, 60, 810, 1500, 6225, "Panel3D3"},
        {"lstAddPlayers", -1, 60, 810, 1500, 6225, "Panel3D3", {listFont, listSize, hidden}},
        {"cmdGameClose", -1, 60, 7185, 750, 435, "Panel3D3", {{"Caption", "E&xit Game"}, small}},

        // The line-up column.
        {"lblHomeName", -1, 0, 60, 833, 255, "Picture4(0)", {{"Caption", "Line Up"}, {"Alignment", "0"}}},
        {"lblOrderNumber", -1, 858, 60, 417, 255, "Picture4(0)", {right}},
        {"lstOrder", -1, 0, 330, 1275, 6645, "Picture4(0)", {listFont, listSize}},
        {"VScroll3",
         0,
         1275,
         330,
         212,
         495,
         "Picture4(0)",
         {{"Min", "-1"}, {"Max", "1"}, {"SmallChange", "1"}, {"LargeChange", "1"}, {"Value", "0"}}},
        {"lblBench", 0, 0, 4745, 750, 255, "Picture4(0)", {{"Caption", "Bench"}, hidden}},
        {"lblAdd", 0, 917, 4745, 500, 255, "Picture4(0)", {{"Caption", "^ Add"}, right, hidden}},
        {"cmdAddPlayer", -1, 0, 7125, 750, 435, "Picture4(0)", {{"Caption", "Add &Player"}, small}},
        {"cmdSaveGame", -1, 760, 7125, 730, 435, "Picture4(0)", {{"Caption", "&Add Game"}, small}},

        // The opponent column.
        {"lblVisitorName", -1, 13600, 120, 650, 255, "Panel3D3", {{"Caption", "Line Up"}}},
        {"lblGameNoOpp", -1, 14260, 120, 200, 255, "Panel3D3", {right}},
        {"cmdOpponent", 0, 14475, 30, 525, 330, "Panel3D3", {{"Caption", "Oppnt"}, small}},
        {"lstOpponent", -1, 13500, 370, 1275, 6665, "Panel3D3", {listFont, listSize}},
        {"VScroll3",
         1,
         14788,
         370,
         212,
         495,
         "Panel3D3",
         {{"Min", "-1"}, {"Max", "1"}, {"SmallChange", "1"}, {"LargeChange", "1"}, {"Value", "0"}, hidden}},
        {"lstOpponentAdd", -1, 13500, 370, 1275, 6665, "Panel3D3", {listFont, listSize, hidden}},
        {"lstOpponentGames", -1, 13500, 370, 1275, 6225, "Panel3D3", {hidden}},
        {"lblBench", 1, 13500, 4805, 750, 255, "Panel3D3", {{"Caption", "Bench"}, hidden}},
        {"lblAdd", 1, 14500, 4805, 500, 255, "Panel3D3", {{"Caption", "^ Add"}, right, hidden}},
        {"cmdOpponent", 1, 13540, 7185, 525, 435, "Panel3D3", {{"Caption", "Games"}, small}},
        {"cmdSaveOpponent", -1, 14085, 7185, 750, 435, "Panel3D3", {{"Caption", "&Add Game"}, small}},
        {"lblOpenOpponent", -1, 13540, 7185, 1250, 255, "Panel3D3", {{"Caption", "+ Open Opponent"}, hidden}},
    };
}
