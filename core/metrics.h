#pragma once
// CalcMetrics: the derived figures of the stat line in StatValues, its addition into the running
// totals MetricValues and the totals' own figures. Runs with continue-on-error: a failing step
// is skipped, nothing is shown and nothing is raised.
#include "core/stat_options.h"
#include "platform/rt/variant.h"

#include <cstdint>

// options: the report options, read once by the caller (the report options window's
// readReportOptions). RecentGames: the points window's length (-1: the line alone, no totals); PercentScale
// and RatingPercent are replaced by 1 and 100 when 0; MostGames is the caller's running maximum of the
// totals' games; PointsPerGame receives the totals' points average; UseTeamPossessions 1 takes the rates per
// team possession.
void CalcMetrics(const ReportOptions& options, std::int16_t RecentGames, std::int16_t& PercentScale,
                 rt::Variant& MostGames, rt::Variant& PointsPerGame, std::int16_t& RatingPercent,
                 std::int16_t UseTeamPossessions);
