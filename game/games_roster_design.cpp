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
        {"lblGameNo", -1, 1000, 540, 270, 255, "Panel3D3", {{"Caption", "10"}, right}},
        {"Label11", -1, 1290, 540, 210, 255, "Panel3D3", {{"Caption", "of"}, {"Alignment", "2"}}},
        {"lblGameCount", -1, 1520, 540, 280, 255, "Panel3D3", {{"Caption", "100"}}},
        {"lblAdd", 2, 1290, 540, 510, 255, "Panel3D3", {{"Caption", "Add >"}, right, hidden}},
        {"lstGames", -1, 60, 810, 1800, 6225, "Panel3D3"},
        {"lstAddPlayers", -1, 60, 810, 1800, 6225, "Panel3D3", {listFont, listSize, hidden}},
        {"cmdGameClose", -1, 60, 7185, 900, 435, "Panel3D3", {{"Caption", "E&xit Game"}}},

        // The line-up column.
        {"lblHomeName", -1, 0, 60, 1000, 255, "Picture4(0)", {{"Caption", "Line Up"}, {"Alignment", "0"}}},
        {"lblOrderNumber", -1, 1030, 60, 500, 255, "Picture4(0)", {right}},
        {"lstOrder", -1, 0, 330, 1530, 6645, "Picture4(0)", {listFont, listSize}},
        {"VScroll3",
         0,
         1530,
         330,
         255,
         495,
         "Picture4(0)",
         {{"Min", "-1"}, {"Max", "1"}, {"SmallChange", "1"}, {"LargeChange", "1"}, {"Value", "0"}}},
        {"lblBench", 0, 0, 4745, 900, 255, "Picture4(0)", {{"Caption", "Bench"}, hidden}},
        {"lblAdd", 0, 1100, 4745, 600, 255, "Picture4(0)", {{"Caption", "^ Add"}, right, hidden}},
        {"cmdAddPlayer", -1, 0, 7125, 900, 435, "Picture4(0)", {{"Caption", "Add &Player"}}},
        {"cmdSaveGame", -1, 910, 7125, 880, 435, "Picture4(0)", {{"Caption", "&Add Game"}}},

        // The opponent column.
        {"lblVisitorName", -1, 13300, 120, 780, 255, "Panel3D3", {{"Caption", "Line Up"}}},
        {"lblGameNoOpp", -1, 14090, 120, 240, 255, "Panel3D3", {right}},
        {"cmdOpponent", 0, 14370, 30, 630, 330, "Panel3D3", {{"Caption", "Oppnt"}}},
        {"lstOpponent", -1, 13200, 370, 1530, 6665, "Panel3D3", {listFont, listSize}},
        {"VScroll3",
         1,
         14745,
         370,
         255,
         495,
         "Panel3D3",
         {{"Min", "-1"}, {"Max", "1"}, {"SmallChange", "1"}, {"LargeChange", "1"}, {"Value", "0"}, hidden}},
        {"lstOpponentAdd", -1, 13200, 370, 1530, 6665, "Panel3D3", {listFont, listSize, hidden}},
        {"lstOpponentGames", -1, 13200, 370, 1530, 6225, "Panel3D3", {hidden}},
        {"lblBench", 1, 13200, 4805, 900, 255, "Panel3D3", {{"Caption", "Bench"}, hidden}},
        {"lblAdd", 1, 14400, 4805, 600, 255, "Panel3D3", {{"Caption", "^ Add"}, right, hidden}},
        {"cmdOpponent", 1, 13240, 7185, 630, 435, "Panel3D3", {{"Caption", "Games"}}},
        {"cmdSaveOpponent", -1, 13890, 7185, 900, 435, "Panel3D3", {{"Caption", "&Add Game"}}},
        {"lblOpenOpponent", -1, 13240, 7185, 1500, 255, "Panel3D3", {{"Caption", "+ Open Opponent"}, hidden}},
    };
}
