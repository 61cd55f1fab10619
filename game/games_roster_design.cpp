#include "game/games_roster_controls.h"

// With the lists shown (the designed state, live scoring off): the game list at the left with its
// heading and counter, the exit button on the bottom line; the line-up list in Picture4(0) with
// its order arrows and the add and save buttons on the same bottom line; the opponent's line-up at
// the right under its heading and open button, the opponent game button on the bottom line. The
// bench lists and the opponent game list take the place of a shown list and start hidden; the
// bench headings stand where live scoring puts them, over the bench under the line-up.
// Lists end 150 above the bottom line; the opponent column starts 2000 from the body's right edge.
forms::DesignTable gamesRosterDesign() {
    using P = std::pair<std::string_view, std::string_view>;
    const P hidden = {"Visible", "False"};
    const P listFont = {"FontName", "Microsoft Sans Serif"};
    const P listSize = {"FontSize", "10"};
    const P right = {"Alignment", "1"};
    return {
        // Left column of the body.
        {"lblGameList", -1, 120, 540, 780, 255, "Panel3D3", {{"Caption", "Game List"}}},
        {"lblGameNo", -1, 900, 540, 270, 255, "Panel3D3", {{"Caption", "10"}, right}},
        {"Label11", -1, 1190, 540, 210, 255, "Panel3D3", {{"Caption", "of"}, {"Alignment", "2"}}},
        {"lblGameCount", -1, 1410, 540, 280, 255, "Panel3D3", {{"Caption", "100"}}},
        {"lblAdd", 2, 1190, 540, 500, 255, "Panel3D3", {{"Caption", "Add >"}, right, hidden}},
        {"lstGames", -1, 120, 810, 1570, 6615, "Panel3D3"},
        {"lstAddPlayers", -1, 120, 810, 1570, 6615, "Panel3D3", {listFont, listSize, hidden}},
        {"cmdGameClose", -1, 120, 7575, 840, 435, "Panel3D3", {{"Caption", "E&xit Game"}}},

        // The line-up column.
        {"lblHomeName", -1, 0, 60, 1000, 255, "Picture4(0)", {{"Caption", "Line Up"}, {"Alignment", "0"}}},
        {"lblOrderNumber", -1, 1030, 60, 500, 255, "Picture4(0)", {right}},
        {"lstOrder", -1, 0, 330, 1530, 7035, "Picture4(0)", {listFont, listSize}},
        {"VScroll3",
         0,
         1545,
         330,
         240,
         495,
         "Picture4(0)",
         {{"Min", "-1"}, {"Max", "1"}, {"SmallChange", "1"}, {"LargeChange", "1"}, {"Value", "0"}}},
        {"lblBench", 0, 0, 5045, 900, 255, "Picture4(0)", {{"Caption", "Bench"}, hidden}},
        {"lblAdd", 0, 1100, 5045, 600, 255, "Picture4(0)", {{"Caption", "^ Add"}, right, hidden}},
        {"cmdAddPlayer", -1, 0, 7515, 930, 435, "Picture4(0)", {{"Caption", "Add &Player"}}},
        {"cmdSaveGame", -1, 940, 7515, 850, 435, "Picture4(0)", {{"Caption", "&Add Game"}}},

        // The opponent column.
        {"lblVisitorName", -1, 13410, 120, 900, 255, "Panel3D3", {{"Caption", "Line Up"}}},
        {"lblGameNoOpp", -1, 14330, 120, 240, 255, "Panel3D3", {right}},
        {"cmdOpponent", 0, 14600, 30, 640, 330, "Panel3D3", {{"Caption", "Oppnt"}}},
        {"lstOpponent", -1, 13310, 370, 1530, 7055, "Panel3D3", {listFont, listSize}},
        {"VScroll3",
         1,
         14955,
         370,
         255,
         495,
         "Panel3D3",
         {{"Min", "-1"}, {"Max", "1"}, {"SmallChange", "1"}, {"LargeChange", "1"}, {"Value", "0"}, hidden}},
        {"lstOpponentAdd", -1, 13310, 370, 1530, 7055, "Panel3D3", {listFont, listSize, hidden}},
        {"lstOpponentGames", -1, 13310, 370, 1530, 6615, "Panel3D3", {hidden}},
        {"lblBench", 1, 13310, 5105, 900, 255, "Panel3D3", {{"Caption", "Bench"}, hidden}},
        {"lblAdd", 1, 14660, 5105, 600, 255, "Panel3D3", {{"Caption", "^ Add"}, right, hidden}},
        {"cmdOpponent", 1, 13350, 7575, 700, 435, "Panel3D3", {{"Caption", "Games"}}},
        {"cmdSaveOpponent", -1, 14070, 7575, 840, 435, "Panel3D3", {{"Caption", "&Add Game"}}},
        {"lblOpenOpponent", -1, 13350, 7575, 1500, 255, "Panel3D3", {{"Caption", "+ Open Opponent"}, hidden}},
    };
}
