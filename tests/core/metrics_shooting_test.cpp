// The line stage of CalcMetrics: corrections, points, shooting, possessions and rates.
#include "core/metrics.h"
#include "core/stat_column_names.h"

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
        LineCase{"AttemptsAtLeastMakes",
                 {},
                 {{FGM2, 5}, {FGA2, 3}, {FGM3, 2}, {FGA3, 1}},
                 {{FGA2, 5}, {FG2_PCT, 1}, {FGA3, 2}, {FG3_PCT, 1}}},
        LineCase{"FreeThrowAttemptsAtLeastMakes", {}, {{FTM, 7}, {FTA, 5}}, {{FTA, 7}, {FT_PCT, 1}}},
        LineCase{"FreeThrowPointsKeepAttempts",
                 [] { MT::ruleCaption(USER1, "FT4"); },
                 {{FTM, 7}, {FTA, 5}},
                 {{FTA, 5}}},
        LineCase{"GamesZeroBecomeOne", {}, {{GP, 0}}, {{GP, 1}}},
        LineCase{"Points", {}, {{FGM2, 4}, {FGM3, 2}, {FTM, 1}}, {{PTS, 15}}},
        LineCase{"PointsThreeByThree",
                 [] { MT::ruleCaption(USER6, "1FG"); },
                 {{FGM2, 4}, {FGM3, 2}, {FTM, 1}},
                 {{PTS, 9}}},
        LineCase{"PointsFourPoint",
                 [] { MT::ruleCaption(USER6, "4FG"); },
                 {{FGM2, 4}, {FGM3, 2}, {FTM, 1}, {USER6, 1}, {USER2, 1}},
                 {{PTS, 19}}},
        LineCase{"FreeThrowPointsPercentCountsMadeThrows",
                 [] { MT::ruleCaption(USER1, "FT4"); },
                 {{FTM, 10}, {DISQ, 1}, {USER3, 1}, {USER1, 0}, {FTA, 8}},
                 {{FT_PCT, 7.0 / 8}}},
        LineCase{"TrueShooting",
                 {},
                 {{FGA2, 10}, {FGM2, 4}, {FGA3, 5}, {FGM3, 4}, {FTA, 5}},
                 {{PTS, 20}, {TS_PCT, 10 / 17.2}}},
        LineCase{"TrueShootingTakesRawAttempts",
                 {},
                 {{FGA2, 10}, {FGM2, 4}, {FGA3, 5}, {FGM3, 4}, {FTA, 5}, {LSS, 2}},
                 {{FGA, 13}, {TS_PCT, 10 / 17.2}}},
        // Without attempts the line keeps its percentages but sets the others to 0.
        LineCase{"NoAttempts",
                 {},
                 {{FG2_PCT, 0.5f},
                  {FG3_PCT, 0.5f},
                  {FT_PCT, 0.5f},
                  {FG_PCT, 0.5f},
                  {EFG_PCT, 0.5f},
                  {TS_PCT, 0.5f},
                  {OREB_PCT, 0.5f},
                  {DREB_PCT, 0.5f},
                  {FTM_FGA, 0.5f}},
                 {{FG2_PCT, 0.5},
                  {FG3_PCT, 0.5},
                  {FT_PCT, 0.5},
                  {FG_PCT, 0},
                  {EFG_PCT, 0},
                  {TS_PCT, 0},
                  {OREB_PCT, 0},
                  {DREB_PCT, 0},
                  {FTM_FGA, 0}}},
        LineCase{"EffectiveFieldGoals",
                 {},
                 {{FGA2, 6}, {FGM2, 4}, {FGA3, 4}, {FGM3, 2}},
                 {{FGA, 10}, {FGM, 6}, {FG_PCT, 0.6}, {EFG_PCT, 0.7}}},
        LineCase{"EffectiveFieldGoalsFourPoint",
                 [] { MT::ruleCaption(USER6, "4FG"); },
                 {{FGA2, 3}, {FGM2, 2}, {FGA3, 2}, {FGM3, 1}, {USER2, 1}, {USER6, 1}},
                 {{FGA, 6}, {FGM, 4}, {EFG_PCT, 11.0 / 6 / 2}, {FTM_FGA, 1}}},
        LineCase{"ReboundRatesUseAFixed100",
                 {},
                 {{OREB, 3}, {ORA, 12}, {DREB, 6}, {DRA, 8}},
                 {{OREB_PCT, 25}, {DREB_PCT, 75}, {REB, 9}}},
        LineCase{"NoTurnoversAssistsPerTurnoverIsTheAssists", {}, {{AST, 6}}, {{TO, 0}, {AST_TO, 6}}},
        LineCase{"TurnoversOfEveryKind",
                 {},
                 {{AST, 6}, {TRAV, 1}, {STOLEN, 1}, {DD, 1}, {OF, 1}, {BP, 1}, {USER5, 1}},
                 {{TO, 6}, {AST_TO, 1}}},
        LineCase{"NoIndividualPossessionsNoRates",
                 {},
                 {{LSS, 1}, {AST_PCT, 0.5f}, {TO_PCT, 0.5f}},
                 {{IPOS, -1}, {AST_PCT, 0}, {TO_PCT, 0}}},
        LineCase{"TrueTurnoverRate",
                 [] { MT::check(39); },
                 {{FGA2, 10}, {FGM2, 4}, {TRAV, 4}, {AST, 6}},
                 {{IPOS, 20}, {TO_PCT, 7.0 / 20}, {AST_PCT, 6.0 / 20}}},
        LineCase{"PlainTurnoverRate", {}, {{FGA2, 10}, {FGM2, 4}, {TRAV, 4}, {AST, 6}}, {{TO_PCT, 4.0 / 20}}},
        LineCase{"FiveMinutesOfFivePlayers",
                 [] { MT::minutes("32"); },
                 {{MINS, 1600}, {GP, 10}},
                 {{MIN_RATE, 32}, {MINS, 1600}}},
        LineCase{"ThreeGamesWorthIsOnePlayer",
                 [] { MT::minutes("32"); },
                 {{MINS, 960}, {GP, 10}},
                 {{MIN_RATE, 96}}},
        LineCase{"MinutesNotANumberNeverDivide",
                 [] { MT::minutes("abc"); },
                 {{MINS, 1600}, {GP, 10}},
                 {{MIN_RATE, 160}}}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, TrueShootingOfAWorkedExample) {
    // FGM 9 of FGA 20 with 3 threes, FTM 4 of FTA 5: 25 points over 2 x (20 + 0.44 x 5).
    setLine({{FGA2, 12}, {FGM2, 6}, {FGA3, 8}, {FGM3, 3}, {FTA, 5}, {FTM, 4}});
    args.calc();
    EXPECT_STAT(S(PTS), 25);
    EXPECT_NEAR(S(TS_PCT), 0.5631, 5e-5);
    EXPECT_NEAR(S(TS_PCT), 25.0 / (2 * (20 + 0.44 * 5)), 1e-6);
}

TEST_F(MetricsTest, EstimatedPossessionsOfATeamLine) {
    stats().MinutesKind = "EST";
    // 2FGA 40, 3PA 20, FTA 25, turnovers 2+5+1+1+4, one last-second shot, 10 offensive rebounds.
    setLine({{FGA2, 40},
             {FGM2, 20},
             {FGA3, 20},
             {FGM3, 7},
             {FTA, 25},
             {FTM, 18},
             {OREB, 10},
             {DREB, 25},
             {AST, 15},
             {TRAV, 2},
             {STOLEN, 5},
             {DD, 1},
             {OF, 1},
             {BP, 4},
             {LSS, 1}});
    args.calc();
    const double possessions = (40 + 20) + 0.44 * 25 + 13 - 1 - 10;
    EXPECT_STAT(S(EPOS), possessions);
    EXPECT_STAT(S(PPP), 79 / possessions);
    EXPECT_EQ(stats().MinutesKind, "EST");
    EXPECT_EQ(abbreviation(39), "ePOS");
    EXPECT_EQ(abbreviation(69), "PPP");
}

TEST_F(MetricsTest, ActualPossessionsGivePointsProducedPer100) {
    stats().MinutesKind = "ACT";
    // Unassisted: one three, two twos; assisted: two threes, three twos; 4 assists, 2 on threes; 3 FT.
    setLine({{UNA3, 1}, {UNA2, 2}, {FGM3, 3}, {FGM2, 5}, {AST3, 2}, {AST, 4}, {FTM, 3}, {EPOS, 50}});
    args.calc();
    EXPECT_STAT(S(TEAM_PTS), 21);
    EXPECT_STAT(S(PPP), 42);
    EXPECT_EQ(abbreviation(39), "aPOS");
    EXPECT_EQ(description(69), "iQ (TPts/aPOS)*100");
}

TEST_F(MetricsTest, ActualKindWithoutPossessionsLeavesThemAlone) {
    stats().MinutesKind = "ACT";
    setLine({{FGA2, 10}, {FGM2, 4}});
    args.calc();
    EXPECT_EQ(S(PPP), 0);
    EXPECT_EQ(S(EPOS), 0);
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
    setLine({{FGA2, 10}, {FGM2, 4}, {TRAV, 4}, {AST, 6}, {EPOS, GetParam().teamPossessions}});
    args.calc();
    EXPECT_STAT(S(TO_PCT), GetParam().turnoverRate);
    EXPECT_EQ(description(72), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Possessions, TeamPossessionRatesTest,
                         ::testing::Values(RateCase{"Team", 50, 4.0 / 50, "TO/ePOS"},
                                           RateCase{"NoneFallBackToIndividual", 0, 4.0 / 20, "TO/iPOS"}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, HighGameIsTheBatchBest) {
    for (const auto& [points, high] : {std::pair{20.f, 20.f}, {31.f, 31.f}, {12.f, 31.f}}) {
        setLine({{FTM, points}});
        args.calc();
        EXPECT_EQ(S(HI), high);
        EXPECT_EQ(T(HI), high);
    }
}

TEST_F(MetricsTest, UserStatsStandForGamesStartsAndHigh) {
    stats().StatDefs(43, StatDescription) = "Games";
    stats().StatDefs(45, StatDescription) = "starts";
    setLine({{USER2, 12}, {USER4, 3}, {FGM2, 5}});
    args.calc();
    EXPECT_EQ(S(GP), 12);
    EXPECT_EQ(S(GS), 3);
    EXPECT_EQ(S(HI), 0) << "a games count from a user stat hides the high game";
    EXPECT_EQ(T(HI), 0);

    stats().StatDefs(44, StatDescription) = "HIGH";
    setLine({{USER2, 12}, {USER3, 25}, {FGM2, 5}});
    args.calc();
    EXPECT_EQ(S(HI), 10);
}

TEST_F(MetricsTest, ArgumentsOfZeroTakeTheirDefaults) {
    args.percentScale = 0;
    args.ratingPercent = 0;
    setLine({{FGA2, 4}, {FGM2, 1}});
    args.calc();
    EXPECT_EQ(args.percentScale, 1);
    EXPECT_EQ(args.ratingPercent, 100);
    EXPECT_STAT(S(FG2_PCT), 0.25);
}

TEST_F(MetricsTest, RuleModeLabelFollowsTheLastCall) {
    ruleCaption(USER6, "1FG");
    setLine({});
    args.calc();
    EXPECT_EQ(stats().RulesModeLabel, "3x3");
    ruleCaption(USER6, "Other");
    args.calc();
    EXPECT_EQ(stats().RulesModeLabel, "");
}

TEST_F(MetricsTest, MostGamesFollowsTheTotalsBeforeEachCall) {
    for (float games : {2.f, 3.f, 1.f}) {
        setLine({{GP, games}});
        args.calc();
    }
    EXPECT_EQ(args.mostGames.toNumber(), 5) << "the totals after two calls";
}

}  // namespace
