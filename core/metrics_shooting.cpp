// The line stage's first half: set-up, corrections, points, shooting, possessions and rates.
#include "core/metrics_internal.h"
#include "core/stat_column_names.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

#include <string_view>

namespace metrics {
namespace {

void setUp(Call& c) {
    if (c.R == 0) c.R = 100;
    if (c.P == 0) c.P = 1;
    stats().RulesModeLabel.clear();
}

void correctRawLine(Call& c) {
    if (c.S[FGA2] < c.S[FGM2]) c.S[FGA2] = c.S[FGM2];
    if (c.S[FGA3] < c.S[FGM3]) c.S[FGA3] = c.S[FGM3];
    if (!c.freeThrowPoints && c.S[FTA] < c.S[FTM]) c.S[FTA] = c.S[FTM];
    if (c.S[GP] == 0) c.S[GP] = 1;
}

// Which of "GAMES", "STARTS" and "HIGH" a description upper-cases to (case-blind).
enum class UserStatRole { None, Games, Starts, High };

UserStatRole userStatRole(std::string_view description) {
    // No description longer than 12 bytes can upper-case to one of the three words.
    if (description.size() < 4 || description.size() > 12) return UserStatRole::None;
    const std::string upper = rt::ucase(description);
    if (upper == "GAMES") return UserStatRole::Games;
    if (upper == "STARTS") return UserStatRole::Starts;
    if (upper == "HIGH") return UserStatRole::High;
    return UserStatRole::None;
}

// User stats described "Games", "Starts" or "High" stand in for those columns.
void userStatsAsColumns(Call& c) {
    const StatDefsTable& defs = stats().StatDefs;
    for (int col = 42; col <= 59; ++col) {
        UserStatRole role = UserStatRole::None;
        c.step([&] { role = userStatRole(defs(col, StatDescription)); });
        const float value = c.S[static_cast<size_t>(col)];
        if (role == UserStatRole::Games && value > 0 && c.S[GP] == 1) {
            c.S[GP] = value;
            c.GamesFromUserStat = 1;
        }
        if (role == UserStatRole::Starts && c.S[GS] == 0) c.S[GS] = value;
        if (role == UserStatRole::High && c.S[HI] == 0) {
            c.S[HI] = value;
            c.HighFromUserStat = 1;
        }
    }
}

void mostGames(Call& c) {
    c.step([&] {
        if (c.MostGames < c.T[GP]) c.MostGames = c.T[GP];
    });
}

// Minutes beyond three games' worth per game are the five players' sum.
void fivePlayerMinutes(Call& c) {
    c.LineMinutes = c.S[MINS];
    c.MinutesDivisor = 1;
    c.step([&] { c.MinutesCap = 3 * c.s(GP) * c.options.minutes(); });
    if (c.MinutesCap > 0 && c.s(MINS) > c.MinutesCap) {
        c.setS(MINS, c.s(MINS) / 5);
        c.MinutesDivisor = 5;
    }
}

void points(Call& c) {
    if (c.fourPoint) {
        c.setS(PTS, 2 * c.s(FGM2) + 3 * c.s(FGM3) + 4 * c.s(USER6) + c.s(FTM));
        stats().RulesModeLabel = "Vimbo";
        return;
    }
    c.setS(PTS, 2 * c.s(FGM2) + 3 * c.s(FGM3) + c.s(FTM));
    if (c.threeByThree) {
        c.setS(PTS, c.s(FGM2) + 2 * c.s(FGM3) + c.s(FTM));
        stats().RulesModeLabel = "3x3";
    }
}

void shootingPercentages(Call& c) {
    const double p = c.P;
    if (c.S[FGA2] > 0) c.setS(FG2_PCT, c.s(FGM2) / c.s(FGA2) * p);
    if (c.S[FGA3] > 0) c.setS(FG3_PCT, c.s(FGM3) / c.s(FGA3) * p);
    if (c.S[FTA] > 0) {
        c.setS(FT_PCT, c.s(FTM) / c.s(FTA) * p);
        if (c.freeThrowPoints) {
            c.step([&] { c.setS(FT_PCT, freeThrowPointsMade(c, &Call::s) / c.s(FTA) * p); });
        }
    }
}

void fieldGoals(Call& c) {
    c.setS(FGA, fieldGoalAttempts(c, &Call::s));
    c.setS(FGM, fieldGoalsMade(c, &Call::s));
    if (c.S[FGA] > 0) {
        c.setS(FG_PCT, c.s(FGM) / c.s(FGA) * c.P);
        c.setS(EFG_PCT, fieldGoalPoints(c, &Call::s) / c.s(FGA) / 2 * c.P);
    } else {
        c.S[FG_PCT] = 0;
        c.S[EFG_PCT] = 0;
    }
}

// Raw attempts: last-second shots are not taken off here.
void trueShooting(Call& c) {
    c.ShootingAttempts = shotPossessions(c, &Call::s);
    c.setS(TS_PCT, c.ShootingAttempts > 0 ? c.s(PTS) * 0.5 / c.ShootingAttempts * c.P : 0);
}

void possessions(Call& c) {
    c.setS(TO, c.s(TRAV) + c.s(STOLEN) + c.s(DD) + c.s(OF) + c.s(BP) + c.s(USER5));
    c.IndividualPossessions = shotPossessions(c, &Call::s) + c.s(AST) - c.s(LSS) + c.s(TO);
    c.setS(IPOS, c.IndividualPossessions);
    c.setS(OREB_PCT, c.S[ORA] > 0 ? c.s(OREB) / c.s(ORA) * 100 : 0);
    c.setS(DREB_PCT, c.S[DRA] > 0 ? c.s(DREB) / c.s(DRA) * 100 : 0);
    c.setS(REB, c.s(OREB) + c.s(DREB));
    c.setS(AST_TO, c.S[TO] > 0 ? c.s(AST) / c.s(TO) : c.s(AST));
    c.setS(FTM_FGA, freeThrowRate(c, &Call::s));
    c.EstimatedPossessions = shotPossessions(c, &Call::s) + c.s(TO) - c.s(LSS) - c.s(OREB);
    c.TotalPointsProduced = pointsProduced(c, &Call::s);
    c.setS(TEAM_PTS, c.TotalPointsProduced);
}

void setTexts(int column, const char* abbreviation, const char* description) {
    StatDefsTable& defs = stats().StatDefs;
    if (abbreviation) defs(column, StatAbbreviation) = abbreviation;
    defs(column, StatDescription) = description;
}

void pointsPerPossession(Call& c) {
    std::string& kind = stats().MinutesKind;
    if (c.S[EPOS] > 0 && kind == "ACT") {
        c.setS(PPP, c.TotalPointsProduced / c.s(EPOS) * 100);
        c.step([] { setTexts(39, "aPOS", "Actual Team Possessions Used"); });
        c.step([] { setTexts(69, "iQ", "iQ (TPts/aPOS)*100"); });
        kind = "ACT";
    } else if (c.EstimatedPossessions > 0 && kind != "ACT") {
        c.step([] { setTexts(69, "PPP", "(Points/ePOS)"); });
        c.setS(PPP, c.s(PTS) / c.EstimatedPossessions);
        c.step([] { setTexts(39, "ePOS", "Estimated Team Possessions"); });
        kind = "EST";
        c.setS(EPOS, c.EstimatedPossessions);
    } else {
        c.S[PPP] = 0;
    }
}

void rateTexts(Call& c, const char* to, const char* ast) {
    c.step([&] { setTexts(72, nullptr, to); });
    c.step([&] { setTexts(71, nullptr, ast); });
}

void turnoverAndAssistRates(Call& c) {
    const double ipos = c.IndividualPossessions;
    if (ipos <= 0) {
        c.S[AST_PCT] = 0;
        c.S[TO_PCT] = 0;
        return;
    }
    if (c.UseTeamPossessions == 1) {
        const double by = c.S[EPOS] > 0 ? c.s(EPOS) : ipos;
        c.setS(TO_PCT, c.s(TO) / by * c.P);
        c.setS(AST_PCT, c.s(AST) / by * c.P);
        if (c.S[EPOS] > 0)
            rateTexts(c, "TO/ePOS", "AST/ePOS");
        else
            rateTexts(c, "TO/iPOS", "AST/iPOS");
        return;
    }
    if (c.option(39))
        c.setS(TO_PCT, (c.s(TO) + (c.s(FGA) - c.s(FGM)) * 0.5) / ipos * c.P);
    else
        c.setS(TO_PCT, c.s(TO) / ipos * c.P);
    c.setS(AST_PCT, c.s(AST) / ipos * c.P);
    rateTexts(c, "TO/iPOS", "AST/iPOS");
}

void highGame(Call& c) {
    if (c.S[PTS] > c.T[HI]) c.T[HI] = c.S[PTS];
    c.S[HI] = c.T[HI];
    if (c.GamesFromUserStat == 1 && c.HighFromUserStat == 0) {
        c.S[HI] = 0;
        c.T[HI] = 0;
    }
}

}  // namespace

double fieldGoalAttempts(const Call& c, Line v) {
    if (c.fourPoint) return (c.*v)(FGA2) + (c.*v)(FGA3) + (c.*v)(USER2) - (c.*v)(LSS);
    return (c.*v)(FGA2) + (c.*v)(FGA3) - (c.*v)(LSS);
}

double fieldGoalsMade(const Call& c, Line v) {
    if (c.fourPoint) return (c.*v)(FGM2) + (c.*v)(FGM3) + (c.*v)(USER6);
    return (c.*v)(FGM2) + (c.*v)(FGM3);
}

double fieldGoalPoints(const Call& c, Line v) {
    return 2 * (c.*v)(FGM2) + 3 * (c.*v)(FGM3) + (c.fourPoint ? 4 * (c.*v)(USER6) : 0);
}

std::int16_t freeThrowPointsMade(const Call& c, Line v) {
    const std::int16_t ones = rt::cint((c.*v)(FTM)-2 * (c.*v)(DISQ)-3 * (c.*v)(USER3)-4 * (c.*v)(USER1));
    return rt::cint(ones + (c.*v)(DISQ) + (c.*v)(USER3) + (c.*v)(USER1));
}

double shotPossessions(const Call& c, Line v) {
    if (c.fourPoint) return (c.*v)(FGA2) + (c.*v)(FGA3) + (c.*v)(USER2) + (c.*v)(FTA);
    return (c.*v)(FGA2) + (c.*v)(FGA3) + 0.44 * (c.*v)(FTA);
}

double freeThrowRate(const Call& c, Line v) {
    if (c.fourPoint) return (c.*v)(USER2) > 0 ? (c.*v)(USER6) / (c.*v)(USER2)*c.P : 0;
    return (c.*v)(FGA) > 0 ? (c.*v)(FTM) / (c.*v)(FGA)*c.P : 0;
}

double pointsProduced(const Call& c, Line v) {
    return 3 * (c.*v)(UNA3) + 2 * (c.*v)(UNA2) + 1.5 * ((c.*v)(FGM3) - (c.*v)(UNA3)) +
           ((c.*v)(FGM2) - (c.*v)(UNA2)) + 1.5 * (c.*v)(AST3) + ((c.*v)(AST) - (c.*v)(AST3)) + (c.*v)(FTM);
}

void lineShooting(Call& c) {
    setUp(c);
    correctRawLine(c);
    userStatsAsColumns(c);
    mostGames(c);
    fivePlayerMinutes(c);
    points(c);
    shootingPercentages(c);
    fieldGoals(c);
    trueShooting(c);
    possessions(c);
    pointsPerPossession(c);
    turnoverAndAssistRates(c);
    highGame(c);
}

}  // namespace metrics
