#include "core/metrics.h"

#include "core/metrics_internal.h"
#include "core/mvp_state.h"
#include "core/stat_column_names.h"
#include "core/stat_columns.h"
#include "core/stat_options.h"

namespace metrics {

Call::Call(const ReportOptions& reportOptions, std::int16_t n, std::int16_t& p, rt::Variant& mostGames,
           rt::Variant& pointsPerGame, std::int16_t& r, std::int16_t useTeamPossessions)
    : options(reportOptions),
      S(stats().StatValues),
      T(stats().MetricValues),
      N(n),
      P(p),
      MostGames(mostGames),
      PointsPerGame(pointsPerGame),
      R(r),
      UseTeamPossessions(useTeamPossessions) {
    const StatDefsTable& defs = stats().StatDefs;
    fourPoint = fourPointMode(defs);
    threeByThree = threeByThreeMode(defs);
    freeThrowPoints = freeThrowPointsMode(defs);
}

double divide(double a, double b) {
    if (b == 0) rt::raise(rt::ErrDivisionByZero);
    return a / b;
}

void efficiency(StatLine& line) {
    const auto& weights = mvp().MvpWeights;
    float& sum = line[EFF];
    sum = 0;
    for (int c = 1; c <= 62; ++c) {
        double x = line[static_cast<size_t>(c)];
        // Attempts count as misses: the made ones are already in their own columns.
        if (c == FGA2 || c == FGA3 || c == FTA || c == FGA) x -= line[static_cast<size_t>(c + 1)];
        sum = static_cast<float>(static_cast<double>(sum) + x * weights[static_cast<size_t>(c)]);
    }
}

}  // namespace metrics

void CalcMetrics(const ReportOptions& options, std::int16_t RecentGames, std::int16_t& PercentScale,
                 rt::Variant& MostGames, rt::Variant& PointsPerGame, std::int16_t& RatingPercent,
                 std::int16_t UseTeamPossessions) {
    metrics::Call call(options, RecentGames, PercentScale, MostGames, PointsPerGame, RatingPercent,
                       UseTeamPossessions);
    metrics::lineShooting(call);
    metrics::lineEfficiency(call);
    if (call.N != -1) {
        metrics::addToTotals(call);
        metrics::totalsRates(call);
    }
    metrics::finish(call);
}
