// CalcMetrics' efficiency, game score, NET, averages, and the running totals with their window.
#include "core/metrics.h"
#include "core/mvp_state.h"
#include "core/stat_column_names.h"

#include "stat_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void weight(int column, double w) { mvp().MvpWeights[static_cast<size_t>(column)] = w; }

TEST_F(MetricsTest, WithoutWeightsEfficiencyIsZero) {
    setLine({{FGM2, 5}, {MINS, 20}, {GP, 2}, {EFF, 9}});
    args.calc();
    EXPECT_EQ(S(EFF), 0);
    EXPECT_EQ(S(EFF_MIN), 0);
    EXPECT_EQ(S(EFF_RATE), 0);
}

struct WeightCase {
    const char* label;
    std::vector<std::pair<int, double>> weights;
    std::vector<std::pair<int, float>> line;
    double efficiency;
};

class EfficiencyTest : public MetricsTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(EfficiencyTest, WeightedSumOfTheColumns) {
    for (const auto& [column, w] : GetParam().weights)
        weight(column, w);
    setLine(GetParam().line);
    args.calc();
    EXPECT_STAT(S(EFF), GetParam().efficiency);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, EfficiencyTest,
    ::testing::Values(
        // The weight of column 30 multiplies the sum gathered so far.
        WeightCase{"EfficiencyWeightMultipliesTheSumSoFar", {{PTS, 1}, {EFF, 2}}, {{FGM2, 5}}, 30},
        WeightCase{"AttemptsCountAsMisses", {{FGA2, -1}}, {{FGA2, 10}, {FGM2, 4}}, -6},
        WeightCase{"MissedFieldGoalsAndFreeThrows",
                   {{FGA, -1}, {FTA, -0.5}},
                   {{FGA2, 6}, {FGM2, 2}, {FTA, 4}, {FTM, 2}},
                   -5},
        WeightCase{"LaterColumnsCountAsTheyCame",
                   {{USG, 1}, {PTS_RATE, 1}},
                   {{USG, 3}, {PTS_RATE, 4}, {FGM2, 1}},
                   7}),
    [](const auto& row) { return std::string(row.param.label); });

// A line of 10 points with rebounds, a block, steals and fouls: 17.5 before normalising.
struct NetCase {
    const char* label;
    const char* rules;
    float minutes;
    float games;
    std::int16_t ratingPercent;
    double net;
};

class NetTest : public MetricsTest, public ::testing::WithParamInterface<NetCase> {};

TEST_P(NetTest, NormalisedWhenTheMinutesShowRealPlay) {
    ruleCaption(USER6, GetParam().rules);
    setLine({{FGA2, 5},
             {FGM2, 5},
             {OREB, 2},
             {DREB, 4},
             {BLK, 1},
             {STL, 2},
             {PF, 2},
             {MINS, GetParam().minutes},
             {GP, GetParam().games}});
    args.ratingPercent = GetParam().ratingPercent;
    args.calc();
    EXPECT_STAT(S(NET), GetParam().net);
}

INSTANTIATE_TEST_SUITE_P(
    Minutes, NetTest,
    ::testing::Values(NetCase{"TwentyMinutes", "", 20, 1, 100, 115.625},
                      NetCase{"ExactlyFivePerGameIsZero", "", 10, 2, 100, 0},
                      NetCase{"JustAboveFivePerGame", "", 10.5f, 2, 100, ((17.5 / 10.5) * 0.75 + 0.5) * 100},
                      NetCase{"RatingPercent80", "", 20, 1, 80, 92.5},
                      NetCase{"RatingPercentZeroIs100", "", 20, 1, 0, 115.625},
                      // 3x3: 5 points, so 12.5 before normalising; 2.5 minutes a game suffice.
                      NetCase{"ThreeByThreeAt2Point6", "1FG", 2.6f, 1, 100, 410.57693},
                      NetCase{"ThreeByThreeAtFive", "1FG", 5, 1, 100, 237.5},
                      NetCase{"ThreeByThreeAt2Point5IsZero", "1FG", 2.5f, 1, 100, 0}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, UsageAdjustedNetScalesTheGameScore) {
    check(38);
    // Game score 10 and usage 40 x (5 + 0) / 20 = 10: the score becomes 10 x 20 / 10 = 20.
    setLine({{FGA2, 5}, {FGM2, 5}, {OREB, 2}, {DREB, 4}, {BLK, 1}, {STL, 2}, {PF, 2}, {MINS, 20}});
    args.calc();
    EXPECT_STAT(S(USG), 10);
    EXPECT_STAT(S(NET), ((27.5 / 20) * 0.75 + 0.5) * 100);
}

TEST_F(MetricsTest, EfficiencyDividedByMinutesAndGames) {
    weight(17, 1);
    mvp().EffDivideByMin = "True";
    mvp().EffDivideByGames = "True";
    setLine({{FGM2, 5}, {MINS, 20}, {GP, 2}});
    args.calc();
    EXPECT_STAT(S(EFF), 10.0 / 20 / 2);
    EXPECT_STAT(S(EFF_MIN), 10.0 / 20) << "per minute before the options divide";
}

TEST_F(MetricsTest, EfficiencyOptionsOnlyOnExactlyTrue) {
    weight(17, 1);
    mvp().EffDivideByMin = "true";
    mvp().EffDivideByGames = "Yes";
    setLine({{FGM2, 5}, {MINS, 20}, {GP, 2}});
    args.calc();
    EXPECT_STAT(S(EFF), 10);
}

struct AverageCase {
    const char* label;
    std::vector<int> pages;
    bool perMinutes;
    double minutesAverage;
    double pointsAverage;
};

class LineAveragesTest : public MetricsTest, public ::testing::WithParamInterface<AverageCase> {};

TEST_P(LineAveragesTest, PerGameOrPerLMinutes) {
    pages(GetParam().pages);
    check(35, GetParam().perMinutes);
    setLine({{FGM2, 5}, {MINS, 20}, {GP, 2}});
    args.calc();
    EXPECT_STAT(S(MIN_RATE), GetParam().minutesAverage);
    EXPECT_STAT(S(PTS_RATE), GetParam().pointsAverage);
}

INSTANTIATE_TEST_SUITE_P(Pages, LineAveragesTest,
                         ::testing::Values(AverageCase{"PerGame", {0, 1}, false, 10, 5},
                                           AverageCase{"PerFortyMinutes", {0}, true, 40, 20},
                                           AverageCase{"PerGamePageWins", {0, 1}, true, 10, 5}),
                         [](const auto& row) { return std::string(row.param.label); });

// The points window over the last N rows of the report, one game a row.
struct WindowCase {
    const char* label;
    std::int16_t n;
    int rows;                                    // rows of ReportRowSums: 0..rows
    std::vector<std::pair<float, float>> lines;  // points, games
    double last;
};

class PointsWindowTest : public MetricsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PointsWindowTest, AverageOfTheNewestRows) {
    stats().ReportRowSums.redim(GetParam().rows, 2);
    args.recentGames = GetParam().n;
    for (const auto& [points, games] : GetParam().lines) {
        setLine({{FTM, points}, {GP, games}});
        args.calc();
    }
    EXPECT_STAT(S(RECENT_AVG), GetParam().last);
    EXPECT_STAT(T(RECENT_AVG), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PointsWindowTest,
    ::testing::Values(WindowCase{"ThreeRows", 3, 3, {{10, 1}, {20, 1}, {30, 1}}, 20},
                      WindowCase{
                          "FourthRowPushesTheFirstOut", 3, 3, {{10, 1}, {20, 1}, {30, 1}, {40, 1}}, 30},
                      WindowCase{"PerGameOfTheRows", 2, 2, {{10, 1}, {20, 3}}, 7.5},
                      WindowCase{"HalfPointRoundsToEven", 1, 1, {{2.5f, 1}}, 2},
                      WindowCase{"GamesRoundingToZero", 1, 1, {{10, 0.4f}}, 0},
                      WindowCase{"EmptyWindow", 0, 0, {{10, 1}}, 0},
                      WindowCase{"WindowLongerThanTheRows", 3, 1, {{10, 1}, {20, 1}}, 0}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, EmptyWindowStoresTheLineInRowZero) {
    stats().ReportRowSums.redim(0, 2);
    args.recentGames = 0;
    setLine({{FTM, 12}, {GP, 2}});
    args.calc();
    EXPECT_EQ(stats().ReportRowSums(0, 1), 12);
    EXPECT_EQ(stats().ReportRowSums(0, 2), 2);
}

TEST_F(MetricsTest, LineAloneLeavesTheTotalsAndTheWindow) {
    setLine({{FTM, 10}, {GP, 1}});
    args.calc();
    const StatLine totals = stats().MetricValues;
    const float row3 = stats().ReportRowSums(3, 1);

    args.recentGames = -1;
    setLine({{FTM, 40}, {GP, 1}, {RECENT_AVG, 5}});
    args.calc();
    for (int c = 0; c <= StatColumnLast; ++c) {
        if (c != 26) {
            EXPECT_EQ(T(c), totals[static_cast<size_t>(c)]) << "column " << c;
        }
    }
    EXPECT_EQ(T(HI), 40) << "the high game belongs to the line stage";
    EXPECT_EQ(stats().ReportRowSums(3, 1), row3);
    EXPECT_EQ(S(RECENT_AVG), 5);
    EXPECT_EQ(args.pointsPerGame.toNumber(), 10) << "the totals' points average of the previous call";
    EXPECT_EQ(S(PTS), 40);
}

TEST_F(MetricsTest, RowWithoutMinutesKeepsTheTotalsUsage) {
    setLine({{FGA2, 10}, {FGM2, 5}, {TRAV, 2}, {AST, 3}, {MINS, 20}});
    args.calc();
    const double usage = (10 + 3 * 0.33 + 2) / 20 * 40;
    EXPECT_STAT(T(USG), usage);
    setLine({{FGA2, 4}, {FGM2, 1}});
    args.calc();
    EXPECT_STAT(T(USG), usage);
}

TEST_F(MetricsTest, TotalsOfFivePlayersMinutes) {
    check(38);
    // 800 minutes in one game exceed 3 x 1 x 40: the totals' usage and NET take 160.
    setLine({{FGA2, 100}, {FGM2, 50}, {MINS, 800}, {GP, 1}});
    args.calc();
    EXPECT_STAT(T(MIN_RATE), 160);
    EXPECT_EQ(T(MINS), 800) << "the undivided minutes come back";
    EXPECT_STAT(T(USG), 25);
    // Game score 50 adjusted by 125 / 25, normalised over 5 x 160 minutes.
    EXPECT_STAT(T(NET), ((250.0 / 800) * 0.75 + 0.5) * 100);
}

struct TotalsAverageCase {
    const char* label;
    const char* minutes;
    double pointsAverage;
};

class TotalsPerMinutesTest : public MetricsTest, public ::testing::WithParamInterface<TotalsAverageCase> {};

TEST_P(TotalsPerMinutesTest, AveragesOfTheTotals) {
    pages({0});
    check(35);
    minutes(GetParam().minutes);
    setLine({{FGM2, 5}, {MINS, 30}, {GP, 2}});
    args.calc();
    EXPECT_STAT(T(PTS_RATE), GetParam().pointsAverage);
    EXPECT_EQ(T(GP), 2) << "the games count comes back";
}

INSTANTIATE_TEST_SUITE_P(Length, TotalsPerMinutesTest,
                         ::testing::Values(TotalsAverageCase{"PerFortyMinutes", "40", 10 / 0.75},
                                           TotalsAverageCase{"LengthZeroStaysPerGame", "0", 5}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, MetricsModeNeverGoesDown) {
    for (float games : {5.f, 2.f}) {
        setLine({{GP, games}});
        args.calc();
    }
    EXPECT_EQ(stats().MetricsMode, 5);
}

}  // namespace
