// The running totals' own figures after each line: percentages, possessions, rates, efficiency.
#include "core/metrics.h"
#include "core/mvp_state.h"
#include "core/stat_column_names.h"

#include "stat_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct TotalsCase {
    const char* label;
    std::function<void(MetricsArgs&)> setUp;
    std::vector<std::vector<std::pair<int, float>>> lines;
    std::vector<std::pair<int, double>> expected;
};

class TotalsMetricsTest : public MetricsTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(TotalsMetricsTest, DerivedColumnsOfTheTotals) {
    if (GetParam().setUp) GetParam().setUp(args);
    for (const auto& line : GetParam().lines) {
        setLine(line);
        args.calc();
    }
    for (const auto& [column, value] : GetParam().expected)
        EXPECT_STAT(T(column), value) << "column " << column;
}

using MT = MetricsTest;

INSTANTIATE_TEST_SUITE_P(
    Totals, TotalsMetricsTest,
    ::testing::Values(
        // The lines' own percentages are summed first; without attempts the totals' become 0.
        TotalsCase{
            "NoAttempts",
            {},
            {{{FG2_PCT, 0.5f}, {FG3_PCT, 0.5f}, {FT_PCT, 0.5f}, {AST, 2}},
             {{FG2_PCT, 0.5f}, {FG3_PCT, 0.5f}, {FT_PCT, 0.5f}}},
            {{FG2_PCT, 0}, {FG3_PCT, 0}, {FT_PCT, 0}, {FG_PCT, 0}, {EFG_PCT, 0}, {FTM_FGA, 0}, {TS_PCT, 0}}},
        TotalsCase{"PercentagesOfTheSums",
                   {},
                   {{{FGA2, 4}, {FGM2, 1}, {FTA, 2}, {FTM, 2}}, {{FGA2, 6}, {FGM2, 4}, {FGA3, 5}, {FGM3, 1}}},
                   {{FG2_PCT, 0.5}, {FG3_PCT, 0.2}, {FT_PCT, 1}, {FG_PCT, 6.0 / 15}}},
        TotalsCase{
            "EffectiveFieldGoalsTimes100",
            [](MetricsArgs& a) { a.percentScale = 100; },
            {{{FGA2, 3}, {FGM2, 2}, {FGA3, 2}, {FGM3, 1}}, {{FGA2, 3}, {FGM2, 2}, {FGA3, 2}, {FGM3, 1}}},
            {{EFG_PCT, 70}, {FG_PCT, 60}}},
        TotalsCase{"FourPoint",
                   [](MetricsArgs&) { MT::ruleCaption(USER6, "4FG"); },
                   {{{FGA2, 3}, {FGM2, 2}, {FGA3, 2}, {FGM3, 1}, {USER2, 1}, {USER6, 1}}},
                   {{EFG_PCT, 11.0 / 6 / 2}, {FTM_FGA, 1}, {TS_PCT, 11 * 0.5 / 6}}},
        TotalsCase{"FreeThrowPoints",
                   [](MetricsArgs&) { MT::ruleCaption(USER1, "FT4"); },
                   {{{FTM, 6}, {DISQ, 1}, {FTA, 5}}, {{FTM, 4}, {USER3, 1}, {FTA, 3}}},
                   {{FT_PCT, 7.0 / 8}, {TS_PCT, 10 * 0.5 / (0.44 * 8)}}},
        TotalsCase{"TrueShooting",
                   {},
                   {{{FGA2, 5}, {FGM2, 2}, {FGA3, 2}, {FGM3, 2}, {FTA, 5}},
                    {{FGA2, 5}, {FGM2, 2}, {FGA3, 3}, {FGM3, 2}}},
                   {{PTS, 20}, {TS_PCT, 10 / 17.2}}},
        TotalsCase{
            "TrueTurnoverRate",
            [](MetricsArgs&) { MT::check(39); },
            {{{FGA2, 5}, {FGM2, 2}, {TRAV, 2}, {AST, 3}}, {{FGA2, 5}, {FGM2, 2}, {STOLEN, 2}, {AST, 3}}},
            {{IPOS, 20}, {TO_PCT, 7.0 / 20}, {AST_PCT, 6.0 / 20}, {AST_TO, 1.5}}},
        TotalsCase{"TeamPossessionsMissingFallBackToIndividual",
                   [](MetricsArgs& a) {
                       a.useTeamPossessions = 1;
                       stats().MinutesKind = "ACT";
                   },
                   {{{FGA2, 10}, {FGM2, 4}, {TRAV, 4}, {AST, 6}}},
                   {{TO_PCT, 4.0 / 20}, {AST_PCT, 6.0 / 20}}},
        TotalsCase{"TeamPossessions",
                   [](MetricsArgs& a) {
                       a.useTeamPossessions = 1;
                       stats().MinutesKind = "ACT";
                   },
                   {{{FGA2, 10}, {FGM2, 4}, {TRAV, 4}, {AST, 6}, {EPOS, 30}}, {{EPOS, 20}}},
                   {{TO_PCT, 4.0 / 50}, {AST_PCT, 6.0 / 50}}},
        TotalsCase{"NoTurnovers", {}, {{{AST, 4}}, {{AST, 3}}}, {{AST_TO, 7}}},
        TotalsCase{"EstimatedPossessionsReplaceTheSum",
                   [](MetricsArgs&) { stats().MinutesKind = "EST"; },
                   {{{FGA2, 10}, {FGM2, 5}, {TRAV, 2}}, {{FGA2, 8}, {FGM2, 4}, {OREB, 3}}},
                   {{EPOS, 17}, {PPP, 18.0 / 17}}},
        // Many assists and offensive rebounds, few shots: no estimate, and the sum stays.
        TotalsCase{"EstimateAtOrBelowZero",
                   [](MetricsArgs&) { stats().MinutesKind = "EST"; },
                   {{{FGA2, 2}, {FGM2, 1}, {AST, 10}, {OREB, 5}, {EPOS, 7}}},
                   {{PPP, 0}, {EPOS, 7}, {IPOS, 12}}},
        TotalsCase{"ActualWithoutPossessions",
                   [](MetricsArgs&) { stats().MinutesKind = "ACT"; },
                   {{{FGA2, 2}, {FGM2, 1}}},
                   {{PPP, 0}, {EPOS, 0}}},
        TotalsCase{"ActualPossessions",
                   [](MetricsArgs&) { stats().MinutesKind = "ACT"; },
                   {{{FGM2, 2}, {UNA2, 2}, {EPOS, 10}}, {{FTM, 3}, {EPOS, 10}}},
                   {{TEAM_PTS, 7}, {PPP, 35}}}),
    [](const auto& row) { return std::string(row.param.label); });

struct OneGameCase {
    const char* label;
    float games;
    bool perMinutesPage;
    double pointsAverage;
};

class OneGameLineTest : public MetricsTest, public ::testing::WithParamInterface<OneGameCase> {};

TEST_P(OneGameLineTest, ShowsTheTotalsAveragesUnlessPerMinutes) {
    check(2, GetParam().perMinutesPage);
    setLine({{FTM, 20}, {GP, 2}});
    args.calc();
    setLine({{FTM, 4}, {GP, GetParam().games}});
    args.calc();
    EXPECT_STAT(S(PTS_RATE), GetParam().pointsAverage);
}

INSTANTIATE_TEST_SUITE_P(Lines, OneGameLineTest,
                         ::testing::Values(OneGameCase{"OneGame", 1, false, 24.0 / 3},
                                           OneGameCase{"OneGamePerMinutesPage", 1, true, 4},
                                           OneGameCase{"TwoGames", 2, false, 2}),
                         [](const auto& row) { return std::string(row.param.label); });

struct EffCase {
    const char* label;
    std::vector<int> pages;
    const char* byMinutes;
    const char* byGames;
    float minutes;
    double efficiency;
};

class TotalsEfficiencyTest : public MetricsTest, public ::testing::WithParamInterface<EffCase> {};

TEST_P(TotalsEfficiencyTest, EfficiencyOptionsOnTheTotals) {
    mvp().MvpWeights[17] = 1;
    mvp().EffDivideByMin = GetParam().byMinutes;
    mvp().EffDivideByGames = GetParam().byGames;
    pages(GetParam().pages);
    setLine({{FGA2, 50}, {FGM2, 50}, {MINS, GetParam().minutes}, {GP, 2}});
    args.calc();
    EXPECT_STAT(T(EFF), GetParam().efficiency);
}

INSTANTIATE_TEST_SUITE_P(
    Options, TotalsEfficiencyTest,
    ::testing::Values(EffCase{"NoOptions", {0}, "False", "False", 20, 100},
                      EffCase{"ByMinutes", {0}, "True", "", 20, 5},
                      EffCase{"ByMinutesNotOnThePerGamePage", {0, 1}, "True", "", 20, 100},
                      EffCase{"ByMinutesNotOnThePerMinutesPage", {0, 2}, "True", "", 20, 100},
                      EffCase{"ByGamesOnThePerGamePage", {0, 1}, "True", "True", 20, 50},
                      EffCase{"ByMinutesAndGames", {0}, "True", "True", 20, 2.5},
                      // 800 minutes of five players: divided by 5 x the divided 160.
                      EffCase{"FivePlayersMinutes", {0}, "True", "", 800, 100.0 / 800}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, TotalsPerMinuteFigures) {
    mvp().MvpWeights[17] = 1;
    setLine({{FGA2, 5}, {FGM2, 5}, {DPTS, 6}, {MINS, 20}, {GP, 1}});
    args.calc();
    setLine({{FGA2, 5}, {FGM2, 5}, {DPTS, 2}, {MINS, 20}, {GP, 1}});
    args.calc();
    EXPECT_STAT(T(EFF_MIN), 20.0 / 40);
    EXPECT_STAT(T(DPTS_MIN), 8.0 / 40);
    EXPECT_STAT(T(REB), 0);
    EXPECT_EQ(args.pointsPerGame.toNumber(), 10);
}

}  // namespace
