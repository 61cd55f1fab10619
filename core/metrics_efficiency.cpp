// The line stage's second half (efficiency, game score, usage, NET, averages) and the addition
// of the line into the running totals with their usage, NET and averages.
#include "core/metrics_internal.h"
#include "core/mvp_state.h"
#include "core/stat_column_names.h"
#include "core/stat_options.h"
#include "platform/rt/numbers.h"

namespace metrics {
namespace {

// The game score of a line (S) or of the totals (T).
double gameScore(const Call& c, Line v) {
    const double base = (c.*v)(PTS) - ((c.*v)(FGA) - (c.*v)(FGM)) * 1 + (c.*v)(FGM3)*0.65;
    const double tail = (c.*v)(AST)*1.25 - (c.*v)(TO)*1.25;
    // Four-point rules take the free throws as attempts less half the made ones.
    if (c.fourPoint) return base + (c.*v)(USER6)*0.75 - ((c.*v)(FTA) - (c.*v)(FTM)*0.5) * 0.5 + tail;
    return base - ((c.*v)(FTA) - (c.*v)(FTM)) * 0.5 + tail;
}

// Usage's share of a free-throw attempt: each attempt is a possession under free-throw points.
double freeThrowWeight(const Call& c) { return c.freeThrowPoints ? 1 : 0.44; }

double usageBase(const Call& c, Line v) {
    return (c.*v)(FGA) + (c.*v)(FTA)*freeThrowWeight(c) + (c.*v)(AST)*0.33 + (c.*v)(TO);
}

// NET: the game score plus rebounds, blocks and steals less fouls, normalised per minute when
// the minutes show real play (more than 5 a game, 2.5 under 3x3 rules).
void netRating(Call& c, float* line, double score) {
    float& net = line[NET];
    net = static_cast<float>(score + line[OREB] + line[DREB] * 0.75 + line[BLK] + line[STL] * 1.25 -
                             line[PF] * 0.5);
    const float minutes = line[MINS];
    const bool played = minutes > static_cast<float>(line[GP] * 5.0) ||
                        (c.threeByThree && minutes > static_cast<float>(line[GP] * 2.5));
    if (played)
        net = static_cast<float>(((net / (c.MinutesDivisor * static_cast<double>(minutes))) * 0.75 + 0.5) *
                                 100);
    else
        net = 0;
    net = static_cast<float>(c.R * static_cast<double>(net) / 100);
}

// The nine averages of a line or of the totals.
constexpr int AverageColumns[9][2] = {{PTS_RATE, PTS}, {MIN_RATE, MINS}, {TO_RATE, TO},
                                      {REB_RATE, REB}, {AST_RATE, AST},  {STL_RATE, STL},
                                      {BLK_RATE, BLK}, {EFF_RATE, EFF},  {PF_RATE, PF}};

void averages(float* line, double divisor) {
    for (const auto& [average, total] : AverageColumns)
        line[average] = static_cast<float>(divide(line[total], divisor));
}

void lineFigures(Call& c) {
    efficiency(c.S);
    c.GameScore = gameScore(c, &Call::s);
    if (c.S[MINS] > 0) {
        c.setS(EFF_MIN, c.s(EFF) / c.s(MINS));
        c.step([&] { c.setS(USG, 40 * divide(usageBase(c, &Call::s), c.LineMinutes)); });
        c.setS(DPTS_MIN, c.s(DPTS) / c.s(MINS));
    } else {
        c.S[EFF_MIN] = 0;
        c.S[USG] = 0;
        c.S[DPTS_MIN] = 0;
    }
    if (c.option(38) && c.S[USG] > 0 && c.GameScore > 0) c.GameScore = c.GameScore * 20 / c.s(USG);
    netRating(c, c.S.data(), c.GameScore);

    if (mvpOptionOn(mvp().EffDivideByMin) && c.S[MINS] > 0)
        c.setS(EFF, c.s(EFF) / (c.MinutesDivisor * c.s(MINS)));
    if (mvpOptionOn(mvp().EffDivideByGames) && c.S[GP] > 0) c.setS(EFF, c.s(EFF) / c.s(GP));
}

void lineAverages(Call& c) {
    c.AverageDivisor = c.S[GP];
    c.step([&] {
        if (c.AverageDivisor > stats().MetricsMode) stats().MetricsMode = rt::cint(c.AverageDivisor);
    });
    if (testHolds([&] {
            return c.options.optionChecked(35) && !c.options.optionChecked(1) && c.S[MINS] > 0 &&
                   c.options.minutes() > 0;
        }))
        c.step([&] { c.AverageDivisor = divide(c.s(MINS), c.options.minutes()); });
    if (c.S[GP] > 0) c.step([&] { averages(c.S.data(), c.AverageDivisor); });
    c.S[MINS] = c.LineMinutes;
}

void accumulate(Call& c) {
    for (int col = 1; col <= 62; ++col)
        if (col != 26) c.T[static_cast<size_t>(col)] += c.S[static_cast<size_t>(col)];
}

void totalsFivePlayerMinutes(Call& c) {
    c.SavedTotalMinutes = c.T[MINS];
    c.TotalsMinutesDivisor = 1;
    if (testHolds([&] {
            const double x = 3 * c.t(GP) * c.options.minutes();
            return x > 0 && c.t(MINS) > x;
        })) {
        c.setT(MINS, c.t(MINS) / 5);
        c.TotalsMinutesDivisor = 5;
    }
}

// The points per game of the last N rows, newest in row N.
void pointsWindow(Call& c) {
    IndexedTable2<float>& rows = stats().ReportRowSums;
    for (int k = 1; k <= c.N - 1; ++k) {
        c.step([&] { rows(k, 1) = rows(k + 1, 1); });
        c.step([&] { rows(k, 2) = rows(k + 1, 2); });
    }
    c.step([&] { rows(c.N, 1) = c.S[PTS]; });
    c.step([&] { rows(c.N, 2) = c.S[GP]; });
    c.WindowPoints = 0;
    c.WindowGames = 0;
    for (int k = 1; k <= c.N; ++k) {
        c.step([&] { c.WindowPoints = rt::cint(c.WindowPoints + static_cast<double>(rows(k, 1))); });
        c.step([&] { c.WindowGames = rt::cint(c.WindowGames + static_cast<double>(rows(k, 2))); });
    }
    if (c.WindowPoints > 0 && c.WindowGames > 0)
        c.setS(RECENT_AVG, static_cast<double>(c.WindowPoints) / c.WindowGames);
    else
        c.S[RECENT_AVG] = 0;
    c.T[RECENT_AVG] = c.S[RECENT_AVG];
}

void totalsFigures(Call& c) {
    c.setT(TO, c.t(TRAV) + c.t(STOLEN) + c.t(DD) + c.t(OF) + c.t(BP) + c.t(USER5));
    if (c.T[MINS] > 0) {
        // A line without minutes added none, so the usage so far stands.
        if (c.S[MINS] > 0) c.setT(USG, (usageBase(c, &Call::t) / c.t(MINS)) * 40);
    } else {
        c.T[USG] = 0;
    }
    c.setT(FGA, fieldGoalAttempts(c, &Call::t));
    c.setT(FGM, fieldGoalsMade(c, &Call::t));
    c.TotalsGameScore = gameScore(c, &Call::t);
    c.setT(OREB_PCT, c.T[ORA] > 0 ? c.t(OREB) / c.t(ORA) * 100 : 0);
    c.setT(DREB_PCT, c.T[DRA] > 0 ? c.t(DREB) / c.t(DRA) * 100 : 0);
    // Totals of five players' minutes take the usage per team, 125 rather than 20 per player.
    if (c.option(38) && c.T[USG] > 0 && c.TotalsGameScore > 0)
        c.TotalsGameScore = c.TotalsGameScore * (c.TotalsMinutesDivisor == 5 ? 125 : 20) / c.t(USG);
    netRating(c, c.T.data(), c.TotalsGameScore);
}

void totalsAverages(Call& c) {
    c.step([&] { c.SavedTotalGames = rt::cint(c.t(GP)); });
    if (testHolds([&] {
            return c.options.optionChecked(35) &&
                   (c.options.optionChecked(0) || c.options.optionChecked(18)) && c.T[MINS] > 0;
        }))
        c.step([&] { c.setT(GP, divide(c.t(MINS), c.options.minutes())); });
    if (c.T[GP] > 0)
        averages(c.T.data(), c.t(GP));
    else
        for (const auto& [average, total] : AverageColumns)
            c.T[static_cast<size_t>(average)] = 0;
    c.T[GP] = c.SavedTotalGames;
}

}  // namespace

void lineEfficiency(Call& c) {
    lineFigures(c);
    lineAverages(c);
}

void addToTotals(Call& c) {
    accumulate(c);
    totalsFivePlayerMinutes(c);
    pointsWindow(c);
    totalsFigures(c);
    totalsAverages(c);
}

}  // namespace metrics
