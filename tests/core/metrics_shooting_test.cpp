// The line stage of CalcMetrics: corrections, points, shooting, possessions and rates.
#include "core/metrics.h"

#include "stat_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct LineCase {
    const char* label;
    std::function<void()> setUp;
    std::vector<std::pair<int, float>> line;
    std::vector<std::pair<int, double>> expected;
};

class LineMetricsTest : public MetricsTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineMetricsTest, DerivedColumnsOfTheLine) {
    if (GetParam().setUp) GetParam().setUp();
    setLine(GetParam().line);
    args.calc();
    for (const auto& [column, value] : GetParam().expected)
        EXPECT_STAT(S(column), value) << "column " << column;
}

using MT = MetricsTest;

INSTANTIATE_TEST_SUITE_P(
    Lines, LineMetricsTest,
    ::testing::Values(
        LineCase{
            "AttemptsAtLeastMakes", {}, {{5, 5}, {4, 3}, {7, 2}, {6, 1}}, {{4, 5}, {14, 1}, {6, 2}, {15, 1}}},
        LineCase{"FreeThrowAttemptsAtLeastMakes", {}, {{9, 7}, {8, 5}}, {{8, 7}, {16, 1}}},
        LineCase{
            "FreeThrowPointsKeepAttempts", [] { MT::ruleCaption(42, "FT4"); }, {{9, 7}, {8, 5}}, {{8, 5}}},
        LineCase{"GamesZeroBecomeOne", {}, {{60, 0}}, {{60, 1}}},
        LineCase{"Points", {}, {{5, 4}, {7, 2}, {9, 1}}, {{17, 15}}},
        LineCase{
            "PointsThreeByThree", [] { MT::ruleCaption(58, "1FG"); }, {{5, 4}, {7, 2}, {9, 1}}, {{17, 9}}},
        LineCase{"PointsFourPoint",
                 [] { MT::ruleCaption(58, "4FG"); },
                 {{5, 4}, {7, 2}, {9, 1}, {58, 1}, {43, 1}},
                 {{17, 19}}},
        LineCase{"FreeThrowPointsPercentCountsMadeThrows",
                 [] { MT::ruleCaption(42, "FT4"); },
                 {{9, 10}, {13, 1}, {44, 1}, {42, 0}, {8, 8}},
                 {{16, 7.0 / 8}}},
        LineCase{"TrueShooting", {}, {{4, 10}, {5, 4}, {6, 5}, {7, 4}, {8, 5}}, {{17, 20}, {41, 10 / 17.2}}},
        LineCase{"TrueShootingTakesRawAttempts",
                 {},
                 {{4, 10}, {5, 4}, {6, 5}, {7, 4}, {8, 5}, {33, 2}},
                 {{21, 13}, {41, 10 / 17.2}}},
        // Without attempts the line keeps its percentages but sets the others to 0.
        LineCase{"NoAttempts",
                 {},
                 {{14, 0.5f},
                  {15, 0.5f},
                  {16, 0.5f},
                  {23, 0.5f},
                  {68, 0.5f},
                  {41, 0.5f},
                  {24, 0.5f},
                  {75, 0.5f},
                  {73, 0.5f}},
                 {{14, 0.5}, {15, 0.5}, {16, 0.5}, {23, 0}, {68, 0}, {41, 0}, {24, 0}, {75, 0}, {73, 0}}},
        LineCase{"EffectiveFieldGoals",
                 {},
                 {{4, 6}, {5, 4}, {6, 4}, {7, 2}},
                 {{21, 10}, {22, 6}, {23, 0.6}, {68, 0.7}}},
        LineCase{"EffectiveFieldGoalsFourPoint",
                 [] { MT::ruleCaption(58, "4FG"); },
                 {{4, 3}, {5, 2}, {6, 2}, {7, 1}, {43, 1}, {58, 1}},
                 {{21, 6}, {22, 4}, {68, 11.0 / 6 / 2}, {73, 1}}},
        LineCase{"ReboundRatesUseAFixed100",
                 {},
                 {{11, 3}, {34, 12}, {12, 6}, {35, 8}},
                 {{24, 25}, {75, 75}, {25, 9}}},
        LineCase{"NoTurnoversAssistsPerTurnoverIsTheAssists", {}, {{10, 6}}, {{52, 0}, {29, 6}}},
        LineCase{"TurnoversOfEveryKind",
                 {},
                 {{10, 6}, {46, 1}, {47, 1}, {48, 1}, {49, 1}, {50, 1}, {57, 1}},
                 {{52, 6}, {29, 1}}},
        LineCase{"NoIndividualPossessionsNoRates",
                 {},
                 {{33, 1}, {71, 0.5f}, {72, 0.5f}},
                 {{40, -1}, {71, 0}, {72, 0}}},
        LineCase{"TrueTurnoverRate",
                 [] { MT::check(39); },
                 {{4, 10}, {5, 4}, {46, 4}, {10, 6}},
                 {{40, 20}, {72, 7.0 / 20}, {71, 6.0 / 20}}},
        LineCase{"PlainTurnoverRate", {}, {{4, 10}, {5, 4}, {46, 4}, {10, 6}}, {{72, 4.0 / 20}}},
        LineCase{"FiveMinutesOfFivePlayers",
                 [] { MT::minutes("32"); },
                 {{1, 1600}, {60, 10}},
                 {{19, 32}, {1, 1600}}},
        LineCase{"ThreeGamesWorthIsOnePlayer", [] { MT::minutes("32"); }, {{1, 960}, {60, 10}}, {{19, 96}}},
        LineCase{
            "MinutesNotANumberNeverDivide", [] { MT::minutes("abc"); }, {{1, 1600}, {60, 10}}, {{19, 160}}}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, TrueShootingOfAWorkedExample) {
    // FGM 9 of FGA 20 with 3 threes, FTM 4 of FTA 5: 25 points over 2 x (20 + 0.44 x 5).
    setLine({{4, 12}, {5, 6}, {6, 8}, {7, 3}, {8, 5}, {9, 4}});
    args.calc();
    EXPECT_STAT(S(17), 25);
    EXPECT_NEAR(S(41), 0.5631, 5e-5);
    EXPECT_NEAR(S(41), 25.0 / (2 * (20 + 0.44 * 5)), 1e-6);
}

TEST_F(MetricsTest, EstimatedPossessionsOfATeamLine) {
    stats().MinutesKind = "EST";
    // 2FGA 40, 3PA 20, FTA 25, turnovers 2+5+1+1+4, one last-second shot, 10 offensive rebounds.
    setLine({{4, 40},
             {5, 20},
             {6, 20},
             {7, 7},
             {8, 25},
             {9, 18},
             {11, 10},
             {12, 25},
             {10, 15},
             {46, 2},
             {47, 5},
             {48, 1},
             {49, 1},
             {50, 4},
             {33, 1}});
    args.calc();
    const double possessions = (40 + 20) + 0.44 * 25 + 13 - 1 - 10;
    EXPECT_STAT(S(39), possessions);
    EXPECT_STAT(S(69), 79 / possessions);
    EXPECT_EQ(stats().MinutesKind, "EST");
    EXPECT_EQ(abbreviation(39), "ePOS");
    EXPECT_EQ(abbreviation(69), "PPP");
}

TEST_F(MetricsTest, ActualPossessionsGivePointsProducedPer100) {
    stats().MinutesKind = "ACT";
    // Unassisted: one three, two twos; assisted: two threes, three twos; 4 assists, 2 on threes; 3 FT.
    setLine({{38, 1}, {37, 2}, {7, 3}, {5, 5}, {36, 2}, {10, 4}, {9, 3}, {39, 50}});
    args.calc();
    EXPECT_STAT(S(76), 21);
    EXPECT_STAT(S(69), 42);
    EXPECT_EQ(abbreviation(39), "aPOS");
    EXPECT_EQ(description(69), "iQ (TPts/aPOS)*100");
}

TEST_F(MetricsTest, ActualKindWithoutPossessionsLeavesThemAlone) {
    stats().MinutesKind = "ACT";
    setLine({{4, 10}, {5, 4}});
    args.calc();
    EXPECT_EQ(S(69), 0);
    EXPECT_EQ(S(39), 0);
    EXPECT_EQ(stats().MinutesKind, "ACT");
}

struct RateCase {
    const char* label;
    float teamPossessions;
    double turnoverRate;
    const char* description;
};

class TeamPossessionRatesTest : public MetricsTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(TeamPossessionRatesTest, RatesPerTeamPossessionWhenThereAreSome) {
    stats().MinutesKind = "ACT";
    args.useTeamPossessions = 1;
    setLine({{4, 10}, {5, 4}, {46, 4}, {10, 6}, {39, GetParam().teamPossessions}});
    args.calc();
    EXPECT_STAT(S(72), GetParam().turnoverRate);
    EXPECT_EQ(description(72), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Possessions, TeamPossessionRatesTest,
                         ::testing::Values(RateCase{"Team", 50, 4.0 / 50, "TO/ePOS"},
                                           RateCase{"NoneFallBackToIndividual", 0, 4.0 / 20, "TO/iPOS"}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, HighGameIsTheBatchBest) {
    for (const auto& [points, high] : {std::pair{20.f, 20.f}, {31.f, 31.f}, {12.f, 31.f}}) {
        setLine({{9, points}});
        args.calc();
        EXPECT_EQ(S(26), high);
        EXPECT_EQ(T(26), high);
    }
}

TEST_F(MetricsTest, UserStatsStandForGamesStartsAndHigh) {
    stats().StatDefs(43, StatDescription) = "Games";
    stats().StatDefs(45, StatDescription) = "starts";
    setLine({{43, 12}, {45, 3}, {5, 5}});
    args.calc();
    EXPECT_EQ(S(60), 12);
    EXPECT_EQ(S(31), 3);
    EXPECT_EQ(S(26), 0) << "a games count from a user stat hides the high game";
    EXPECT_EQ(T(26), 0);

    stats().StatDefs(44, StatDescription) = "HIGH";
    setLine({{43, 12}, {44, 25}, {5, 5}});
    args.calc();
    EXPECT_EQ(S(26), 10);
}

TEST_F(MetricsTest, ArgumentsOfZeroTakeTheirDefaults) {
    args.percentScale = 0;
    args.ratingPercent = 0;
    setLine({{4, 4}, {5, 1}});
    args.calc();
    EXPECT_EQ(args.percentScale, 1);
    EXPECT_EQ(args.ratingPercent, 100);
    EXPECT_STAT(S(14), 0.25);
}

TEST_F(MetricsTest, RuleModeLabelFollowsTheLastCall) {
    ruleCaption(58, "1FG");
    setLine({});
    args.calc();
    EXPECT_EQ(stats().RulesModeLabel, "3x3");
    ruleCaption(58, "Other");
    args.calc();
    EXPECT_EQ(stats().RulesModeLabel, "");
}

TEST_F(MetricsTest, MostGamesFollowsTheTotalsBeforeEachCall) {
    for (float games : {2.f, 3.f, 1.f}) {
        setLine({{60, games}});
        args.calc();
    }
    EXPECT_EQ(args.mostGames.toNumber(), 5) << "the totals after two calls";
}

}  // namespace
