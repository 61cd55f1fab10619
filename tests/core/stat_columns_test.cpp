#include "core/stat_columns.h"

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
                  {1, "Min", "Min Played"},
                  {18, "PTS/G", "Points per Game"},
                  {20, "3avg", "3Game Avg"},
                  {24, "OReb%", "Off Rebs/ORebs Available"},
                  {42, "User Def", "User Def"},
                  {72, "TO%", "(Turnovers)/iPoss"},
                  {77, "?", "?"},
                  {78, "?", "?"}}},
        TextCase{"PerMinutesWithTotals",
                 [] { SM::check(35); },
                 {{18, "PTS/40", "Points per 40 min"}, {27, "AST/40", "Assists per 40 min"}}},
        TextCase{"PerMinutesWithoutTotalsOrMetrics",
                 [] {
                     SM::check(35);
                     SM::pages({1, 2});
                 },
                 {{18, "PTS/G", "Points per Game"}}},
        TextCase{"CollegeFormat",
                 [] { SM::check(17); },
                 {{5, "2FG", "2pt Made"},
                  {19, "MIN/G", "Min per Game"},
                  {36, "Ast3", "A3"},
                  {11, "OR", "Off Rebounds"}}},
        TextCase{"ShortRateHeadingsWinOverCollege",
                 [] {
                     SM::check(17);
                     SM::check(3);
                 },
                 {{19, "MPG", "Min per Game"},
                  {18, "PPG", "Points per Game"},
                  {64, "EPM", "Efficiency per min"},
                  {51, "TOPG", "Turnovers per Game"}}},
        TextCase{"ShortRateHeadingsPer40",
                 [] {
                     SM::check(3);
                     SM::check(35);
                 },
                 {{18, "PP40", "Points per 40 min"}}},
        TextCase{"FourPointMode",
                 [] { SM::caption(58, "4FG"); },
                 {{5, "2FG", "2pt Made"},
                  {7, "3FG", "3pt Made"},
                  {15, "3FG%", "3pt %"},
                  {73, "4FG%", "Free Throw Made/FGA"},
                  {58, "4FG", "4FG"}}},
        TextCase{"FreeThrowPointsMode",
                 [] { SM::caption(42, "FT4"); },
                 {{2, "FT2A", "Periods"}, {13, "FT2", "Disqualified"}, {9, "FTPT", "Free Throws Made"}}},
        TextCase{"ThreeByThreeChangesNoText", [] { SM::caption(58, "1FG"); }, {{5, "2PM", "2pt Made"}}},
        TextCase{"EstimatedReboundHeadings",
                 [] { SM::caption(24, "eORR"); },
                 {{24, "eORR", "Offensive Rebs/Est Off Rebs Available"},
                  {75, "eDRR", "Defensive Rebounds/Est Def RebS Available"},
                  {34, "eORA", "Estimated Off Reb Available"},
                  {35, "eDRA", "Estimated Def Reb Available"}}},
        TextCase{
            "TrueTurnoverRate", [] { SM::check(39); }, {{72, "TTO%", "(Turnovers + 1/2 Miss FG)/iPoss"}}},
        TextCase{"AdjustedUsageNet",
                 [] {
                     SM::check(38);
                     SM::check(42);
                 },
                 {{70, "AdjNETu", "Adjusted Normalized Efficiency Total with Usage Adjustment"}}},
        TextCase{"ActualPossessions",
                 [] { stats().MinutesKind = "ACT"; },
                 {{39, "aPOS", "Actual Team Possessions Used"},
                  {69, "iQ", "iQ (TPts/aPos)*100"},
                  {76, "TPts", "Team Points"}}},
        TextCase{
            "EmptyKindCountsAsActual", [] { stats().MinutesKind = ""; }, {{69, "iQ", "iQ (TPts/aPos)*100"}}},
        TextCase{"EstimatedPossessions",
                 [] { stats().MinutesKind = "EST"; },
                 {{39, "ePOS", "Estimated Team Possessions"},
                  {69, "PPP", "(Points/ePOS)"},
                  {76, "Pts", "Total Points"}}},
        TextCase{"RecentGamesTwelve", [] { SM::averages("12"); }, {{20, "12avg", "12Game Avg"}}},
        TextCase{"OtherTurnoversCaption",
                 [] { SM::caption(57, "Other Turnovers"); },
                 {{57, "OTurn", "Other Turnovers"}}},
        TextCase{"PutBackCaptions",
                 [] {
                     SM::caption(42, "pb +");
                     SM::caption(43, "PB-");
                     SM::caption(44, "Dive 4");
                     SM::caption(45, "gws");
                 },
                 {{42, "pb +", "Put Backs Made"},
                  {43, "PB-", "Put Backs Missed"},
                  {44, "Dive 4", "Dive for Ball"},
                  {45, "gws", "Game Winning Shots"}}}),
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
    EXPECT_EQ(abbreviation(70), "NET");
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
