// The game window's command bar, event log, box score grids, text views and plays panel as they
// stand when the window opens: what the live code, the layout and the readers of the grids find.
#include "game/frmgames.h"
#include "platform/testkit/design_values.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GamesViewsDesignTest : public testkit::ProgramTest {
protected:
    forms::Control& control(const std::string& name, int index) { return frmGames->control(name, index); }

    // "pctStats(4)" for an element, "picLiveControls" for a plain control.
    static std::string holder(const forms::Control& c) {
        const forms::Control* h = c.container();
        if (!h) return "";
        return h->index() < 0 ? h->name() : h->name() + "(" + std::to_string(h->index()) + ")";
    }

    static std::vector<std::string> headings(const forms::Grid& grid) {
        std::vector<std::string> out;
        for (int c = 0; c < grid.cols(); ++c)
            out.push_back(grid.textMatrix(0, c));
        return out;
    }
};

// Design values the live code and the layout rely on.
const testkit::DesignValue designValues[] = {
    {"cmdLive", 0, "Caption", "&Undo"},
    {"cmdLive", 0, "BackColor", "12632319"},  // &HC0C0FF, light pink
    {"cmdLive", 0, "Tag", ""},
    {"cmdLive", 1, "Caption", "DPTS"},
    {"cmdLive", 1, "ToolTipText", "Defensive Points Given Up"},
    {"cmdLive", 3, "Caption", "Prefs"},
    {"cmdLive", 5, "Caption", "Other"},
    {"cmdClock", 0, "Caption", "S&tart"},  // the clock's state: "S&top" while it runs
    {"cmdClock", 0, "ToolTipText", "Start/Stop Clock"},
    {"cmdClock", 0, "BackColor", "12632256"},  // &HC0C0C0 while stopped
    {"cmdClock", 0, "Tag", ""},
    {"lblEvents", -1, "Caption", "Events"},
    {"lblEvents", -1, "ForeColor", "0"},
    {"lblEvents", -1, "FontUnderline", "False"},
    {"lblEventClose", 0, "Caption", "Close"},
    {"lblEventClose", 1, "Caption", "Video"},
    {"lblEventClose", 2, "Caption", "Find Next"},
    {"lblElapsedTime", -1, "Caption", "0:0"},
    {"lblElapsedTime", -1, "ToolTipText", "Double Click to set time. Camera button to start time"},
    {"lblLastTime", 1, "Caption", "0:0"},
    {"lblLastTime", 1, "ToolTipText", "Elapsed (Camera) Time"},
    {"lblLastTime", 0, "Tag", ""},
    {"lblLastNet", -1, "Caption", "Eff"},
    {"imgaddarrow", -1, "Visible", "False"},
    {"lstEvents", -1, "ListCount", "0"},
    {"lstEvents", -1, "FontSize", "10"},
    {"lblStats", 3, "Caption", "Basic"},
    {"lblStats", 3, "ToolTipText", "Click to maximize"},
    {"lblStats", 3, "BackColor", "12632256"},  // &HC0C0C0
    {"lblStats", 3, "ForeColor", "4194304"},   // &H400000
    {"lblStats", 3, "Left", "150"},
    {"lblStats", 3, "Top", "60"},
    {"lblStats", 3, "Width", "3735"},
    {"lblStats", 3, "Height", "225"},
    {"lblStats", 2, "Caption", "Basic"},
    {"lblStats", 2, "ToolTipText", "Click to maximize"},
    {"lblStats", 2, "Left", "810"},
    {"lblUpdate", 0, "Caption", "Update"},
    {"lblUpdate", 0, "ToolTipText", "Update players stats"},
    {"lblUpdate", 0, "Visible", "True"},
    {"lblUpdate", 1, "Caption", "Events"},
    {"lblUpdate", 1, "ToolTipText", "View play by play (Events)"},
    {"lblUpdate", 2, "Caption", "Scout"},
    {"lblUpdate", 2, "ToolTipText", "Analyze Live Stats by Play types, Defense, Pt Guard"},
    {"lblUpdate", 3, "Caption", "+ Video"},
    {"lblUpdate", 3, "ToolTipText", "Load/View Game Video"},
    {"lblUpdate", 4, "Caption", " Lrg Display"},
    {"lblUpdate", 4, "ToolTipText", "Large Event Display"},
    {"lblUpdate", 5, "Caption", "Factors"},
    {"lblUpdate", 5, "ToolTipText", "View Game Factors"},
    {"lblUpdate", 5, "Visible", "False"},  // the side commands but "Update" come with live scoring
    {"lblUpdate", 4, "Height", "360"},
    {"lblUpdate", 4, "BackColor", "12632256"},
    {"lblUpdate", 4, "ForeColor", "4194304"},
    {"lblUpdate", 4, "FontSize", "9.75"},
    {"lblLargeDisplay", -1, "Caption", "Large Event Display"},
    {"lblLargeDisplay", -1, "ToolTipText", "Double Click to increase/decrease"},
    {"lblLargeDisplay", -1, "ForeColor", "16777215"},
    {"lblLargeDisplay", -1, "BackColor", "0"},
    {"lblLargeDisplay", -1, "FontBold", "True"},
    {"lblLargeDisplay", -1, "FontSize", "14.25"},
    {"lblLargeDisplay", -1, "Left", "30"},
    {"lblLargeDisplay", -1, "Top", "30"},
    {"lblLargeDisplay", -1, "Height", "420"},
    {"lblLargeDisplay", -1, "Visible", "False"},  // "Large events" is off by default
    {"Photo", 0, "Visible", "False"},
    {"Photo", 1, "Visible", "False"},
    {"txtNotes", -1, "MultiLine", "True"},
    {"txtNotes", -1, "ScrollBars", "3"},
    {"txtNotes", -1, "Text", ""},
    {"txtBoxScore", -1, "MultiLine", "True"},
    {"txtBoxScore", -1, "FontSize", "8"},
    {"txtBoxScore", -1, "Text", ""},
    {"cmdPrint", 0, "Caption", "Print"},
    {"cmdPrint", 0, "Tag", ""},
    {"cmdPrint", 1, "Caption", "Add Play-by-Play"},
    {"cmdPrint", 2, "Caption", "Post HTML"},
    {"lblPlays", 0, "Caption", "Close"},
    {"lblPlays", 1, "Caption", "Players"},
    {"lblPlays", 2, "Caption", "Home"},
    {"lblPlays", 2, "Tag", ""},
    {"lblPlays", 3, "Caption", "By Period"},
    {"lblPlays", 3, "Tag", "1"},  // the first cut of a view
};

TEST_F(GamesViewsDesignTest, DesignValues) { testkit::expectDesignValues(*frmGames, designValues); }

struct Place {
    const char* name;
    int index;
    const char* container;
};

// Where the code that moves and reads these controls finds them.
const Place containers[] = {
    {"cmdLive", 0, "picLiveControls"},   {"cmdLive", 1, "picLiveControls"},
    {"cmdLive", 3, "picLiveControls"},   {"cmdLive", 5, "picLiveControls"},
    {"cmdClock", 0, "picLiveControls"},  {"lstEvents", -1, "picLiveControls"},
    {"txtNotes", -1, "pctStats(2)"},     {"txtHelp", -1, "pctStats(3)"},
    {"txtBoxScore", -1, "pctStats(3)"},  {"cmdPrint", 0, "pctStats(3)"},
    {"cmdPrint", 1, "pctStats(3)"},      {"cmdPrint", 2, "pctStats(3)"},
    {"GridEvents", 0, "pctStats(4)"},    {"lblEvents", -1, "pctStats(4)"},
    {"lblEventClose", 0, "pctStats(4)"}, {"lblEventClose", 1, "pctStats(4)"},
    {"lblEventClose", 2, "pctStats(4)"}, {"lblElapsedTime", -1, "pctStats(4)"},
    {"lblLastTime", 1, "pctStats(4)"},   {"StatGrid", 0, "pctStats(5)"},
    {"StatGrid", 1, "pctStats(5)"},      {"lblStats", 2, "pctStats(5)"},
    {"lblStats", 3, "pctStats(5)"},      {"lblLargeDisplay", -1, "pctStats(5)"},
    {"lblUpdate", 0, "pctStats(5)"},     {"lblUpdate", 5, "pctStats(5)"},
    {"Photo", 0, "pctStats(5)"},         {"Photo", 1, "pctStats(5)"},
    {"gridCodes", -1, "pctStats(8)"},    {"lblPlays", 0, "pctStats(8)"},
    {"lblPlays", 3, "pctStats(8)"},
};

TEST_F(GamesViewsDesignTest, Containers) {
    for (const Place& p : containers)
        EXPECT_EQ(holder(control(p.name, p.index)), p.container) << p.name << "(" << p.index << ")";
}

TEST_F(GamesViewsDesignTest, EventGridHasItsTwentyFiveHeadingsAndNoFixedCells) {
    const forms::Grid& g = frmGames->GridEvents[0];
    EXPECT_EQ(headings(g), (std::vector<std::string>{
                               "T",     "#",   "Run", "Player", "Event", "P",    "Clock", "H",  "V",
                               "Mar",   "Eff", "Pos", "Play",   "Typ",   "Def",  "UCst",  "PG", "Ref",
                               "Video", "End", "Tag", "Loc",    "+/-",   "5man", "5manO"}));
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.fixedRows(), 0);
    EXPECT_EQ(g.fixedCols(), 0);
    EXPECT_EQ(g.tag(), "");
}

TEST_F(GamesViewsDesignTest, BoxScoreGridsShareTheirHeadings) {
    for (int side = 0; side < 2; ++side) {
        const forms::Grid& g = frmGames->StatGrid[side];
        std::vector<std::string> row = headings(g);
        ASSERT_EQ(row.size(), 22u) << side;
        row[20] = "rating";  // "eFG", "NET" or "NETu" by the settings
        EXPECT_EQ(row, (std::vector<std::string>{"#",    "Name", "GS",  "Min", "FG-A",   "FG%", "3P-A", "3P%",
                                                 "FT-A", "FT%",  "OR",  "DR",  "REB",    "Ast", "Stl",  "Blk",
                                                 "TO",   "PF",   "Pts", "Eff", "rating", "+/-"}))
            << side;
        EXPECT_EQ(g.fixedCols(), 0) << side;
    }
}

// A box score panel of 2000 or less shows one grid rectangle, the own team's grid in front under
// its title; a taller one shows the opponent's grid below the own team's, under the second title.
TEST_F(GamesViewsDesignTest, BoxScoreGridsShareOnePlaceInALowPanel) {
    const forms::Grid& own = frmGames->StatGrid[0];
    const forms::Grid& opponent = frmGames->StatGrid[1];
    const forms::Label& ownTitle = frmGames->lblStats[3];
    const forms::Label& opponentTitle = frmGames->lblStats[2];
    if (frmGames->pctStats[5].height() <= 2000) {
        EXPECT_EQ(opponent.top(), own.top());
        EXPECT_EQ(opponent.height(), own.height());
        EXPECT_GT(own.zOrderPosition(), opponent.zOrderPosition());
        EXPECT_TRUE(ownTitle.visible());
        EXPECT_FALSE(opponentTitle.visible());
        EXPECT_EQ(opponentTitle.top(), ownTitle.top());
    } else {
        EXPECT_GT(opponentTitle.top(), own.top() + own.height());
        EXPECT_GT(opponent.top(), opponentTitle.top());
        EXPECT_TRUE(opponentTitle.visible());
    }
}

TEST_F(GamesViewsDesignTest, PlaysGridHasTheTwelvePlayHeadings) {
    const forms::Grid& g = frmGames->gridCodes;
    EXPECT_EQ(headings(g), (std::vector<std::string>{"Play", "Opt", "Att", "Eff", "FGM", "FGA", "UC", "TO",
                                                     "FTM", "FTA", "OR", "Pts"}));
    EXPECT_EQ(g.fixedRows(), 1);
}

TEST_F(GamesViewsDesignTest, EveryCommandBarAndViewIndexExistsFromTheStart) {
    for (int i = 0; i <= 8; ++i)
        EXPECT_TRUE(frmGames->cmdLive.exists(i)) << "cmdLive(" << i << ")";
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(frmGames->cmdPrint.exists(i)) << "cmdPrint(" << i << ")";
        EXPECT_TRUE(frmGames->lblEventClose.exists(i)) << "lblEventClose(" << i << ")";
    }
    for (int i = 0; i <= 5; ++i)
        EXPECT_TRUE(frmGames->lblUpdate.exists(i)) << "lblUpdate(" << i << ")";
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(frmGames->lblPlays.exists(i)) << "lblPlays(" << i << ")";
    for (int i = 0; i <= 1; ++i) {
        EXPECT_TRUE(frmGames->lblLastTime.exists(i)) << "lblLastTime(" << i << ")";
        EXPECT_TRUE(frmGames->Photo.exists(i)) << "Photo(" << i << ")";
        EXPECT_TRUE(frmGames->StatGrid.exists(i)) << "StatGrid(" << i << ")";
    }
}

}  // namespace
