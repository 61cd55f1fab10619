// CalcMetrics' efficiency, game score, NET, averages, and the running totals with their window.
#include "core/metrics.h"
#include "core/mvp_state.h"

#include "stat_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void weight(int column, double w) { mvp().MvpWeights[static_cast<size_t>(column)] = w; }

TEST_F(MetricsTest, WithoutWeightsEfficiencyIsZero) {
    setLine({{5, 5}, {1, 20}, {60, 2}, {30, 9}});
    args.calc();
    EXPECT_EQ(S(30), 0);
    EXPECT_EQ(S(64), 0);
    EXPECT_EQ(S(66), 0);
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
    EXPECT_STAT(S(30), GetParam().efficiency);
}

INSTANTIATE_TEST_SUITE_P(
    Weights, EfficiencyTest,
    ::testing::Values(
        // The weight of column 30 multiplies the sum gathered so far.
        WeightCase{"EfficiencyWeightMultipliesTheSumSoFar", {{17, 1}, {30, 2}}, {{5, 5}}, 30},
        WeightCase{"AttemptsCountAsMisses", {{4, -1}}, {{4, 10}, {5, 4}}, -6},
        WeightCase{
            "MissedFieldGoalsAndFreeThrows", {{21, -1}, {8, -0.5}}, {{4, 6}, {5, 2}, {8, 4}, {9, 2}}, -5},
        WeightCase{"LaterColumnsCountAsTheyCame", {{62, 1}, {18, 1}}, {{62, 3}, {18, 4}, {5, 1}}, 7}),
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
    ruleCaption(58, GetParam().rules);
    setLine({{4, 5},
             {5, 5},
             {11, 2},
             {12, 4},
             {55, 1},
             {53, 2},
             {3, 2},
             {1, GetParam().minutes},
             {60, GetParam().games}});
    args.ratingPercent = GetParam().ratingPercent;
    args.calc();
    EXPECT_STAT(S(70), GetParam().net);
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
    setLine({{4, 5}, {5, 5}, {11, 2}, {12, 4}, {55, 1}, {53, 2}, {3, 2}, {1, 20}});
    args.calc();
    EXPECT_STAT(S(62), 10);
    EXPECT_STAT(S(70), ((27.5 / 20) * 0.75 + 0.5) * 100);
}

TEST_F(MetricsTest, EfficiencyDividedByMinutesAndGames) {
    weight(17, 1);
    mvp().EffDivideByMin = "True";
    mvp().EffDivideByGames = "True";
    setLine({{5, 5}, {1, 20}, {60, 2}});
    args.calc();
    EXPECT_STAT(S(30), 10.0 / 20 / 2);
    EXPECT_STAT(S(64), 10.0 / 20) << "per minute before the options divide";
}

TEST_F(MetricsTest, EfficiencyOptionsOnlyOnExactlyTrue) {
    weight(17, 1);
    mvp().EffDivideByMin = "true";
    mvp().EffDivideByGames = "Yes";
    setLine({{5, 5}, {1, 20}, {60, 2}});
    args.calc();
    EXPECT_STAT(S(30), 10);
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
    setLine({{5, 5}, {1, 20}, {60, 2}});
    args.calc();
    EXPECT_STAT(S(19), GetParam().minutesAverage);
    EXPECT_STAT(S(18), GetParam().pointsAverage);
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
        setLine({{9, points}, {60, games}});
        args.calc();
    }
    EXPECT_STAT(S(20), GetParam().last);
    EXPECT_STAT(T(20), GetParam().last);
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
    setLine({{9, 12}, {60, 2}});
    args.calc();
    EXPECT_EQ(stats().ReportRowSums(0, 1), 12);
    EXPECT_EQ(stats().ReportRowSums(0, 2), 2);
}

TEST_F(MetricsTest, LineAloneLeavesTheTotalsAndTheWindow) {
    setLine({{9, 10}, {60, 1}});
    args.calc();
    const StatLine totals = stats().MetricValues;
    const float row3 = stats().ReportRowSums(3, 1);

    args.recentGames = -1;
    setLine({{9, 40}, {60, 1}, {20, 5}});
    args.calc();
    for (int c = 0; c <= StatColumnLast; ++c) {
        if (c != 26) {
            EXPECT_EQ(T(c), totals[static_cast<size_t>(c)]) << "column " << c;
        }
    }
    EXPECT_EQ(T(26), 40) << "the high game belongs to the line stage";
    EXPECT_EQ(stats().ReportRowSums(3, 1), row3);
    EXPECT_EQ(S(20), 5);
    EXPECT_EQ(args.pointsPerGame.toNumber(), 10) << "the totals' points average of the previous call";
    EXPECT_EQ(S(17), 40);
}

TEST_F(MetricsTest, RowWithoutMinutesKeepsTheTotalsUsage) {
    setLine({{4, 10}, {5, 5}, {46, 2}, {10, 3}, {1, 20}});
    args.calc();
    const double usage = (10 + 3 * 0.33 + 2) / 20 * 40;
    EXPECT_STAT(T(62), usage);
    setLine({{4, 4}, {5, 1}});
    args.calc();
    EXPECT_STAT(T(62), usage);
}

TEST_F(MetricsTest, TotalsOfFivePlayersMinutes) {
    check(38);
    // 800 minutes in one game exceed 3 x 1 x 40: the totals' usage and NET take 160.
    setLine({{4, 100}, {5, 50}, {1, 800}, {60, 1}});
    args.calc();
    EXPECT_STAT(T(19), 160);
    EXPECT_EQ(T(1), 800) << "the undivided minutes come back";
    EXPECT_STAT(T(62), 25);
    // Game score 50 adjusted by 125 / 25, normalised over 5 x 160 minutes.
    EXPECT_STAT(T(70), ((250.0 / 800) * 0.75 + 0.5) * 100);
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
    setLine({{5, 5}, {1, 30}, {60, 2}});
    args.calc();
    EXPECT_STAT(T(18), GetParam().pointsAverage);
    EXPECT_EQ(T(60), 2) << "the games count comes back";
}

INSTANTIATE_TEST_SUITE_P(Length, TotalsPerMinutesTest,
                         ::testing::Values(TotalsAverageCase{"PerFortyMinutes", "40", 10 / 0.75},
                                           TotalsAverageCase{"LengthZeroStaysPerGame", "0", 5}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(MetricsTest, MetricsModeNeverGoesDown) {
    for (float games : {5.f, 2.f}) {
        setLine({{60, games}});
        args.calc();
    }
    EXPECT_EQ(stats().MetricsMode, 5);
}

}  // namespace
