#pragma once
// A program test with the report options at hand (the window's first-run options, changed by
// the test) and the stat model's calls wrapped, for the stat column and metrics tests.
#include "core/metrics.h"
#include "core/stat_columns.h"
#include "core/stat_state.h"
#include "platform/testkit/program_test.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

class StatModelTest : public testkit::ProgramTest {
public:
    void SetUp() override {
        testkit::ProgramTest::SetUp();
        options() = firstRunReportOptions();
    }

    // The options of the calls below; the cases' set-up functions change them.
    static ReportOptions& options() {
        static ReportOptions current;
        return current;
    }
    struct Defined {
        std::int16_t recentGames = 0;
        std::int16_t percentScale = 0;
        std::string status = "TEAM";
    };

    static void check(int option, bool on = true) { options().checked[option] = on; }
    // Exactly these report pages (Totals 0, Per Game 1, per minutes 2, Metrics 18) are checked.
    static void pages(const std::vector<int>& checked) {
        for (int page : {0, 1, 2, 18})
            check(page, false);
        for (int page : checked)
            check(page);
    }
    static void caption(int column, std::string text) { options().marks[column].caption = std::move(text); }
    static void mark(int column, std::string tag) { options().marks[column].tag = std::move(tag); }
    static void minutes(std::string text) { options().minutesText = std::move(text); }
    static void averages(std::string text) { options().averagesTexts[1] = std::move(text); }
    static void userPage(int column, std::string letter) { options().userPages[column] = std::move(letter); }

    static Defined define() {
        Defined d;
        defineStatColumns(options(), stats().StatDefs, d.recentGames, d.percentScale, d.status);
        return d;
    }
    static const std::string& abbreviation(int column) { return stats().StatDefs(column, StatAbbreviation); }
    static const std::string& description(int column) { return stats().StatDefs(column, StatDescription); }
    static const std::string& format(int column) { return stats().StatDefs(column, StatFormat); }
    static std::set<int> shownColumns() {
        std::set<int> shown;
        for (int c = 0; c <= StatColumnLast; ++c)
            if (stats().StatDefs(c, StatShown) == "ON") shown.insert(c);
        return shown;
    }
};

// The arguments of one CalcMetrics call, with the values callers pass for a report row.
struct MetricsArgs {
    std::int16_t recentGames = 3;
    std::int16_t percentScale = 1;
    rt::Variant mostGames;
    rt::Variant pointsPerGame;
    std::int16_t ratingPercent = 100;
    std::int16_t useTeamPossessions = 0;

    void calc() {
        CalcMetrics(StatModelTest::options(), recentGames, percentScale, mostGames, pointsPerGame,
                    ratingPercent, useTeamPossessions);
    }
};

// A raw stat line: the listed columns set, every other 0.
inline void setLine(const std::vector<std::pair<int, float>>& values) {
    stats().StatValues.fill(0);
    for (const auto& [column, value] : values)
        stats().StatValues[static_cast<size_t>(column)] = value;
}
inline float S(int column) { return stats().StatValues[static_cast<size_t>(column)]; }
inline float T(int column) { return stats().MetricValues[static_cast<size_t>(column)]; }

// CalcMetrics needs StatDefs built; the report builders also size the points window.
class MetricsTest : public StatModelTest {
public:
    void SetUp() override {
        StatModelTest::SetUp();
        define();
        stats().ReportRowSums.redim(3, 2);
    }
    // A user caption that switches a rule mode, as DefineStatColumns would have copied it.
    static void ruleCaption(int column, const char* caption) {
        stats().StatDefs(column, StatAbbreviation) = caption;
    }

    MetricsArgs args;
};

// Entries are floats: compare to 5 significant digits.
#define EXPECT_STAT(actual, expected) \
    EXPECT_NEAR((actual), (expected), 1e-5 * std::max(1.0, std::abs(static_cast<double>(expected))))
