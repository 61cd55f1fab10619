// A season report's metrics: the columns defined once, then CalcMetrics over 40 games of 15
// players, as the report builders call it row after row.
#include "core/metrics.h"
#include "core/mvp_state.h"
#include "core/stat_columns.h"
#include "core/stat_state.h"
#include "platform/testkit/reset_program.h"
#include "platform/testkit/test_environment.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int Games = 40;
constexpr int Players = 15;

// Plausible player-game lines from a fixed pseudo-random sequence.
std::vector<StatLine> seasonLines() {
    std::uint32_t seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 16) % static_cast<std::uint32_t>(range));
    };
    std::vector<StatLine> lines;
    for (int i = 0; i < Games * Players; ++i) {
        StatLine s{};
        s[1] = next(33);
        s[4] = next(12);
        s[5] = next(static_cast<int>(s[4]) + 1);
        s[6] = next(8);
        s[7] = next(static_cast<int>(s[6]) + 1);
        s[8] = next(8);
        s[9] = next(static_cast<int>(s[8]) + 1);
        for (int c : {3, 10, 11, 12, 46, 47, 48, 50, 53, 55})
            s[static_cast<size_t>(c)] = next(4);
        s[34] = s[11] + next(6);
        s[35] = s[12] + next(10);
        s[60] = 1;
        lines.push_back(s);
    }
    return lines;
}

void prepare() {
    testkit::resetProgram();
    for (int c = 1; c <= 62; ++c)
        mvp().MvpWeights[static_cast<size_t>(c)] = 0;
    for (auto [c, w] :
         {std::pair{17, 1.0}, {25, 1.0}, {10, 1.0}, {53, 1.0}, {55, 1.0}, {4, -1.0}, {52, -1.0}})
        mvp().MvpWeights[static_cast<size_t>(c)] = w;
    std::int16_t recent = 0, scale = 0;
    std::string status = "TEAM";
    defineStatColumns(firstRunReportOptions(), stats().StatDefs, recent, scale, status);
}

void BM_CalcMetricsSeason(benchmark::State& state) {
    testkit::TestEnvironment environment;
    prepare();
    const std::vector<StatLine> lines = seasonLines();
    StatState& s = stats();
    const ReportOptions options = firstRunReportOptions();
    for (auto _ : state) {
        s.MetricValues.fill(0);
        s.ReportRowSums.redim(3, 2);
        std::int16_t recent = 3, scale = 1, rating = 100, team = 0;
        rt::Variant mostGames, pointsPerGame;
        for (const StatLine& line : lines) {
            s.StatValues = line;
            CalcMetrics(options, recent, scale, mostGames, pointsPerGame, rating, team);
        }
        benchmark::DoNotOptimize(s.MetricValues.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
    testkit::resetProgram();
}
BENCHMARK(BM_CalcMetricsSeason)->Unit(benchmark::kMicrosecond);

// The same loop copying the lines alone, as the floor of the one above.
void BM_CopyLinesOnly(benchmark::State& state) {
    const std::vector<StatLine> lines = seasonLines();
    StatLine target{};
    for (auto _ : state) {
        for (const StatLine& line : lines) {
            target = line;
            benchmark::DoNotOptimize(target.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_CopyLinesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
