#include "core/stat_options.h"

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

const std::set<int> TotalsColumns =
    join({span(1, 17), span(21, 23), {25, 26}, span(28, 35), span(46, 50), span(52, 56), {68, 70}, {60, 19}});
const std::set<int> MetricsColumns = {1,  24, 75, 30, 40, 76, 39, 41, 62, 64,
                                      68, 69, 70, 71, 72, 73, 74, 20, 60, 19};
const std::set<int> PerGameColumns = join({span(1, 12),
                                           span(14, 17),
                                           span(21, 23),
                                           span(46, 50),
                                           {28, 25, 31, 32, 68},
                                           span(52, 56),
                                           {66, 19, 60}});
const std::set<int> Averages = {18, 19, 27, 61, 51, 63, 65, 67, 66};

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
                                                         for (int c : {15, 16, 23})
                                                             SM::mark(c, "0");
                                                     },
                                                     join({MetricsColumns, {15, 16, 23}})},
                                           ShownCase{"MetricsOptionsAddEfficiencyAndPointsAverages",
                                                     [] {
                                                         SM::pages({18});
                                                         SM::check(19);
                                                         SM::check(40);
                                                     },
                                                     join({MetricsColumns, {66, 18}})},
                                           ShownCase{"MarksOffStayOff",
                                                     [] {
                                                         SM::pages({0});
                                                         SM::mark(5, "0");
                                                         SM::mark(60, "0");
                                                     },
                                                     [] {
                                                         std::set<int> s = TotalsColumns;
                                                         s.erase(5);
                                                         s.erase(60);
                                                         return s;
                                                     }()},
                                           ShownCase{"MarkThatIsNoNumberCountsAsOn",
                                                     [] {
                                                         SM::pages({0});
                                                         SM::mark(5, "x");
                                                     },
                                                     TotalsColumns},
                                           ShownCase{"FourPointPercentOnTotals",
                                                     [] {
                                                         SM::pages({0});
                                                         SM::caption(58, "4FG");
                                                     },
                                                     join({TotalsColumns, {73}})}),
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
    const int columns[] = {42, 43, 44, 45};
    for (int i = 0; i < 4; ++i)
        userPage(columns[i], letters[i]);
    for (int c : {57, 58, 59})
        userPage(c, "X");
    pages(GetParam().pages);
    define();
    std::set<int> shownUsers;
    for (int c : shownColumns())
        if (isUserStatColumn(c)) shownUsers.insert(c);
    EXPECT_EQ(shownUsers, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Letters, UserColumnsTest,
                         ::testing::Values(UserCase{"TotalsOnly", {0}, {42, 43}},
                                           UserCase{"PerMinutesWithoutTotals", {2}, {42, 44}},
                                           UserCase{"TotalsAndPerMinutes", {0, 2}, {42, 43, 45}},
                                           UserCase{"TotalsAndPerGame", {0, 1}, {42, 43, 44}},
                                           UserCase{"MetricsWithoutTotals", {18}, {}}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(StatModelTest, UserColumnsNeedUserStatsOnAndTheirMark) {
    pages({0});
    userPage(42, "T");
    define();
    EXPECT_EQ(shownColumns().count(42), 0u);
    check(4);
    mark(42, "0");
    define();
    EXPECT_EQ(shownColumns().count(42), 0u);
    mark(42, "-1");
    define();
    EXPECT_EQ(shownColumns().count(42), 1u);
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
                   {{23, "3"}, {31, "0"}, {60, "0"}, {64, "3"}, {17, "1"}, {69, "1"}, {0, "1"}}},
        FormatCase{"PerGameTimes100",
                   [] {
                       SM::pages({1});
                       SM::check(5);
                   },
                   {{23, "1"}, {68, "1"}}},
        FormatCase{"TotalsWinOverMetrics",
                   [] {
                       SM::pages({0, 18});
                   },
                   {{72, "0"}, {74, "0"}, {76, "0"}, {71, "1"}, {17, "0"}, {41, "3"}, {64, "3"}}},
        FormatCase{"MetricsOnly", [] { SM::pages({18}); }, {{72, "3"}, {74, "1"}, {76, "1"}, {17, "0"}}},
        FormatCase{"ActualPossessionRateOneDecimal",
                   [] {
                       stats().MinutesKind = "ACT";
                       SM::pages({0});
                   },
                   {{69, "1"}}},
        FormatCase{"EstimatedPossessionRateThreeDecimals",
                   [] {
                       stats().MinutesKind = "EST";
                       SM::pages({18});
                   },
                   {{69, "3"}}},
        FormatCase{"FourPointPercentOnTotals",
                   [] {
                       SM::pages({0});
                       SM::caption(58, "4FG");
                   },
                   {{73, "3"}}}),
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
