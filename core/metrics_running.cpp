// The running totals' own figures: percentages, possessions, rates and efficiency, then the
// undivided minutes and the points per game handed back.
#include "core/metrics_internal.h"
#include "core/mvp_state.h"
#include "core/stat_options.h"
#include "platform/rt/numbers.h"

namespace metrics {
namespace {

// A one-game line shows the totals' averages so far, unless the report is per minutes.
void oneGameAverages(Call& c) {
    if (!testHolds([&] { return c.S[60] == 1 && !c.options.optionChecked(2); })) return;
    for (int col : {18, 19, 51, 61, 27, 65, 63, 66, 67})
        c.S[static_cast<size_t>(col)] = c.T[static_cast<size_t>(col)];
}

// Unlike the line's, the totals' percentages fall to 0 without attempts: until here they hold
// the sum of the lines' percentages.
void shooting(Call& c) {
    const double p = c.P;
    c.setT(14, c.T[4] > 0 ? c.t(5) / c.t(4) * p : 0);
    c.setT(15, c.T[6] > 0 ? c.t(7) / c.t(6) * p : 0);
    if (c.T[8] > 0) {
        c.setT(16, c.t(9) / c.t(8) * p);
        if (c.freeThrowPoints) {
            c.step([&] {
                const std::int16_t ones = rt::cint(c.t(9) - 2 * c.t(13) - 3 * c.t(44) - 4 * c.t(42));
                const std::int16_t made = rt::cint(ones + c.t(13) + c.t(44) + c.t(42));
                c.setT(16, made / c.t(8) * p);
            });
        }
    } else {
        c.T[16] = 0;
    }
    if (c.T[21] > 0) {
        c.setT(23, c.t(22) / c.t(21) * p);
        const double made = 2 * c.t(5) + 3 * c.t(7) + (c.fourPoint ? 4 * c.t(58) : 0);
        c.setT(68, made / c.t(21) / 2 * p);
    } else {
        c.T[23] = 0;
        c.T[68] = 0;
    }
    const double shots = c.fourPoint ? c.t(4) + c.t(6) + c.t(43) + c.t(8) : c.t(4) + c.t(6) + 0.44 * c.t(8);
    c.TotalsShootingAttempts = shots;
    c.setT(41, shots > 0 ? p * ((c.t(17) * 0.5) / shots) : 0);
}

void possessions(Call& c) {
    const double shots = c.TotalsShootingAttempts;
    c.TotalsIndividualPossessions = shots + c.t(10) - c.t(33) + c.t(52);
    c.setT(40, c.TotalsIndividualPossessions);
    if (c.fourPoint)
        c.setT(73, c.T[43] > 0 ? c.t(58) / c.t(43) * c.P : 0);
    else
        c.setT(73, c.T[21] > 0 ? c.t(9) / c.t(21) * c.P : 0);
    c.TotalsEstimatedPossessions = shots + c.t(52) - c.t(33) - c.t(11);
    c.TotalsPointsProduced = 3 * c.t(38) + 2 * c.t(37) + 1.5 * (c.t(7) - c.t(38)) + (c.t(5) - c.t(37)) +
                             1.5 * c.t(36) + (c.t(10) - c.t(36)) + c.t(9);
    c.setT(76, c.TotalsPointsProduced);

    const std::string& kind = stats().MinutesKind;
    if (c.T[39] > 0 && kind == "ACT") {
        c.setT(69, 100 * (c.TotalsPointsProduced / c.t(39)));
    } else if (c.TotalsEstimatedPossessions > 0 && kind == "EST") {
        c.setT(69, c.t(17) / c.TotalsEstimatedPossessions);
        c.setT(39, c.TotalsEstimatedPossessions);
    } else {
        c.T[69] = 0;
    }
}

void rates(Call& c) {
    const double ipos = c.TotalsIndividualPossessions;
    const double p = c.P;
    if (ipos <= 0) {
        c.T[72] = 0;
        c.T[71] = 0;
    } else if (c.UseTeamPossessions == 1 && c.T[39] > 0) {
        c.setT(72, c.t(52) / c.t(39) * p);
        c.setT(71, c.t(10) / c.t(39) * p);
    } else if (c.UseTeamPossessions == 1) {
        c.setT(72, p * (c.t(52) / ipos));
        c.setT(71, p * (c.t(10) / ipos));
    } else {
        // TTO%: half of every missed field goal counts as a turnover.
        if (c.option(39))
            c.setT(72, p * ((c.t(52) + (c.t(21) - c.t(22)) * 0.5) / ipos));
        else
            c.setT(72, p * (c.t(52) / ipos));
        c.setT(71, p * (c.t(10) / ipos));
    }
    c.setT(29, c.T[52] > 0 ? c.t(10) / c.t(52) : c.t(10));
    c.setT(25, c.t(11) + c.t(12));
}

void totalsEfficiency(Call& c) {
    efficiency(c.T);
    if (c.T[1] > 0) {
        c.setT(64, c.t(30) / c.t(1));
        c.setT(74, c.t(56) / c.t(1));
    } else {
        c.T[64] = 0;
        c.T[74] = 0;
    }
    if (testHolds([&] {
            return mvpOptionOn(mvp().EffDivideByMin) && !c.options.optionChecked(1) &&
                   !c.options.optionChecked(2) && c.T[1] > 0;
        }))
        c.setT(30, c.t(30) / (c.MinutesDivisor * c.t(1)));
    if (mvpOptionOn(mvp().EffDivideByGames) && c.T[60] > 0) c.setT(30, c.t(30) / c.t(60));
}

}  // namespace

void totalsRates(Call& c) {
    oneGameAverages(c);
    shooting(c);
    possessions(c);
    rates(c);
    totalsEfficiency(c);
    c.T[1] = c.SavedTotalMinutes;
}

void finish(Call& c) { c.PointsPerGame = c.T[18]; }

}  // namespace metrics
