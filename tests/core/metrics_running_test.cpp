// The running totals' own figures after each line: percentages, possessions, rates, efficiency.
#include "core/metrics.h"
#include "core/mvp_state.h"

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
        TotalsCase{"NoAttempts",
                   {},
                   {{{14, 0.5f}, {15, 0.5f}, {16, 0.5f}, {10, 2}}, {{14, 0.5f}, {15, 0.5f}, {16, 0.5f}}},
                   {{14, 0}, {15, 0}, {16, 0}, {23, 0}, {68, 0}, {73, 0}, {41, 0}}},
        TotalsCase{"PercentagesOfTheSums",
                   {},
                   {{{4, 4}, {5, 1}, {8, 2}, {9, 2}}, {{4, 6}, {5, 4}, {6, 5}, {7, 1}}},
                   {{14, 0.5}, {15, 0.2}, {16, 1}, {23, 6.0 / 15}}},
        TotalsCase{"EffectiveFieldGoalsTimes100",
                   [](MetricsArgs& a) { a.percentScale = 100; },
                   {{{4, 3}, {5, 2}, {6, 2}, {7, 1}}, {{4, 3}, {5, 2}, {6, 2}, {7, 1}}},
                   {{68, 70}, {23, 60}}},
        TotalsCase{"FourPoint",
                   [](MetricsArgs&) { MT::ruleCaption(58, "4FG"); },
                   {{{4, 3}, {5, 2}, {6, 2}, {7, 1}, {43, 1}, {58, 1}}},
                   {{68, 11.0 / 6 / 2}, {73, 1}, {41, 11 * 0.5 / 6}}},
        TotalsCase{"FreeThrowPoints",
                   [](MetricsArgs&) { MT::ruleCaption(42, "FT4"); },
                   {{{9, 6}, {13, 1}, {8, 5}}, {{9, 4}, {44, 1}, {8, 3}}},
                   {{16, 7.0 / 8}, {41, 10 * 0.5 / (0.44 * 8)}}},
        TotalsCase{"TrueShooting",
                   {},
                   {{{4, 5}, {5, 2}, {6, 2}, {7, 2}, {8, 5}}, {{4, 5}, {5, 2}, {6, 3}, {7, 2}}},
                   {{17, 20}, {41, 10 / 17.2}}},
        TotalsCase{"TrueTurnoverRate",
                   [](MetricsArgs&) { MT::check(39); },
                   {{{4, 5}, {5, 2}, {46, 2}, {10, 3}}, {{4, 5}, {5, 2}, {47, 2}, {10, 3}}},
                   {{40, 20}, {72, 7.0 / 20}, {71, 6.0 / 20}, {29, 1.5}}},
        TotalsCase{"TeamPossessionsMissingFallBackToIndividual",
                   [](MetricsArgs& a) {
                       a.useTeamPossessions = 1;
                       stats().MinutesKind = "ACT";
                   },
                   {{{4, 10}, {5, 4}, {46, 4}, {10, 6}}},
                   {{72, 4.0 / 20}, {71, 6.0 / 20}}},
        TotalsCase{"TeamPossessions",
                   [](MetricsArgs& a) {
                       a.useTeamPossessions = 1;
                       stats().MinutesKind = "ACT";
                   },
                   {{{4, 10}, {5, 4}, {46, 4}, {10, 6}, {39, 30}}, {{39, 20}}},
                   {{72, 4.0 / 50}, {71, 6.0 / 50}}},
        TotalsCase{"NoTurnovers", {}, {{{10, 4}}, {{10, 3}}}, {{29, 7}}},
        TotalsCase{"EstimatedPossessionsReplaceTheSum",
                   [](MetricsArgs&) { stats().MinutesKind = "EST"; },
                   {{{4, 10}, {5, 5}, {46, 2}}, {{4, 8}, {5, 4}, {11, 3}}},
                   {{39, 17}, {69, 18.0 / 17}}},
        // Many assists and offensive rebounds, few shots: no estimate, and the sum stays.
        TotalsCase{"EstimateAtOrBelowZero",
                   [](MetricsArgs&) { stats().MinutesKind = "EST"; },
                   {{{4, 2}, {5, 1}, {10, 10}, {11, 5}, {39, 7}}},
                   {{69, 0}, {39, 7}, {40, 12}}},
        TotalsCase{"ActualWithoutPossessions",
                   [](MetricsArgs&) { stats().MinutesKind = "ACT"; },
                   {{{4, 2}, {5, 1}}},
                   {{69, 0}, {39, 0}}},
        TotalsCase{"ActualPossessions",
                   [](MetricsArgs&) { stats().MinutesKind = "ACT"; },
                   {{{5, 2}, {37, 2}, {39, 10}}, {{9, 3}, {39, 10}}},
                   {{76, 7}, {69, 35}}}),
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
    setLine({{9, 20}, {60, 2}});
    args.calc();
    setLine({{9, 4}, {60, GetParam().games}});
    args.calc();
    EXPECT_STAT(S(18), GetParam().pointsAverage);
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
    setLine({{4, 50}, {5, 50}, {1, GetParam().minutes}, {60, 2}});
    args.calc();
    EXPECT_STAT(T(30), GetParam().efficiency);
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
    setLine({{4, 5}, {5, 5}, {56, 6}, {1, 20}, {60, 1}});
    args.calc();
    setLine({{4, 5}, {5, 5}, {56, 2}, {1, 20}, {60, 1}});
    args.calc();
    EXPECT_STAT(T(64), 20.0 / 40);
    EXPECT_STAT(T(74), 8.0 / 40);
    EXPECT_STAT(T(25), 0);
    EXPECT_EQ(args.pointsPerGame.toNumber(), 10);
}

}  // namespace
