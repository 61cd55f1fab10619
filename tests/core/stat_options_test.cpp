#include "core/stat_options.h"

#include "core/stat_column_names.h"
#include "stat_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

std::set<int> span(int from, int to) {
    std::set<int> s;
    for (int c = from; c <= to; ++c)
        s.insert(c);
    return s;
}

std::set<int> join(std::initializer_list<std::set<int>> parts) {
    std::set<int> all;
    for (const auto& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

const std::set<int> TotalsColumns = join({span(MINS, PTS),
                                          span(FGA, FG_PCT),
                                          {REB, HI},
                                          span(PLUS_MINUS, DRA),
                                          span(TRAV, BP),
                                          span(TO, DPTS),
                                          {EFG_PCT, NET},
                                          {GP, MIN_RATE}});
const std::set<int> MetricsColumns = {MINS,   OREB_PCT, DREB_PCT, EFF,        IPOS, TEAM_PTS, EPOS,
                                      TS_PCT, USG,      EFF_MIN,  EFG_PCT,    PPP,  NET,      AST_PCT,
                                      TO_PCT, FTM_FGA,  DPTS_MIN, RECENT_AVG, GP,   MIN_RATE};
const std::set<int> PerGameColumns = join({span(MINS, DREB),
                                           span(FG2_PCT, PTS),
                                           span(FGA, FG_PCT),
                                           span(TRAV, BP),
                                           {PLUS_MINUS, REB, GS, DE, EFG_PCT},
                                           span(TO, DPTS),
                                           {EFF_RATE, MIN_RATE, GP}});
const std::set<int> Averages = {PTS_RATE, MIN_RATE, AST_RATE, REB_RATE, TO_RATE,
                                STL_RATE, BLK_RATE, PF_RATE,  EFF_RATE};

struct ShownCase {
    const char* label;
    std::function<void()> setUp;
    std::set<int> expected;
};

class ShownColumnsTest : public StatModelTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownColumnsTest, EachPageSwitchesOnItsColumns) {
    GetParam().setUp();
    define();
    EXPECT_EQ(shownColumns(), GetParam().expected);
}

using SM = StatModelTest;

INSTANTIATE_TEST_SUITE_P(Pages, ShownColumnsTest,
                         ::testing::Values(ShownCase{"TotalsOnly", [] { SM::pages({0}); }, TotalsColumns},
                                           ShownCase{"TotalsWithAverages",
                                                     [] {
                                                         SM::pages({0});
                                                         SM::check(37);
                                                     },
                                                     join({TotalsColumns, Averages})},
                                           ShownCase{"TotalsAndMetrics",
                                                     [] {
                                                         SM::pages({0, 18});
                                                     },
                                                     join({TotalsColumns, MetricsColumns})},
                                           ShownCase{"PerGameOnly", [] { SM::pages({1}); }, PerGameColumns},
                                           ShownCase{"MetricsWithShootingPercentagesWhateverTheirMarks",
                                                     [] {
                                                         SM::pages({18});
                                                         SM::check(39);
                                                         for (int c : {FG3_PCT, FT_PCT, FG_PCT})
                                                             SM::mark(c, "0");
                                                     },
                                                     join({MetricsColumns, {FG3_PCT, FT_PCT, FG_PCT}})},
                                           ShownCase{"MetricsOptionsAddEfficiencyAndPointsAverages",
                                                     [] {
                                                         SM::pages({18});
                                                         SM::check(19);
                                                         SM::check(40);
                                                     },
                                                     join({MetricsColumns, {EFF_RATE, PTS_RATE}})},
                                           ShownCase{"MarksOffStayOff",
                                                     [] {
                                                         SM::pages({0});
                                                         SM::mark(FGM2, "0");
                                                         SM::mark(GP, "0");
                                                     },
                                                     [] {
                                                         std::set<int> s = TotalsColumns;
                                                         s.erase(FGM2);
                                                         s.erase(GP);
                                                         return s;
                                                     }()},
                                           ShownCase{"MarkThatIsNoNumberCountsAsOn",
                                                     [] {
                                                         SM::pages({0});
                                                         SM::mark(FGM2, "x");
                                                     },
                                                     TotalsColumns},
                                           ShownCase{"FourPointPercentOnTotals",
                                                     [] {
                                                         SM::pages({0});
                                                         SM::caption(USER6, "4FG");
                                                     },
                                                     join({TotalsColumns, {FTM_FGA}})}),
                         [](const auto& row) { return std::string(row.param.label); });

// User columns by their page letter: "" all reports, "T" totals, "A" averages, "P" per minutes.
struct UserCase {
    const char* label;
    std::vector<int> pages;
    std::set<int> expected;
};

class UserColumnsTest : public StatModelTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(UserColumnsTest, ShownOnTheirPages) {
    check(4);
    const char* letters[] = {"", "T", "A", "P"};
    const int columns[] = {USER1, USER2, USER3, USER4};
    for (int i = 0; i < 4; ++i)
        userPage(columns[i], letters[i]);
    for (int c : {USER5, USER6, USER7})
        userPage(c, "X");
    pages(GetParam().pages);
    define();
    std::set<int> shownUsers;
    for (int c : shownColumns())
        if (isUserStatColumn(c)) shownUsers.insert(c);
    EXPECT_EQ(shownUsers, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Letters, UserColumnsTest,
                         ::testing::Values(UserCase{"TotalsOnly", {0}, {USER1, USER2}},
                                           UserCase{"PerMinutesWithoutTotals", {2}, {USER1, USER3}},
                                           UserCase{"TotalsAndPerMinutes", {0, 2}, {USER1, USER2, USER4}},
                                           UserCase{"TotalsAndPerGame", {0, 1}, {USER1, USER2, USER3}},
                                           UserCase{"MetricsWithoutTotals", {18}, {}}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(StatModelTest, UserColumnsNeedUserStatsOnAndTheirMark) {
    pages({0});
    userPage(USER1, "T");
    define();
    EXPECT_EQ(shownColumns().count(USER1), 0u);
    check(4);
    mark(USER1, "0");
    define();
    EXPECT_EQ(shownColumns().count(USER1), 0u);
    mark(USER1, "-1");
    define();
    EXPECT_EQ(shownColumns().count(USER1), 1u);
}

struct FormatCase {
    const char* label;
    std::function<void()> setUp;
    std::vector<std::pair<int, const char*>> expected;
};

class FormatsTest : public StatModelTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatsTest, DecimalsPerPage) {
    GetParam().setUp();
    define();
    for (const auto& [column, code] : GetParam().expected)
        EXPECT_EQ(format(column), code) << "column " << column;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FormatsTest,
    ::testing::Values(
        FormatCase{"PerGameFractions",
                   [] { SM::pages({1}); },
                   {{FG_PCT, "3"}, {GS, "0"}, {GP, "0"}, {EFF_MIN, "3"}, {PTS, "1"}, {PPP, "1"}, {0, "1"}}},
        FormatCase{"PerGameTimes100",
                   [] {
                       SM::pages({1});
                       SM::check(5);
                   },
                   {{FG_PCT, "1"}, {EFG_PCT, "1"}}},
        FormatCase{"TotalsWinOverMetrics",
                   [] {
                       SM::pages({0, 18});
                   },
                   {{TO_PCT, "0"},
                    {DPTS_MIN, "0"},
                    {TEAM_PTS, "0"},
                    {AST_PCT, "1"},
                    {PTS, "0"},
                    {TS_PCT, "3"},
                    {EFF_MIN, "3"}}},
        FormatCase{"MetricsOnly", [] { SM::pages({18}); }, {{72, "3"}, {74, "1"}, {76, "1"}, {17, "0"}}},
        FormatCase{"ActualPossessionRateOneDecimal",
                   [] {
                       stats().MinutesKind = "ACT";
                       SM::pages({0});
                   },
                   {{PPP, "1"}}},
        FormatCase{"EstimatedPossessionRateThreeDecimals",
                   [] {
                       stats().MinutesKind = "EST";
                       SM::pages({18});
                   },
                   {{PPP, "3"}}},
        FormatCase{"FourPointPercentOnTotals",
                   [] {
                       SM::pages({0});
                       SM::caption(USER6, "4FG");
                   },
                   {{FTM_FGA, "3"}}}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(StatModelTest, NothingShownFallsBackToTotals) {
    pages({});
    StatDefsTable& defs = stats().StatDefs;
    std::int16_t recent = 0;
    std::int16_t scale = 0;
    std::string status = "TEAM";
    EXPECT_TRUE(defineStatColumns(options(), defs, recent, scale, status).noneSwitchedOn);
    EXPECT_EQ(status, "0");
    // Games and minutes average are shown by every page but do not count as switched on.
    EXPECT_EQ(shownColumns(), (std::set<int>{19, 60}));
}

TEST_F(StatModelTest, StatusTextKeptWhenSomethingIsShown) {
    pages({18});
    EXPECT_EQ(define().status, "TEAM");
}

}  // namespace
