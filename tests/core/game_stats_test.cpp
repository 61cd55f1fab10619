// The pure halves of the game window's stat routines: the plays views' cells, the event tally
// over a grid's cells, and a team's scoring from its totals.
#include "core/game_stats_plays_view.h"
#include "core/live_feed_tables.h"
#include "core/play_tally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Cell rules on hand-made tallies: one row of one slot, whole-game row.
struct CellCase {
    const char* name;
    TallyRow row;
    int teamOR;
    int oppDR;
    const char* view;
    std::vector<std::pair<const char*, const char*>> cells;
};

class PlaysCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(PlaysCellTest, Cells) {
    const CellCase& c = GetParam();
    PlayerEventTally t;
    t.slots[0].name = "Other";
    t.listed = 0;
    t.slots[0].rows[0] = c.row;
    t.teamOR[0] = c.teamOR;
    t.oppDR[0] = c.oppDR;
    auto rows = playerEventRows(t, c.view, "List");
    ASSERT_EQ(rows.size(), 2u);
    for (auto [heading, expected] : c.cells) {
        auto at = std::find(rows[0].begin(), rows[0].end(), std::string(heading));
        ASSERT_NE(at, rows[0].end()) << heading;
        EXPECT_EQ(rows[1][static_cast<std::size_t>(at - rows[0].begin())], expected) << heading;
    }
}

TallyRow row(std::function<void(TallyRow&)> f) {
    TallyRow r;
    f(r);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaysCellTest,
    ::testing::Values(
        CellCase{"NoneOfFour",
                 row([](TallyRow& r) { r.FGA = 4; }),
                 0,
                 0,
                 "Players",
                 {{"FG-A", "0-4"}, {"FG%", "0"}, {"eFG%", ".000"}, {"Pts", "0"}}},
        CellCase{"ThreeMissedFreeThrows",
                 row([](TallyRow& r) { r.FTA = 3; }),
                 0,
                 0,
                 "Players",
                 {{"FT-A", "0"}, {"FT%", ".000"}}},
        CellCase{"OneTwoPointFreeThrow",
                 row([](TallyRow& r) { r.FTA = 1, r.FTPoints = 2, r.PTS = 2; }),
                 0,
                 0,
                 "Players",
                 {{"FT-A", "2-1"}, {"FT%", "2.000"}, {"eFG%", "0"}}},
        CellCase{"ThreesAndRebounds",
                 row([](TallyRow& r) {
                     r.FGA = r.ThreeFGA = 3, r.FGM = r.ThreeFGM = 1, r.PTS = 3, r.OR = 2, r.DR = 5;
                 }),
                 0,
                 0,
                 "Players",
                 {{"3FG-A", "1-3"},
                  {"3FG%", ".333"},
                  {"FG%", ".333"},
                  {"eFG%", ".500"},
                  {"REB", "7"},
                  {"DR", "5"},
                  {"AST", "0"}}},
        CellCase{"OnlyOffensiveRebounds",
                 row([](TallyRow& r) { r.OR = 2; }),
                 2,
                 3,
                 "Metrics",
                 {{"Pos", "-2"}, {"Oeff", "0"}, {"TO%", "0"}, {"OR%", ".400"}, {"Ftm/Fga", "0"}}},
        CellCase{"WholePossessionsAndNoTurnovers",
                 row([](TallyRow& r) { r.FGA = 7, r.FGM = 3, r.PTS = 6; }),
                 0,
                 0,
                 "Metrics",
                 {{"Pos", "7"}, {"Oeff", "86"}, {"TO%", ".000"}, {"OR%", "0"}, {"Ftm/Fga", ".000"}}},
        CellCase{"FreeThrowsOnly",
                 row([](TallyRow& r) { r.FTA = 1; }),
                 0,
                 0,
                 "Metrics",
                 {{"Pos", ".44"}, {"Oeff", "0"}, {"FT%", ".000"}, {"MLAY", "0"}}},
        CellCase{"EstimateOfZero",
                 row([](TallyRow& r) { r.FTA = 25, r.OR = 11, r.PTS = 5; }),
                 11,
                 0,
                 "Metrics",
                 {{"Pos", "0"}, {"Oeff", "0"}, {"TO%", "0"}}}),
    [](const auto& p) { return std::string(p.param.name); });

// The box score's name column and the event grid's cells as the game window holds them.
CellTable boxScoreOf(const std::vector<std::string>& names) {
    CellTable cells = {{"#", "Name"}};
    for (const std::string& n : names)
        cells.push_back({"", n});
    return cells;
}

// An event row: side, number, name, text, period; the other live columns are empty.
std::vector<std::string> event(const char* side, const char* number, const char* name, const char* text,
                               const char* period = "1") {
    std::vector<std::string> row(16);
    row[0] = side;
    row[1] = number;
    row[3] = name;
    row[4] = text;
    row[5] = period;
    return row;
}

TEST(EventTally, CountsTheChosenSideAndTheOtherTeamsDefensiveRebounds) {
    const CellTable events = {std::vector<std::string>(16), event("H", "4", "Ann", "3pt Shot: Made"),
                              event("H", "4", "Ann", "Free Throw: Missed", "2"),
                              event("V", "9", "Bo", "Def Rebound", "2"),
                              event("H", "7", "Cy", "Turnover:Bad Pass")};
    TallyLog log;
    const std::optional<PlayerEventTally> tally = tallyEvents(boxScoreOf({"Ann"}), events, "H", "", "", log);
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->listed, 2) << "Cy is added after the box score's Ann";
    const TallyRow& ann = tally->slots[1].rows[0];
    EXPECT_EQ(ann.PTS, 3);
    EXPECT_EQ(ann.FGA, 1);
    EXPECT_EQ(ann.ThreeFGM, 1);
    EXPECT_EQ(ann.FTA, 1);
    EXPECT_EQ(tally->slots[1].rows[2].FTA, 1) << "the second period's row";
    EXPECT_EQ(tally->slots[2].name, "Cy");
    EXPECT_EQ(tally->slots[2].rows[0].TO, 1);
    EXPECT_EQ(tally->oppDR[0], 1);
    EXPECT_EQ(tally->oppDR[2], 1);
    EXPECT_EQ(log.added, std::vector<std::string>{"Cy"});
    EXPECT_EQ(log.failures, 0);
}

TEST(EventTally, ACellBeyondTheRowCountsAsAFailure) {
    // A row of six cells lacks the possession and contested columns: two failures, and the
    // event still counts.
    const CellTable events = {std::vector<std::string>(16), {"H", "4", "", "Ann", "Steal", "1"}};
    TallyLog log;
    const std::optional<PlayerEventTally> tally = tallyEvents(boxScoreOf({"Ann"}), events, "H", "", "", log);
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->slots[1].rows[0].STL, 1);
    EXPECT_EQ(log.failures, 2);
}

TEST(EventTally, NoRowsNoTally) {
    TallyLog log;
    EXPECT_FALSE(tallyEvents(boxScoreOf({}), {}, "H", "", "", log));
}

struct ScoringCase {
    const char* name;
    bool fourPoint;
    bool threesCountTwo;
    double points, made, attempts;
};

class TeamScoringTest : public ::testing::TestWithParam<ScoringCase> {};

TEST_P(TeamScoringTest, PointsAndFieldGoalsOfTheTotals) {
    // Box 3/4 two-point attempts/made, 5/6 three-point, 8 free throws made, 22/25 four-point.
    const std::map<int, double> totals = {{3, 30}, {4, 20}, {5, 10}, {6, 4}, {8, 10}, {22, 1}, {25, 2}};
    const ScoringCase& c = GetParam();
    const TeamScoring s = teamScoring([&](int box) { return totals.count(box) ? totals.at(box) : 0.0; },
                                      c.fourPoint, c.threesCountTwo);
    EXPECT_EQ(s.points, c.points);
    EXPECT_EQ(s.fieldGoalsMade, c.made);
    EXPECT_EQ(s.fieldGoalAttempts, c.attempts);
}

INSTANTIATE_TEST_SUITE_P(Rules, TeamScoringTest,
                         ::testing::Values(ScoringCase{"Plain", false, false, 10 + 12 + 40, 24, 40},
                                           ScoringCase{"ThreesCountTwo", false, true, 10 + 8 + 20, 24, 40},
                                           ScoringCase{"FourPoint", true, false, 10 + 12 + 40 + 4, 25, 42},
                                           ScoringCase{"FourPointWins", true, true, 10 + 12 + 40 + 4, 25,
                                                       42}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
