// The line stage's first half: set-up, corrections, points, shooting, possessions and rates.
#include "core/metrics_internal.h"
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
    if (c.S[4] < c.S[5]) c.S[4] = c.S[5];
    if (c.S[6] < c.S[7]) c.S[6] = c.S[7];
    if (!c.freeThrowPoints && c.S[8] < c.S[9]) c.S[8] = c.S[9];
    if (c.S[60] == 0) c.S[60] = 1;
}

// Which of "GAMES", "STARTS" and "HIGH" a description upper-cases to (case-blind).
enum class UserStatRole { None, Games, Starts, High };

UserStatRole userStatRole(std::string_view description) {
    // The upper-cased letters here are ASCII, at most two bytes each before upper-casing.
    if (description.size() < 4 || description.size() > 12) return UserStatRole::None;
    std::string upper;
    for (unsigned char ch : description) {
        if (ch >= 0x80) {
            upper = rt::ucase(description);
            break;
        }
        upper += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    }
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
        if (role == UserStatRole::Games && value > 0 && c.S[60] == 1) {
            c.S[60] = value;
            c.GamesFromUserStat = 1;
        }
        if (role == UserStatRole::Starts && c.S[31] == 0) c.S[31] = value;
        if (role == UserStatRole::High && c.S[26] == 0) {
            c.S[26] = value;
            c.HighFromUserStat = 1;
        }
    }
}

void mostGames(Call& c) {
    c.step([&] {
        if (c.MostGames < c.T[60]) c.MostGames = c.T[60];
    });
}

// Minutes beyond three games' worth per game are the five players' sum.
void fivePlayerMinutes(Call& c) {
    c.LineMinutes = c.S[1];
    c.MinutesDivisor = 1;
    c.step([&] { c.MinutesCap = 3 * c.s(60) * c.options.minutes(); });
    if (c.MinutesCap > 0 && c.s(1) > c.MinutesCap) {
        c.setS(1, c.s(1) / 5);
        c.MinutesDivisor = 5;
    }
}

void points(Call& c) {
    if (c.fourPoint) {
        c.setS(17, 2 * c.s(5) + 3 * c.s(7) + 4 * c.s(58) + c.s(9));
        stats().RulesModeLabel = "Vimbo";
        return;
    }
    c.setS(17, 2 * c.s(5) + 3 * c.s(7) + c.s(9));
    if (c.threeByThree) {
        c.setS(17, c.s(5) + 2 * c.s(7) + c.s(9));
        stats().RulesModeLabel = "3x3";
    }
}

void shootingPercentages(Call& c) {
    const double p = c.P;
    if (c.S[4] > 0) c.setS(14, c.s(5) / c.s(4) * p);
    if (c.S[6] > 0) c.setS(15, c.s(7) / c.s(6) * p);
    if (c.S[8] > 0) {
        c.setS(16, c.s(9) / c.s(8) * p);
        if (c.freeThrowPoints) {
            c.step([&] {
                const std::int16_t ones = rt::cint(c.s(9) - 2 * c.s(13) - 3 * c.s(44) - 4 * c.s(42));
                const std::int16_t made = rt::cint(ones + c.s(13) + c.s(44) + c.s(42));
                c.setS(16, made / c.s(8) * p);
            });
        }
    }
}

void fieldGoals(Call& c) {
    if (c.fourPoint) {
        c.setS(21, c.s(4) + c.s(6) + c.s(43) - c.s(33));
        c.setS(22, c.s(5) + c.s(7) + c.s(58));
    } else {
        c.setS(21, c.s(4) + c.s(6) - c.s(33));
        c.setS(22, c.s(5) + c.s(7));
    }
    if (c.S[21] > 0) {
        c.setS(23, c.s(22) / c.s(21) * c.P);
        const double made = 2 * c.s(5) + 3 * c.s(7) + (c.fourPoint ? 4 * c.s(58) : 0);
        c.setS(68, made / c.s(21) / 2 * c.P);
    } else {
        c.S[23] = 0;
        c.S[68] = 0;
    }
}

// Raw attempts: last-second shots are not taken off here.
void trueShooting(Call& c) {
    c.ShootingAttempts = c.fourPoint ? c.s(4) + c.s(6) + c.s(43) + c.s(8) : c.s(4) + c.s(6) + 0.44 * c.s(8);
    c.setS(41, c.ShootingAttempts > 0 ? c.s(17) * 0.5 / c.ShootingAttempts * c.P : 0);
}

// Possessions used by shots, trips to the line and turnovers; free throws weigh 0.44 of a try
// unless four-point rules count every attempt.
double shotPossessions(const Call& c) {
    return c.fourPoint ? c.s(4) + c.s(6) + c.s(43) + c.s(8) : c.s(4) + c.s(6) + 0.44 * c.s(8);
}

void possessions(Call& c) {
    c.setS(52, c.s(46) + c.s(47) + c.s(48) + c.s(49) + c.s(50) + c.s(57));
    c.IndividualPossessions = shotPossessions(c) + c.s(10) - c.s(33) + c.s(52);
    c.setS(40, c.IndividualPossessions);
    c.setS(24, c.S[34] > 0 ? c.s(11) / c.s(34) * 100 : 0);
    c.setS(75, c.S[35] > 0 ? c.s(12) / c.s(35) * 100 : 0);
    c.setS(25, c.s(11) + c.s(12));
    c.setS(29, c.S[52] > 0 ? c.s(10) / c.s(52) : c.s(10));
    if (c.fourPoint)
        c.setS(73, c.S[43] > 0 ? c.s(58) / c.s(43) * c.P : 0);
    else
        c.setS(73, c.S[21] > 0 ? c.s(9) / c.s(21) * c.P : 0);
    c.EstimatedPossessions = shotPossessions(c) + c.s(52) - c.s(33) - c.s(11);
    // Unassisted makes count whole, assisted ones and their assists half each.
    c.TotalPointsProduced = 3 * c.s(38) + 2 * c.s(37) + 1.5 * (c.s(7) - c.s(38)) + (c.s(5) - c.s(37)) +
                            1.5 * c.s(36) + (c.s(10) - c.s(36)) + c.s(9);
    c.setS(76, c.TotalPointsProduced);
}

void setTexts(int column, const char* abbreviation, const char* description) {
    StatDefsTable& defs = stats().StatDefs;
    if (abbreviation) defs(column, StatAbbreviation) = abbreviation;
    defs(column, StatDescription) = description;
}

void pointsPerPossession(Call& c) {
    std::string& kind = stats().MinutesKind;
    if (c.S[39] > 0 && kind == "ACT") {
        c.setS(69, c.TotalPointsProduced / c.s(39) * 100);
        c.step([] { setTexts(39, "aPOS", "Actual Team Possessions Used"); });
        c.step([] { setTexts(69, "iQ", "iQ (TPts/aPOS)*100"); });
        kind = "ACT";
    } else if (c.EstimatedPossessions > 0 && kind != "ACT") {
        c.step([] { setTexts(69, "PPP", "(Points/ePOS)"); });
        c.setS(69, c.s(17) / c.EstimatedPossessions);
        c.step([] { setTexts(39, "ePOS", "Estimated Team Possessions"); });
        kind = "EST";
        c.setS(39, c.EstimatedPossessions);
    } else {
        c.S[69] = 0;
    }
}

void rateTexts(Call& c, const char* to, const char* ast) {
    c.step([&] { setTexts(72, nullptr, to); });
    c.step([&] { setTexts(71, nullptr, ast); });
}

void turnoverAndAssistRates(Call& c) {
    const double ipos = c.IndividualPossessions;
    if (ipos <= 0) {
        c.S[71] = 0;
        c.S[72] = 0;
        return;
    }
    if (c.UseTeamPossessions == 1) {
        const double by = c.S[39] > 0 ? c.s(39) : ipos;
        c.setS(72, c.s(52) / by * c.P);
        c.setS(71, c.s(10) / by * c.P);
        if (c.S[39] > 0)
            rateTexts(c, "TO/ePOS", "AST/ePOS");
        else
            rateTexts(c, "TO/iPOS", "AST/iPOS");
        return;
    }
    if (c.option(39))
        c.setS(72, (c.s(52) + (c.s(21) - c.s(22)) * 0.5) / ipos * c.P);
    else
        c.setS(72, c.s(52) / ipos * c.P);
    c.setS(71, c.s(10) / ipos * c.P);
    rateTexts(c, "TO/iPOS", "AST/iPOS");
}

void highGame(Call& c) {
    if (c.S[17] > c.T[26]) c.T[26] = c.S[17];
    c.S[26] = c.T[26];
    if (c.GamesFromUserStat == 1 && c.HighFromUserStat == 0) {
        c.S[26] = 0;
        c.T[26] = 0;
    }
}

}  // namespace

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
