// The event tally and the plays panel's Players and Metrics views, driven through the game
// window's grids as the live entry engine leaves them.
#include "game/frmgames.h"
#include "game/game_state.h"
#include "game/game_stats_plays_view.h"
#include "game/play_tally.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Ev {
    std::string side;
    std::string number;
    std::string name;
    std::string text;
    std::string period = "1";
    std::string possession = "";
    std::string defense = "";
    std::string contested = "";
};

class PlaysPanelTest : public testkit::ProgramTest {
protected:
    FrmGames& games() { return *frmGames; }

    void boxScore(int side, const std::vector<std::string>& names) {
        forms::Grid& g = games().StatGrid[side];
        g.setRows(static_cast<int>(names.size()) + 1);
        for (std::size_t i = 0; i < names.size(); ++i)
            g.setTextMatrix(static_cast<int>(i) + 1, 1, names[i]);
    }

    void events(const std::vector<Ev>& rows) {
        forms::Grid& g = games().GridEvents[0];
        g.setRows(static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const Ev& e = rows[i];
            g.setTextMatrix(r, 0, e.side);
            g.setTextMatrix(r, 1, e.number);
            g.setTextMatrix(r, 3, e.name);
            g.setTextMatrix(r, 4, e.text);
            g.setTextMatrix(r, 5, e.period);
            g.setTextMatrix(r, 11, e.possession);
            g.setTextMatrix(r, 14, e.defense);
            g.setTextMatrix(r, 15, e.contested);
        }
    }

    std::vector<std::vector<std::string>> shown() {
        const forms::Grid& g = games().gridCodes;
        std::vector<std::vector<std::string>> out(static_cast<std::size_t>(g.rows()));
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                out[static_cast<std::size_t>(r)].push_back(g.textMatrix(r, c));
        return out;
    }

    // The cell of a grid row under a heading of row 0.
    std::string cell(int row, const std::string& heading) {
        const forms::Grid& g = games().gridCodes;
        for (int c = 0; c < g.cols(); ++c)
            if (g.textMatrix(0, c) == heading) return g.textMatrix(row, c);
        ADD_FAILURE() << "no heading " << heading;
        return {};
    }

    std::optional<PlayerEventTally> tally(const std::string& side = "H",
                                          const std::string& mode = "By Period",
                                          const std::string& tag = "1") {
        int failures = 0;
        auto t = TallyPlayerEvents(mode, tag, side, failures);
        EXPECT_EQ(failures, 0);
        return t;
    }
};

std::vector<Ev> repeat(int times, const Ev& e) { return std::vector<Ev>(static_cast<std::size_t>(times), e); }

std::vector<Ev> join(std::vector<std::vector<Ev>> parts) {
    std::vector<Ev> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(PlaysPanelTest, MetricsRowOfTheWorkedLine) {
    // FGA 8, TO 1, FTA 2, OR 1, PTS 10, FT points 2.
    boxScore(0, {"Ann"});
    events(join({repeat(4, {"H", "12", "Ann", "Shot: Made"}),
                 repeat(4, {"H", "12", "Ann", "Shot: Missed"}),
                 repeat(2, {"H", "12", "Ann", "Free Throw: Made"}),
                 {{"H", "12", "Ann", "Turnover:Bad Pass"}},
                 {{"H", "12", "Ann", "Off Rebound"}}}));
    games().lblPlays[3].setTag("2");
    BuildPlayerStatsFromEvents("Metrics", "Totals", "H");

    ASSERT_EQ(games().gridCodes.rows(), 2);
    EXPECT_EQ(cell(1, "#"), "12");
    EXPECT_EQ(cell(1, "Play"), "Ann");
    EXPECT_EQ(cell(1, "Pos"), "8.88");
    EXPECT_EQ(cell(1, "Pts"), "10");
    EXPECT_EQ(cell(1, "Oeff"), "113");
    EXPECT_EQ(cell(1, "TO%"), ".113");
    EXPECT_EQ(cell(1, "eFG%"), ".500");
    EXPECT_EQ(cell(1, "Ftm/Fga"), ".250");
    EXPECT_EQ(cell(1, "FT-A"), "2-2");
    EXPECT_EQ(cell(1, "OR%"), "1.000");
    EXPECT_EQ(games().gridCodes.fixedRows(), 1);
    EXPECT_EQ(games().gridCodes.fixedCols(), 2);
    EXPECT_EQ(games().gridCodes.cols(), 18);
}

TEST_F(PlaysPanelTest, EventsAreClassifiedAsTheLiveVocabularySays) {
    boxScore(0, {"Ann"});
    events({{"H", "4", "Ann", "Free Throw(3): Made"},
            {"H", "4", "Ann", "Turnover:Stolen"},
            {"H", "4", "Ann", "Offensive Foul"},
            {"H", "4", "Ann", "3pt Putback: Made", "1", "1", "", "*"},
            {"H", "4", "Ann", "UA 3pt Shot: Made"},
            {"H", "4", "Ann", "Putback: Missed"},
            {"H", "4", "Ann", "Layup: Missed"},
            {"H", "4", "Ann", "4pt Shot: Made"},
            {"H", "4", "Ann", "Foul"}});
    auto t = tally();
    ASSERT_TRUE(t);
    const TallyRow& all = t->slots[1].rows[0];
    EXPECT_EQ(all.PTS, 3 + 3 + 4);
    EXPECT_EQ(all.FTPoints, 3);
    EXPECT_EQ(all.FTA, 1);
    EXPECT_EQ(all.TO, 1);
    EXPECT_EQ(all.PF, 1);  // "Offensive Foul" is not a foul here
    EXPECT_EQ(all.FGA, 4);
    EXPECT_EQ(all.FGM, 2);
    EXPECT_EQ(all.ThreeFGA, 1);
    EXPECT_EQ(all.OR, 1);
    EXPECT_EQ(all.MLAY, 1);
    EXPECT_EQ(all.UCst, 1);
    EXPECT_DOUBLE_EQ(all.Possessions, 1);
    EXPECT_EQ(all.Number, 4);
}

TEST_F(PlaysPanelTest, PeriodsOvertimesAndTheOtherTeamsRebounds) {
    boxScore(0, {"Ann"});
    events({{"H", "4", "Ann", "Steal", "2"},
            {"H", "4", "Ann", "Steal", "5 OT1"},
            {"H", "4", "Ann", "Steal", "6 OT2"},
            {"H", "4", "Ann", "Steal", "7 OT3"},
            {"H", "4", "Ann", "Steal", "0"},
            {"H", "4", "Ann", "Steal", "-1"},
            {"V", "9", "Bob", "Def Rebound", "6 OT2"},
            {"V", "9", "Bob", "Def Rebound", "0"},
            {"V", "9", "Bob", "Steal", "1"},
            {"*", "", "", "Def Rebound", "1"}});
    auto t = tally();
    ASSERT_TRUE(t);
    const auto& rows = t->slots[1].rows;
    EXPECT_EQ(rows[0].STL, 5);  // four in periods, period 0 once; -1 not at all
    EXPECT_EQ(rows[2].STL, 1);
    EXPECT_EQ(rows[5].STL, 3);
    EXPECT_TRUE(rows[1].empty());
    EXPECT_EQ(t->oppDR[0], 3);
    EXPECT_EQ(t->oppDR[5], 1);
    EXPECT_EQ(t->oppDR[1], 1);
    EXPECT_EQ(t->listed, 1);  // the other team's players are never listed

    games().lblPlays[3].setTag("1");
    BuildPlayerStatsFromEvents("Players", "By Period", "H");
    // Other has nothing; Ann shows All, 2nd and "-".
    auto cells = shown();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0][2], "Per");
    EXPECT_EQ((std::vector<std::string>{cells[1][0], cells[1][1], cells[1][2]}),
              (std::vector<std::string>{"4", "Ann", "All"}));
    EXPECT_EQ((std::vector<std::string>{cells[2][0], cells[2][1], cells[2][2]}),
              (std::vector<std::string>{"", "", "2nd"}));
    EXPECT_EQ(cells[3][2], "-");
    EXPECT_EQ(cell(3, "STL"), "3");
    EXPECT_EQ(games().gridCodes.cols(), 19);
}

TEST_F(PlaysPanelTest, PlayersMissingFromTheBoxScoreAreAddedOnceAndNamedInTheStatusLine) {
    boxScore(0, {"Ann Lee", "Team Totals"});
    events({{"H", "5", " Ann Lee ", "Assist"},
            {"H", "7", "Cy", "Assist"},
            {"H", "7", "ann lee", "Assist"},
            {"H", "7", "Cy", "Block"},
            {"H", "", "", "Block"}});
    games().lblPlays[3].setTag("4");
    BuildPlayerStatsFromEvents("Players", "List", "H");

    EXPECT_EQ(games().lblStatusLine.caption(), "Plays Added:Cy: ann lee: ");
    auto cells = shown();
    ASSERT_EQ(cells.size(), 6u);  // Other, Ann Lee, Team Totals, Cy, ann lee
    EXPECT_EQ(cells[1][1], "Other");
    EXPECT_EQ(cell(1, "Blk"), "1");  // the event without a player name
    EXPECT_EQ(cells[2][1], "Ann Lee");
    EXPECT_EQ(cell(2, "AST"), "1");
    EXPECT_EQ(cells[3][1], "Team Totals");
    EXPECT_EQ(cells[3][0], "");
    EXPECT_EQ(cell(3, "PF"), "0");
    EXPECT_EQ(cells[4][1], "Cy");
    EXPECT_EQ(cell(4, "Blk"), "1");
    EXPECT_EQ(cells[5][1], "ann lee");

    // A refresh names the missing players again.
    BuildPlayerStatsFromEvents("Players", "List", "H");
    EXPECT_EQ(games().lblStatusLine.caption(), "Plays Added:Cy: ann lee: ");
}

TEST_F(PlaysPanelTest, AFullListSendsNewNamesToOther) {
    std::vector<std::string> names;
    for (int i = 1; i <= 60; ++i)
        names.push_back("P" + std::to_string(i));
    boxScore(0, names);
    events({{"H", "1", "P60", "Steal"}, {"H", "1", "P59", "Steal"}});
    plays().PlayStatsReady = 0;
    auto t = tally();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->listed, 59);
    EXPECT_EQ(plays().PlayStatsReady, 1);
    EXPECT_EQ(t->slots[0].rows[0].STL, 1);
    EXPECT_EQ(t->slots[59].rows[0].STL, 1);
    EXPECT_EQ(games().lblStatusLine.caption(), "");
}

TEST_F(PlaysPanelTest, DefenseModeFiltersBothTeamsAndDropsThePeriodColumn) {
    boxScore(0, {"Ann"});
    events({{"H", "4", "Ann", "Steal", "1", "", "Man"},
            {"H", "4", "Ann", "Steal", "2", "", "Zone"},
            {"H", "4", "Ann", "Steal", "2", "", "Man "},
            {"V", "9", "Bob", "Def Rebound", "1", "", "Man"},
            {"V", "9", "Bob", "Def Rebound", "1", "", "Zone"}});
    auto t = tally("H", "Man", "3");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->slots[1].rows[0].STL, 1);
    EXPECT_EQ(t->oppDR[0], 1);

    games().lblPlays[3].setTag("3");
    BuildPlayerStatsFromEvents("Metrics", "Man", "H");
    auto cells = shown();
    ASSERT_EQ(cells.size(), 3u);  // Ann's All row and her 1st period row, no labels
    EXPECT_EQ(cells[0][2], "Pos");
    EXPECT_EQ(cells[2][0], "");
    EXPECT_EQ(cells[2][1], "");
    EXPECT_EQ(games().gridCodes.cols(), 18);
}

TEST_F(PlaysPanelTest, EmptySideTalliesTheOpponentFromItsOwnBoxScore) {
    games().lblWhoisHome[2].setCaption("V");
    games().lblWhoisHome[3].setCaption("H");
    boxScore(0, {"Own"});
    boxScore(1, {"Opp"});
    events({{"H", "3", "Opp", "Steal"}, {"V", "8", "Own", "Steal"}});
    auto t = tally("");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->slots[1].name, "Opp");
    EXPECT_EQ(t->slots[1].rows[0].STL, 1);
    EXPECT_EQ(t->listed, 1);
}

TEST_F(PlaysPanelTest, TotalsWithoutEventsLeavesTheHeadingAlone) {
    boxScore(0, {"Ann"});
    events({});
    games().lblPlays[3].setTag("2");
    BuildPlayerStatsFromEvents("Players", "Totals", "H");
    auto cells = shown();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0][4], "FG-A");
    EXPECT_EQ(games().gridCodes.fixedRows(), 0);
    EXPECT_EQ(games().gridCodes.fixedCols(), 2);
}

TEST_F(PlaysPanelTest, AGridWithoutTheLiveColumnsShowsTheNoticeOnce) {
    boxScore(0, {"Ann"});
    forms::Grid& g = games().GridEvents[0];
    g.setCols(3);
    g.setRows(4);
    g.setTextMatrix(1, 0, "H");
    driver().answerMsgBox(forms::vbOK);
    games().lblPlays[3].setTag("4");
    BuildPlayerStatsFromEvents("Players", "List", "H");
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Turn on LIVE SCORING to view Events and Plays.  Press LIVE.");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
    // What could be built still shows: Other and Ann, all "0".
    EXPECT_EQ(games().gridCodes.rows(), 3);
    EXPECT_EQ(cell(2, "Pts"), "0");
}

}  // namespace
