#include "core/stat_columns.h"

#include "core/stat_column_names.h"
#include "stat_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Heading {
    int column;
    const char* abbreviation;
    const char* description;
};

struct TextCase {
    const char* label;
    std::function<void()> setUp;
    std::vector<Heading> expected;
};

class ColumnTextsTest : public StatModelTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ColumnTextsTest, TextsFollowOptionsAndRuleModes) {
    GetParam().setUp();
    define();
    for (const Heading& h : GetParam().expected) {
        EXPECT_EQ(abbreviation(h.column), h.abbreviation) << "column " << h.column;
        EXPECT_EQ(description(h.column), h.description) << "column " << h.column;
    }
}

using SM = StatModelTest;

INSTANTIATE_TEST_SUITE_P(
    Options, ColumnTextsTest,
    ::testing::Values(
        TextCase{"Defaults",
                 [] {},
                 {{0, "", ""},
                  {MINS, "Min", "Min Played"},
                  {PTS_RATE, "PTS/G", "Points per Game"},
                  {RECENT_AVG, "3avg", "3Game Avg"},
                  {OREB_PCT, "OReb%", "Off Rebs/ORebs Available"},
                  {USER1, "User Def", "User Def"},
                  {TO_PCT, "TO%", "(Turnovers)/iPoss"},
                  {77, "?", "?"},
                  {78, "?", "?"}}},
        TextCase{"PerMinutesWithTotals",
                 [] { SM::check(35); },
                 {{PTS_RATE, "PTS/40", "Points per 40 min"}, {AST_RATE, "AST/40", "Assists per 40 min"}}},
        TextCase{"PerMinutesWithoutTotalsOrMetrics",
                 [] {
                     SM::check(35);
                     SM::pages({1, 2});
                 },
                 {{PTS_RATE, "PTS/G", "Points per Game"}}},
        TextCase{"CollegeFormat",
                 [] { SM::check(17); },
                 {{FGM2, "2FG", "2pt Made"},
                  {MIN_RATE, "MIN/G", "Min per Game"},
                  {AST3, "Ast3", "A3"},
                  {OREB, "OR", "Off Rebounds"}}},
        TextCase{"ShortRateHeadingsWinOverCollege",
                 [] {
                     SM::check(17);
                     SM::check(3);
                 },
                 {{MIN_RATE, "MPG", "Min per Game"},
                  {PTS_RATE, "PPG", "Points per Game"},
                  {EFF_MIN, "EPM", "Efficiency per min"},
                  {TO_RATE, "TOPG", "Turnovers per Game"}}},
        TextCase{"ShortRateHeadingsPer40",
                 [] {
                     SM::check(3);
                     SM::check(35);
                 },
                 {{PTS_RATE, "PP40", "Points per 40 min"}}},
        TextCase{"FourPointMode",
                 [] { SM::caption(USER6, "4FG"); },
                 {{FGM2, "2FG", "2pt Made"},
                  {FGM3, "3FG", "3pt Made"},
                  {FG3_PCT, "3FG%", "3pt %"},
                  {FTM_FGA, "4FG%", "Free Throw Made/FGA"},
                  {USER6, "4FG", "4FG"}}},
        TextCase{
            "FreeThrowPointsMode",
            [] { SM::caption(USER1, "FT4"); },
            {{PRD, "FT2A", "Periods"}, {DISQ, "FT2", "Disqualified"}, {FTM, "FTPT", "Free Throws Made"}}},
        TextCase{"ThreeByThreeChangesNoText", [] { SM::caption(USER6, "1FG"); }, {{FGM2, "2PM", "2pt Made"}}},
        TextCase{"EstimatedReboundHeadings",
                 [] { SM::caption(OREB_PCT, "eORR"); },
                 {{OREB_PCT, "eORR", "Offensive Rebs/Est Off Rebs Available"},
                  {DREB_PCT, "eDRR", "Defensive Rebounds/Est Def RebS Available"},
                  {ORA, "eORA", "Estimated Off Reb Available"},
                  {DRA, "eDRA", "Estimated Def Reb Available"}}},
        TextCase{
            "TrueTurnoverRate", [] { SM::check(39); }, {{72, "TTO%", "(Turnovers + 1/2 Miss FG)/iPoss"}}},
        TextCase{"AdjustedUsageNet",
                 [] {
                     SM::check(38);
                     SM::check(42);
                 },
                 {{NET, "AdjNETu", "Adjusted Normalized Efficiency Total with Usage Adjustment"}}},
        TextCase{"ActualPossessions",
                 [] { stats().MinutesKind = "ACT"; },
                 {{EPOS, "aPOS", "Actual Team Possessions Used"},
                  {PPP, "iQ", "iQ (TPts/aPos)*100"},
                  {TEAM_PTS, "TPts", "Team Points"}}},
        TextCase{
            "EmptyKindCountsAsActual", [] { stats().MinutesKind = ""; }, {{PPP, "iQ", "iQ (TPts/aPos)*100"}}},
        TextCase{"EstimatedPossessions",
                 [] { stats().MinutesKind = "EST"; },
                 {{EPOS, "ePOS", "Estimated Team Possessions"},
                  {PPP, "PPP", "(Points/ePOS)"},
                  {TEAM_PTS, "Pts", "Total Points"}}},
        TextCase{"RecentGamesTwelve", [] { SM::averages("12"); }, {{RECENT_AVG, "12avg", "12Game Avg"}}},
        TextCase{"OtherTurnoversCaption",
                 [] { SM::caption(USER5, "Other Turnovers"); },
                 {{USER5, "OTurn", "Other Turnovers"}}},
        TextCase{"PutBackCaptions",
                 [] {
                     SM::caption(USER1, "pb +");
                     SM::caption(USER2, "PB-");
                     SM::caption(USER3, "Dive 4");
                     SM::caption(USER4, "gws");
                 },
                 {{USER1, "pb +", "Put Backs Made"},
                  {USER2, "PB-", "Put Backs Missed"},
                  {USER3, "Dive 4", "Dive for Ball"},
                  {USER4, "gws", "Game Winning Shots"}}}),
    [](const auto& row) { return std::string(row.param.label); });

struct RecentCase {
    const char* label;
    const char* text;
    std::int16_t callerValue;
    std::int16_t expected;
};

class RecentGamesTest : public StatModelTest, public ::testing::WithParamInterface<RecentCase> {};

TEST_P(RecentGamesTest, ReadsTheAveragesLengthAtLeastOne) {
    averages(GetParam().text);
    std::int16_t recent = GetParam().callerValue;
    std::int16_t scale = 0;
    std::string status = "TEAM";
    defineStatColumns(options(), stats().StatDefs, recent, scale, status);
    EXPECT_EQ(recent, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, RecentGamesTest,
                         ::testing::Values(RecentCase{"Zero", "0", 5, 1}, RecentCase{"Negative", "-4", 5, 1},
                                           RecentCase{"Empty", "", 5, 1}, RecentCase{"Letters", "abc", 5, 1},
                                           RecentCase{"HalfDownToEven", "2.5", 0, 2},
                                           RecentCase{"HalfUpToEven", "3.5", 0, 4},
                                           RecentCase{"TooBigKeepsCallersValue", "99999", 7, 7},
                                           RecentCase{"TooBigCallerZeroBecomesOne", "99999", 0, 1}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(StatModelTest, PercentScaleFollowsMultiplyOption) {
    EXPECT_EQ(define().percentScale, 1);
    check(5);
    EXPECT_EQ(define().percentScale, 100);
}

TEST_F(StatModelTest, EveryCallRebuildsTheWholeTable) {
    define();
    stats().StatDefs(70, StatAbbreviation) = "NETu";
    stats().StatDefs(5, StatShown) = "";
    define();
    EXPECT_EQ(abbreviation(NET), "NET");
    EXPECT_EQ(stats().StatDefs(5, StatShown), "ON");
    EXPECT_EQ(stats().StatDefs(0, StatShown), "");
}

TEST(GameStatBoxes, EachFeedsItsOwnColumnAndTheUserBoxesTheUserColumns) {
    std::set<int> fed(GameStatBoxColumn.begin(), GameStatBoxColumn.end());
    EXPECT_EQ(fed.size(), GameStatBoxColumn.size()) << "no column is fed by two boxes";
    std::set<int> userFed;
    for (int box = 21; box <= 27; ++box)
        userFed.insert(GameStatBoxColumn[static_cast<size_t>(box)]);
    EXPECT_EQ(userFed, std::set<int>(UserStatColumns.begin(), UserStatColumns.end()));
    for (int box = 0; box < static_cast<int>(GameStatBoxColumn.size()); ++box)
        EXPECT_EQ(isUserStatColumn(GameStatBoxColumn[static_cast<size_t>(box)]), box >= 21 && box <= 27)
            << box;
}

}  // namespace
