#include "game/live_feed_tables.h"

#include "game/frmgames.h"
#include "game/game_state.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"

#include <utility>

namespace {

struct Options {
    bool fourPoint = false;
    bool threesCountTwo = false;
};

double total(int side, int box) { return statCounters().GameStatBoxes(side + 1, box); }

// Made and attempted from "4-9": split at the first "-"; without one, attempts are empty.
std::pair<std::string, std::string> splitPair(const std::string& text) {
    const int dash = rt::instr(text, "-");
    if (dash == 0) return {text, ""};
    return {rt::left(text, dash - 1), rt::mid(text, dash + 1)};
}

// Writes the team line of side into row 0; returns the team's points (0 when unknown).
double teamLine(int side, const Options& o, LiveFeedStatTable& table) {
    FrmGames& games = *frmGames;
    std::vector<std::string>& row = table[0];
    rt::ResumeNext step;
    double points = 0;
    step([&] { row[1] = games.lblTeam[side].caption(); });
    step([&] { row[2] = rt::cstr(total(side, 2)); });
    step([&] { row[3] = rt::cstr(total(side, 11)); });
    step([&] { row[4] = rt::cstr(total(side, 10)); });
    TeamScoring scoring;
    const bool scored = step([&] {
        scoring = teamScoring([side](int b) { return total(side, b); }, o.fourPoint, o.threesCountTwo);
    });
    step([&] { points = rt::clng(scoring.points); });
    row[5] = rt::cstr(points);
    step([&] { row[6] = rt::cstr(total(side, 9)); });
    step([&] { row[7] = rt::cstr(total(side, 13)); });
    step([&] { row[8] = rt::cstr(total(side, 12)); });
    step([&] { row[9] = rt::cstr(total(side, 29)); });
    row[12] = "team";
    step([&] { row[16] = rt::cstr(total(side, 6)); });
    step([&] { row[17] = rt::cstr(total(side, 5)); });
    if (scored) {
        row[18] = rt::str(scoring.fieldGoalsMade);
        row[19] = rt::str(scoring.fieldGoalAttempts);
    }
    step([&] { row[20] = rt::cstr(total(side, 8)); });
    step([&] { row[21] = rt::cstr(total(side, 7)); });
    step([&] { row[22] = rt::cstr(total(side, 29)); });
    if (o.fourPoint) {
        step([&] { row[24] = rt::cstr(total(side, 22)); });
        step([&] { row[25] = rt::cstr(total(side, 25)); });
    }
    return points;
}

struct CourtStatus {
    std::string onCourt = "N";
    double minutes = 0;
    std::string position;
    std::string id;
};

CourtStatus courtStatus(int side, const std::string& number) {
    FrmGames& games = *frmGames;
    CourtStatus status;
    rt::ResumeNext step;
    for (int k = 1; k <= 5; ++k) {
        step([&] {
            const forms::Label& slot = side == 0 ? games.lblHome[k] : games.lblVisitor[k];
            if (slot.caption() != number) return;
            status.onCourt = "Y";
            const int run = side == 0 ? k - 1 : k + 4;
            const int picrun = side == 0 ? k : k + 5;
            status.minutes =
                rt::clng(rt::val(games.lblRun[run].tag()) + rt::val(games.lblPicrun[picrun].toolTipText()));
            const std::string& tag = games.lblName[picrun].tag();
            const int bar = rt::instr(tag, "|");
            status.position = bar == 0 ? "" : rt::left(tag, bar - 1);
            status.id = bar == 0 ? "" : rt::mid(tag, bar + 1);
        });
    }
    return status;
}

// Copies box score row r into row `into` of the table.
void playerLine(const forms::Grid& grid, int r, const std::string& number, const Options& o,
                std::vector<std::string>& into) {
    rt::ResumeNext step;
    const CourtStatus court = courtStatus(grid.index(), number);
    auto cell = [&](int c) { return grid.textMatrix(r, c); };
    into[0] = number;
    into[12] = court.onCourt;
    into[14] = court.position;
    into[15] = court.id;
    // Table column for each grid column that is copied whole.
    constexpr std::pair<int, int> copied[] = {{1, 1},   {2, 23}, {10, 4}, {11, 3}, {13, 6},  {14, 8}, {15, 7},
                                              {16, 22}, {17, 2}, {18, 5}, {19, 9}, {20, 10}, {21, 11}};
    for (auto [gridCol, tableCol] : copied)
        step([&] { into[static_cast<std::size_t>(tableCol)] = cell(gridCol); });
    step([&] {
        std::string minutes = cell(3);
        if (rt::val(minutes) < court.minutes) minutes = rt::cstr(court.minutes);
        into[13] = minutes;
    });
    constexpr std::pair<int, int> pairs[] = {{4, 18}, {6, 16}, {8, 20}};
    for (auto [gridCol, tableCol] : pairs)
        step([&] {
            std::tie(into[static_cast<std::size_t>(tableCol)], into[static_cast<std::size_t>(tableCol) + 1]) =
                splitPair(cell(gridCol));
        });
    if (o.fourPoint) step([&] { std::tie(into[24], into[25]) = splitPair(cell(22)); });
}

void playerLines(int side, const Options& o, LiveFeedStatTable& table) {
    forms::Grid& grid = frmGames->StatGrid[side];
    const int n = grid.rows() - 1;
    if (n < 1) return;
    rt::ResumeNext step;
    step([&] { grid.setFixedRows(0); });
    step([&] { grid.setFixedCols(0); });
    int count = 0;
    for (int r = 1; r <= n; ++r) {
        std::string name;
        std::string number;
        step([&] { name = grid.textMatrix(r, 1); });
        const std::string upper = rt::ucase(name);
        if (upper == "OPPONENT" || upper == "TEAM TOTALS") continue;
        step([&] { number = grid.textMatrix(r, 0); });
        ++count;
        // Players after the 19th are read but have no row.
        if (count < LiveFeedRows - 1) playerLine(grid, r, number, o, table[static_cast<std::size_t>(count)]);
    }
    step([&] { grid.setFixedRows(1); });
}

}  // namespace

void CollectTeamTotals(std::int16_t openTeamIsHome, LiveFeedStatTable& home, LiveFeedStatTable& visitor) {
    const LiveFeedStatTable empty(LiveFeedRows, std::vector<std::string>(LiveFeedCols));
    home = empty;
    visitor = empty;
    Options o;
    o.fourPoint = frmPrefs->chkLiveSettings[61].value() == forms::vbChecked;
    o.threesCountTwo = frmPrefs->chkLiveSettings[73].value() == forms::vbChecked;
    const int visitorSide = openTeamIsHome != 0 ? 1 : 0;
    const int homeSide = 1 - visitorSide;
    const double visitorPoints = teamLine(visitorSide, o, visitor);
    const double homePoints = teamLine(homeSide, o, home);
    home[0][11] = rt::cstr(homePoints - visitorPoints);
    visitor[0][11] = rt::cstr(visitorPoints - homePoints);
    playerLines(visitorSide, o, visitor);
    playerLines(homeSide, o, home);
}
