// The running totals' own figures: percentages, possessions, rates and efficiency, then the
// undivided minutes and the points per game handed back.
#include "core/metrics_internal.h"
#include "core/mvp_state.h"
#include "core/stat_column_names.h"
#include "core/stat_options.h"
#include "platform/rt/numbers.h"

namespace metrics {
namespace {

// A one-game line shows the totals' averages so far, unless the report is per minutes.
void oneGameAverages(Call& c) {
    if (!testHolds([&] { return c.S[GP] == 1 && !c.options.optionChecked(2); })) return;
    for (int col : {18, 19, 51, 61, 27, 65, 63, 66, 67})
        c.S[static_cast<size_t>(col)] = c.T[static_cast<size_t>(col)];
}

// Unlike the line's, the totals' percentages fall to 0 without attempts: until here they hold
// the sum of the lines' percentages.
void shooting(Call& c) {
    const double p = c.P;
    c.setT(FG2_PCT, c.T[FGA2] > 0 ? c.t(FGM2) / c.t(FGA2) * p : 0);
    c.setT(FG3_PCT, c.T[FGA3] > 0 ? c.t(FGM3) / c.t(FGA3) * p : 0);
    if (c.T[FTA] > 0) {
        c.setT(FT_PCT, c.t(FTM) / c.t(FTA) * p);
        if (c.freeThrowPoints) {
            c.step([&] { c.setT(FT_PCT, freeThrowPointsMade(c, &Call::t) / c.t(FTA) * p); });
        }
    } else {
        c.T[FT_PCT] = 0;
    }
    if (c.T[FGA] > 0) {
        c.setT(FG_PCT, c.t(FGM) / c.t(FGA) * p);
        c.setT(EFG_PCT, fieldGoalPoints(c, &Call::t) / c.t(FGA) / 2 * p);
    } else {
        c.T[FG_PCT] = 0;
        c.T[EFG_PCT] = 0;
    }
    const double shots = shotPossessions(c, &Call::t);
    c.TotalsShootingAttempts = shots;
    c.setT(TS_PCT, shots > 0 ? p * ((c.t(PTS) * 0.5) / shots) : 0);
}

void possessions(Call& c) {
    const double shots = c.TotalsShootingAttempts;
    c.TotalsIndividualPossessions = shots + c.t(AST) - c.t(LSS) + c.t(TO);
    c.setT(IPOS, c.TotalsIndividualPossessions);
    c.setT(FTM_FGA, freeThrowRate(c, &Call::t));
    c.TotalsEstimatedPossessions = shots + c.t(TO) - c.t(LSS) - c.t(OREB);
    c.TotalsPointsProduced = pointsProduced(c, &Call::t);
    c.setT(TEAM_PTS, c.TotalsPointsProduced);

    const std::string& kind = stats().MinutesKind;
    if (c.T[EPOS] > 0 && kind == "ACT") {
        c.setT(PPP, 100 * (c.TotalsPointsProduced / c.t(EPOS)));
    } else if (c.TotalsEstimatedPossessions > 0 && kind == "EST") {
        c.setT(PPP, c.t(PTS) / c.TotalsEstimatedPossessions);
        c.setT(EPOS, c.TotalsEstimatedPossessions);
    } else {
        c.T[PPP] = 0;
    }
}

void rates(Call& c) {
    const double ipos = c.TotalsIndividualPossessions;
    const double p = c.P;
    if (ipos <= 0) {
        c.T[TO_PCT] = 0;
        c.T[AST_PCT] = 0;
    } else if (c.UseTeamPossessions == 1 && c.T[EPOS] > 0) {
        c.setT(TO_PCT, c.t(TO) / c.t(EPOS) * p);
        c.setT(AST_PCT, c.t(AST) / c.t(EPOS) * p);
    } else if (c.UseTeamPossessions == 1) {
        c.setT(TO_PCT, p * (c.t(TO) / ipos));
        c.setT(AST_PCT, p * (c.t(AST) / ipos));
    } else {
        // TTO%: half of every missed field goal counts as a turnover.
        if (c.option(39))
            c.setT(TO_PCT, p * ((c.t(TO) + (c.t(FGA) - c.t(FGM)) * 0.5) / ipos));
        else
            c.setT(TO_PCT, p * (c.t(TO) / ipos));
        c.setT(AST_PCT, p * (c.t(AST) / ipos));
    }
    c.setT(AST_TO, c.T[TO] > 0 ? c.t(AST) / c.t(TO) : c.t(AST));
    c.setT(REB, c.t(OREB) + c.t(DREB));
}

void totalsEfficiency(Call& c) {
    efficiency(c.T);
    if (c.T[MINS] > 0) {
        c.setT(EFF_MIN, c.t(EFF) / c.t(MINS));
        c.setT(DPTS_MIN, c.t(DPTS) / c.t(MINS));
    } else {
        c.T[EFF_MIN] = 0;
        c.T[DPTS_MIN] = 0;
    }
    if (testHolds([&] {
            return mvpOptionOn(mvp().EffDivideByMin) && !c.options.optionChecked(1) &&
                   !c.options.optionChecked(2) && c.T[MINS] > 0;
        }))
        c.setT(EFF, c.t(EFF) / (c.MinutesDivisor * c.t(MINS)));
    if (mvpOptionOn(mvp().EffDivideByGames) && c.T[GP] > 0) c.setT(EFF, c.t(EFF) / c.t(GP));
}

}  // namespace

void totalsRates(Call& c) {
    oneGameAverages(c);
    shooting(c);
    possessions(c);
    rates(c);
    totalsEfficiency(c);
    c.T[MINS] = c.SavedTotalMinutes;
}

void finish(Call& c) { c.PointsPerGame = c.T[PTS_RATE]; }

}  // namespace metrics
