#pragma once
// What the three stages of CalcMetrics share within one call. Internal to core/metrics*.cpp.
#include "core/stat_options.h"
#include "core/stat_state.h"
#include "platform/rt/error.h"
#include "platform/rt/variant.h"

#include <cstdint>
#include <utility>

namespace metrics {

struct Call {
    Call(const ReportOptions& reportOptions, std::int16_t n, std::int16_t& p, rt::Variant& mostGames,
         rt::Variant& pointsPerGame, std::int16_t& r, std::int16_t useTeamPossessions);

    // A report option, checked; an unreadable box counts as checked.
    bool option(int index) const {
        return testHolds([&] { return options.optionChecked(index); });
    }

    const ReportOptions& options;

    StatLine& S;
    StatLine& T;
    const std::int16_t N;
    std::int16_t& P;
    rt::Variant& MostGames;
    rt::Variant& PointsPerGame;
    std::int16_t& R;
    const std::int16_t UseTeamPossessions;

    // Rule modes, from the user captions in StatDefs.
    bool fourPoint = false;
    bool threeByThree = false;
    bool freeThrowPoints = false;

    rt::ResumeNext step;

    // The line stage.
    std::int16_t GamesFromUserStat = 0;
    std::int16_t HighFromUserStat = 0;
    float LineMinutes = 0;
    std::int16_t MinutesDivisor = 1;
    double MinutesCap = 0;
    double ShootingAttempts = 0;
    double IndividualPossessions = 0;
    double EstimatedPossessions = 0;
    double TotalPointsProduced = 0;
    double GameScore = 0;
    double AverageDivisor = 0;

    // The totals stage.
    float SavedTotalMinutes = 0;
    std::int16_t TotalsMinutesDivisor = 1;
    std::int16_t WindowPoints = 0;
    std::int16_t WindowGames = 0;
    double TotalsGameScore = 0;
    std::int16_t SavedTotalGames = 0;
    double TotalsShootingAttempts = 0;
    double TotalsIndividualPossessions = 0;
    double TotalsEstimatedPossessions = 0;
    double TotalsPointsProduced = 0;

    // Entries as doubles, for arithmetic.
    double s(int c) const { return S[static_cast<size_t>(c)]; }
    double t(int c) const { return T[static_cast<size_t>(c)]; }
    // Stores a result as a 32-bit float.
    void setS(int c, double v) { S[static_cast<size_t>(c)] = static_cast<float>(v); }
    void setT(int c, double v) { T[static_cast<size_t>(c)] = static_cast<float>(v); }
};

// One entry of the line (&Call::s) or of the totals (&Call::t): the formulas that both apply.
using Line = double (Call::*)(int) const;

// Field goals from their parts: four-point shots count under four-point rules, and last-second
// shots come off the attempts.
double fieldGoalAttempts(const Call& c, Line v);
double fieldGoalsMade(const Call& c, Line v);
// Points from field goals, for the effective percentage.
double fieldGoalPoints(const Call& c, Line v);
// Free throws made when 2-, 3- and 4-point free throws count one each.
std::int16_t freeThrowPointsMade(const Call& c, Line v);
// Possessions used by shots and trips to the line: free throws weigh 0.44 of a try unless
// four-point rules count every attempt. Last-second shots are not taken off here.
double shotPossessions(const Call& c, Line v);
// Free throws made per field goal attempt, or four-point makes per four-point try.
double freeThrowRate(const Call& c, Line v);
// Points produced: unassisted makes count whole, assisted ones and their assists half each.
double pointsProduced(const Call& c, Line v);

// Division by a value of any kind: 0 raises 11, as the original's Variant arithmetic does.
double divide(double a, double b);
// Entry 30 of the line becomes the weighted sum of its columns 1..62, summed in place so the
// weight of column 30 multiplies the sum so far.
void efficiency(StatLine& line);

// The stages, in call order.
void lineShooting(Call& call);    // set-up, shooting, possessions, rates, high game
void lineEfficiency(Call& call);  // efficiency, game score, usage, NET, averages
void addToTotals(Call& call);     // accumulation, points window, totals' usage, NET, averages
void totalsRates(Call& call);     // totals' percentages, possessions, rates, efficiency; minutes back
void finish(Call& call);          // points per game, also for a line alone

}  // namespace metrics
