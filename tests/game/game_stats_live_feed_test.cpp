// The live feeds' home and visitor tables: team lines from the running totals, player lines from
// the box score grids and the court slots.
#include "core/game_stats_state.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "game/live_feed_tables.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using GridRow = std::map<int, std::string>;  // grid column -> text

class LiveFeedTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        statCounters().GameStatBoxes.redim(3, 45);
        games().lblTeam[0].setCaption("Lions");
        games().lblTeam[1].setCaption("Bears");
    }
    FrmGames& games() { return *frmGames; }
    void totals(int side, const std::map<int, double>& boxes) {
        for (auto [b, v] : boxes)
            statCounters().GameStatBoxes(side + 1, b) = v;
    }
    // A stored setting, set as the settings load sets it (a rule box asks nothing then).
    void pref(int index, bool on) {
        frmPrefs->LoadingSettings = true;
        frmPrefs->chkLiveSettings[index].setValue(on ? forms::vbChecked : forms::vbUnchecked);
        frmPrefs->LoadingSettings = false;
    }
    void grid(int side, const std::vector<GridRow>& rows, int cols = StatGridCols) {
        forms::Grid& g = games().StatGrid[side];
        g.setCols(cols);
        g.setRows(static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const auto& [c, t] : rows[r])
                g.setTextMatrix(static_cast<int>(r) + 1, c, t);
        g.setFixedRows(rows.empty() ? 0 : 1);
    }
    // Court slot k of side 0 (lblHome) or 1 (lblVisitor).
    void onCourt(int side, int k, const std::string& number, const std::string& runTag,
                 const std::string& picTip, const std::string& nameTag) {
        (side == 0 ? games().lblHome[k] : games().lblVisitor[k]).setCaption(number);
        games().lblRun[side == 0 ? k - 1 : k + 4].setTag(runTag);
        games().lblPicrun[side == 0 ? k : k + 5].setToolTipText(picTip);
        games().lblName[side == 0 ? k : k + 5].setTag(nameTag);
    }
    void collect(std::int16_t openIsHome = 1) {
        CollectTeamTotals(openIsHome, gameStats().HomeFeedStats, gameStats().VisFeedStats);
    }
    const LiveFeedStatTable& home() { return gameStats().HomeFeedStats; }
    const LiveFeedStatTable& visitor() { return gameStats().VisFeedStats; }
};

struct PointsCase {
    const char* name;
    bool fourPoint;
    bool threesCountTwo;
    const char* points;
};

class TeamPointsTest : public LiveFeedTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(TeamPointsTest, ScoringRules) {
    pref(61, GetParam().fourPoint);
    pref(73, GetParam().threesCountTwo);
    totals(0, {{8, 10}, {6, 4}, {4, 20}, {22, 1}});
    collect();
    EXPECT_EQ(home()[0][5], GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamPointsTest,
                         ::testing::Values(PointsCase{"Plain", false, false, "62"},
                                           PointsCase{"ThreesCountTwo", false, true, "38"},
                                           PointsCase{"FourPoint", true, false, "66"},
                                           PointsCase{"FourPointOverThreesCountTwo", true, true, "66"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LiveFeedTest, TeamLineColumns) {
    pref(61, false);
    totals(0, {{2, 11},
               {3, 40},
               {4, 22},
               {5, 25},
               {6, 8},
               {7, 12},
               {8, 9},
               {9, 14},
               {10, 6},
               {11, 20},
               {12, 5},
               {13, 3},
               {29, 13}});
    totals(1, {{4, 30}, {6, 1}, {8, 2}, {3, 50}, {5, 9}});
    collect();
    const std::vector<std::string> expected = {"",    "Lions", "11", "20",   "6",  "77", "14", "3", "5",
                                               "13",  "",      "12", "team", "",   "",   "",   "8", "25",
                                               " 30", " 65",   "9",  "12",   "13", "",   "",   ""};
    EXPECT_EQ(home()[0], expected);
    EXPECT_EQ(visitor()[0][1], "Bears");
    EXPECT_EQ(visitor()[0][5], "65");
    EXPECT_EQ(visitor()[0][11], "-12");
    EXPECT_EQ(visitor()[0][18], " 31");
    EXPECT_EQ(home().size(), 21u);
    EXPECT_EQ(home()[1], std::vector<std::string>(26));  // a grid of headings only gives no player
}

TEST_F(LiveFeedTest, WithoutTeamTotalsOnlyTheirCellsStayEmpty) {
    statCounters().GameStatBoxes = {};
    collect();
    EXPECT_EQ(home()[0][1], "Lions");
    EXPECT_EQ(home()[0][5], "0");
    EXPECT_EQ(home()[0][2], "");
    EXPECT_EQ(home()[0][18], "");
    EXPECT_EQ(home()[0][12], "team");
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(LiveFeedTest, PlayerLinesFromTheGridAndTheCourt) {
    pref(61, false);
    grid(0,
         {{{0, "23"},  {1, "Ann"}, {2, "1"},  {3, "10"},    {4, "4-9"}, {5, ".444"}, {6, "1-3"},
           {8, "2-2"}, {10, "1"},  {11, "4"}, {13, "6"},    {14, "2"},  {15, "1"},   {16, "3"},
           {17, "2"},  {18, "11"}, {19, "9"}, {20, ".500"}, {21, "+4"}, {22, "0-1"}},
          {{0, "5"}, {1, "TEAM TOTALS"}},
          {{0, "7"}, {1, "opponent"}},
          {{0, "8"}, {1, "Opponents"}, {3, "12"}, {4, "7"}}},
         23);
    onCourt(0, 3, "23", "12", ".5", "G|0000000042");
    onCourt(1, 1, "8", "20", "", "F|77");  // the opponent's slot never matches the open team's player
    collect();
    const std::vector<std::string> ann = {"23", "Ann",  "2",  "4", "1",  "11", "6",          "1", "2",
                                          "9",  ".500", "+4", "Y", "12", "G",  "0000000042", "1", "3",
                                          "4",  "9",    "2",  "2", "3",  "1",  "",           ""};
    EXPECT_EQ(home()[1], ann);
    // "Team Totals" and "OPPONENT" rows are neither copied nor counted; "Opponents" is a player.
    EXPECT_EQ(home()[2][1], "Opponents");
    EXPECT_EQ(home()[2][12], "N");
    EXPECT_EQ(home()[2][13], "12");
    EXPECT_EQ(home()[2][14], "");
    EXPECT_EQ(home()[2][18], "7");
    EXPECT_EQ(home()[2][19], "");
    EXPECT_EQ(home()[2][20], "");
    EXPECT_EQ(home()[2][21], "");
    EXPECT_EQ(home()[3][1], "");
    EXPECT_EQ(games().StatGrid[0].fixedRows(), 1);
    EXPECT_EQ(games().StatGrid[0].fixedCols(), 0);
}

struct MinutesCase {
    const char* name;
    const char* gridMinutes;
    const char* run;
    const char* picTip;
    const char* shown;
};

class CourtMinutesTest : public LiveFeedTest, public ::testing::WithParamInterface<MinutesCase> {};

TEST_P(CourtMinutesTest, Column13) {
    grid(0, {{{0, "4"}, {1, "Bo"}, {3, GetParam().gridMinutes}}});
    onCourt(0, 5, "4", GetParam().run, GetParam().picTip, "C|9");
    collect();
    EXPECT_EQ(home()[1][13], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, CourtMinutesTest,
                         ::testing::Values(MinutesCase{"HalfRoundsToEvenDown", "10", "12", ".5", "12"},
                                           MinutesCase{"HalfRoundsToEvenUp", "10", "13", ".5", "14"},
                                           MinutesCase{"GridAhead", "15", "12", ".5", "15"},
                                           MinutesCase{"EmptyGridCell", "", "3", "", "3"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LiveFeedTest, OpenTeamAsVisitorFillsTheVisitorTable) {
    totals(0, {{4, 1}});
    totals(1, {{4, 2}});
    grid(0, {{{0, "4"}, {1, "Own"}}});
    grid(1, {{{0, "4"}, {1, "Opp"}}});
    onCourt(0, 1, "4", "1", "", "G|1");
    onCourt(1, 1, "9", "1", "", "F|2");
    collect(0);
    EXPECT_EQ(visitor()[0][1], "Lions");
    EXPECT_EQ(visitor()[0][5], "2");
    EXPECT_EQ(visitor()[1][1], "Own");
    EXPECT_EQ(visitor()[1][12], "Y");
    EXPECT_EQ(home()[0][1], "Bears");
    EXPECT_EQ(home()[1][1], "Opp");
    EXPECT_EQ(home()[1][12], "N");
}

TEST_F(LiveFeedTest, OnlyNineteenPlayersGetRows) {
    std::vector<GridRow> rows;
    for (int i = 1; i <= 25; ++i)
        rows.push_back({{0, std::to_string(i)}, {1, "P" + std::to_string(i)}});
    grid(1, rows);
    collect();
    EXPECT_EQ(visitor()[19][1], "P19");
    EXPECT_EQ(visitor()[20], std::vector<std::string>(26));
}

TEST_F(LiveFeedTest, FourPointModeAddsTheFourPointPair) {
    pref(61, true);
    totals(0, {{22, 2}, {25, 5}});
    grid(0, {{{0, "4"}, {1, "Bo"}, {22, "2-5"}}}, 23);
    collect();
    EXPECT_EQ(home()[0][24], "2");
    EXPECT_EQ(home()[0][25], "5");
    EXPECT_EQ(home()[1][24], "2");
    EXPECT_EQ(home()[1][25], "5");

    pref(61, false);
    collect();
    for (const auto& r : home()) {
        EXPECT_EQ(r[24], "");
        EXPECT_EQ(r[25], "");
    }
}

TEST_F(LiveFeedTest, AGridOfHeadingsOnlyIsLeftAsItWas) {
    forms::Grid& g = games().StatGrid[0];
    g.setFixedCols(1);
    collect();
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.fixedRows(), 0);
    EXPECT_EQ(home()[1][1], "");
}

}  // namespace
