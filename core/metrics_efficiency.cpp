// The line stage's second half (efficiency, game score, usage, NET, averages) and the addition
// of the line into the running totals with their usage, NET and averages.
#include "core/metrics_internal.h"
#include "core/mvp_state.h"
#include "core/stat_options.h"
#include "platform/rt/numbers.h"

namespace metrics {
namespace {

using Line = double (Call::*)(int) const;

// The game score of a line (S) or of the totals (T).
double gameScore(const Call& c, Line v) {
    const double base = (c.*v)(17) - ((c.*v)(21) - (c.*v)(22)) * 1 + (c.*v)(7) * 0.65;
    const double tail = (c.*v)(10) * 1.25 - (c.*v)(52) * 1.25;
    // Four-point rules take the free throws as attempts less half the made ones.
    if (c.fourPoint) return base + (c.*v)(58) * 0.75 - ((c.*v)(8) - (c.*v)(9) * 0.5) * 0.5 + tail;
    return base - ((c.*v)(8) - (c.*v)(9)) * 0.5 + tail;
}

// Usage's share of a free-throw attempt: each attempt is a possession under free-throw points.
double freeThrowWeight(const Call& c) { return c.freeThrowPoints ? 1 : 0.44; }

double usageBase(const Call& c, Line v) {
    return (c.*v)(21) + (c.*v)(8) * freeThrowWeight(c) + (c.*v)(10) * 0.33 + (c.*v)(52);
}

// NET: the game score plus rebounds, blocks and steals less fouls, normalised per minute when
// the minutes show real play (more than 5 a game, 2.5 under 3x3 rules).
void netRating(Call& c, float* line, double score) {
    float& net = line[70];
    net = static_cast<float>(score + line[11] + line[12] * 0.75 + line[55] + line[53] * 1.25 - line[3] * 0.5);
    const float minutes = line[1];
    const bool played = minutes > static_cast<float>(line[60] * 5.0) ||
                        (c.threeByThree && minutes > static_cast<float>(line[60] * 2.5));
    if (played)
        net = static_cast<float>(((net / (c.MinutesDivisor * static_cast<double>(minutes))) * 0.75 + 0.5) *
                                 100);
    else
        net = 0;
    net = static_cast<float>(c.R * static_cast<double>(net) / 100);
}

// The nine averages of a line or of the totals.
constexpr int AverageColumns[9][2] = {{18, 17}, {19, 1},  {51, 52}, {61, 25}, {27, 10},
                                      {63, 53}, {65, 55}, {66, 30}, {67, 3}};

void averages(float* line, double divisor) {
    for (const auto& [average, total] : AverageColumns)
        line[average] = static_cast<float>(divide(line[total], divisor));
}

void lineFigures(Call& c) {
    efficiency(c.S);
    c.GameScore = gameScore(c, &Call::s);
    if (c.S[1] > 0) {
        c.setS(64, c.s(30) / c.s(1));
        c.step([&] { c.setS(62, 40 * divide(usageBase(c, &Call::s), c.LineMinutes)); });
        c.setS(74, c.s(56) / c.s(1));
    } else {
        c.S[64] = 0;
        c.S[62] = 0;
        c.S[74] = 0;
    }
    if (c.option(38) && c.S[62] > 0 && c.GameScore > 0) c.GameScore = c.GameScore * 20 / c.s(62);
    netRating(c, c.S.data(), c.GameScore);

    if (mvpOptionOn(mvp().EffDivideByMin) && c.S[1] > 0) c.setS(30, c.s(30) / (c.MinutesDivisor * c.s(1)));
    if (mvpOptionOn(mvp().EffDivideByGames) && c.S[60] > 0) c.setS(30, c.s(30) / c.s(60));
}

void lineAverages(Call& c) {
    c.AverageDivisor = c.S[60];
    c.step([&] {
        if (c.AverageDivisor > stats().MetricsMode) stats().MetricsMode = rt::cint(c.AverageDivisor);
    });
    if (testHolds([&] {
            return c.options.optionChecked(35) && !c.options.optionChecked(1) && c.S[1] > 0 &&
                   c.options.minutes() > 0;
        }))
        c.step([&] { c.AverageDivisor = divide(c.s(1), c.options.minutes()); });
    if (c.S[60] > 0) c.step([&] { averages(c.S.data(), c.AverageDivisor); });
    c.S[1] = c.LineMinutes;
}

void accumulate(Call& c) {
    for (int col = 1; col <= 62; ++col)
        if (col != 26) c.T[static_cast<size_t>(col)] += c.S[static_cast<size_t>(col)];
}

void totalsFivePlayerMinutes(Call& c) {
    c.SavedTotalMinutes = c.T[1];
    c.TotalsMinutesDivisor = 1;
    if (testHolds([&] {
            const double x = 3 * c.t(60) * c.options.minutes();
            return x > 0 && c.t(1) > x;
        })) {
        c.setT(1, c.t(1) / 5);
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
    c.step([&] { rows(c.N, 1) = c.S[17]; });
    c.step([&] { rows(c.N, 2) = c.S[60]; });
    c.WindowPoints = 0;
    c.WindowGames = 0;
    for (int k = 1; k <= c.N; ++k) {
        c.step([&] { c.WindowPoints = rt::cint(c.WindowPoints + static_cast<double>(rows(k, 1))); });
        c.step([&] { c.WindowGames = rt::cint(c.WindowGames + static_cast<double>(rows(k, 2))); });
    }
    if (c.WindowPoints > 0 && c.WindowGames > 0)
        c.setS(20, static_cast<double>(c.WindowPoints) / c.WindowGames);
    else
        c.S[20] = 0;
    c.T[20] = c.S[20];
}

void totalsFigures(Call& c) {
    c.setT(52, c.t(46) + c.t(47) + c.t(48) + c.t(49) + c.t(50) + c.t(57));
    if (c.T[1] > 0) {
        // A line without minutes added none, so the usage so far stands.
        if (c.S[1] > 0) c.setT(62, (usageBase(c, &Call::t) / c.t(1)) * 40);
    } else {
        c.T[62] = 0;
    }
    if (c.fourPoint) {
        c.setT(21, c.t(4) + c.t(6) + c.t(43) - c.t(33));
        c.setT(22, c.t(5) + c.t(7) + c.t(58));
    } else {
        c.setT(21, c.t(4) + c.t(6) - c.t(33));
        c.setT(22, c.t(5) + c.t(7));
    }
    c.TotalsGameScore = gameScore(c, &Call::t);
    c.setT(24, c.T[34] > 0 ? c.t(11) / c.t(34) * 100 : 0);
    c.setT(75, c.T[35] > 0 ? c.t(12) / c.t(35) * 100 : 0);
    // Totals of five players' minutes take the usage per team, 125 rather than 20 per player.
    if (c.option(38) && c.T[62] > 0 && c.TotalsGameScore > 0)
        c.TotalsGameScore = c.TotalsGameScore * (c.TotalsMinutesDivisor == 5 ? 125 : 20) / c.t(62);
    netRating(c, c.T.data(), c.TotalsGameScore);
}

void totalsAverages(Call& c) {
    c.step([&] { c.SavedTotalGames = rt::cint(c.t(60)); });
    if (testHolds([&] {
            return c.options.optionChecked(35) &&
                   (c.options.optionChecked(0) || c.options.optionChecked(18)) && c.T[1] > 0;
        }))
        c.step([&] { c.setT(60, divide(c.t(1), c.options.minutes())); });
    if (c.T[60] > 0)
        averages(c.T.data(), c.t(60));
    else
        for (const auto& [average, total] : AverageColumns)
            c.T[static_cast<size_t>(average)] = 0;
    c.T[60] = c.SavedTotalGames;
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
