#include "core/stat_options.h"

#include "core/stat_columns.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

template <class Value>
const Value& entry(const std::map<int, Value>& values, int index) {
    const auto it = values.find(index);
    if (it == values.end()) rt::raise(rt::ErrControlArrayElement);
    return it->second;
}

// The option boxes the stat model reads; the first run has Totals and Per Game on.
constexpr std::array<int, 17> OptionIndexes = {0, 1, 2, 3, 4, 5, 14, 17, 18, 19, 35, 37, 38, 39, 40, 42, 43};

// Captions of the stat marks 1..78 on a first run (index 0 unused).
constexpr std::array<const char*, StatColumnLast + 1> MarkCaptions = {"",
                                                                      "Minutes",
                                                                      "Periods",
                                                                      "Fouls",
                                                                      "2pt Attempts",
                                                                      "2pt Made",
                                                                      "3pt Attempts",
                                                                      "3pt Made",
                                                                      "Free Throw Attempts",
                                                                      "Free Throws Made",
                                                                      "Assists",
                                                                      "Off Reb",
                                                                      "Def Reb",
                                                                      "Disq",
                                                                      "2pt %",
                                                                      "3pt %",
                                                                      "Free Throw %",
                                                                      "Points",
                                                                      "Points",
                                                                      "Minutes",
                                                                      "Pts for last               Games",
                                                                      "Field Goal Attempts",
                                                                      "Field Goals Made",
                                                                      "FG%",
                                                                      "OReb%",
                                                                      "Tot Reb",
                                                                      "High",
                                                                      "Assists",
                                                                      "+/-  pts",
                                                                      "Ast/Turn",
                                                                      "Efficiency",
                                                                      "Starts",
                                                                      "Defensive Effort",
                                                                      "LSS",
                                                                      "OF Avail",
                                                                      "DF Avail",
                                                                      "Ast 3FG",
                                                                      "UnAst 2FG Made",
                                                                      "UnAst 3FG Made",
                                                                      "aPoss",
                                                                      "iPoss",
                                                                      "TS%",
                                                                      "User Def",
                                                                      "User Def",
                                                                      "User Def",
                                                                      "User Def",
                                                                      "Traveling",
                                                                      "Stolen From",
                                                                      "Other",
                                                                      "Offensive Foul",
                                                                      "Bad Pass",
                                                                      "Turnovers",
                                                                      "Total Turnovers",
                                                                      "Steals",
                                                                      "Charges Drew",
                                                                      "Blocked Shots",
                                                                      "Def Pts Given Up",
                                                                      "User Def",
                                                                      "User Def",
                                                                      "User Def",
                                                                      "Games",
                                                                      "Rebounds",
                                                                      "Usage",
                                                                      "Steals",
                                                                      "E/Min",
                                                                      "Blocks",
                                                                      "Efficiency",
                                                                      "Fouls",
                                                                      "eFG%",
                                                                      "iQ",
                                                                      "NET",
                                                                      "AST%",
                                                                      "TTO%",
                                                                      "Ftm/Fga",
                                                                      "DPts/Min",
                                                                      "DReb%",
                                                                      "TPts",
                                                                      "?",
                                                                      "?"};

// Columns from..to, both included.
struct Span {
    int from;
    int to;
};

bool optionHolds(const ReportOptions& o, int index) {
    return testHolds([&] { return o.optionChecked(index); });
}

class ReportKinds {
public:
    ReportKinds(const ReportOptions& options, StatDefsTable& defs) : o_(options), defs_(defs) {}

    int count() const { return count_; }

    void on(int c) {
        step_([&] {
            defs_(c, StatShown) = "ON";
            ++count_;
        });
    }
    void onWhenTagged(std::initializer_list<Span> spans) {
        for (const Span& s : spans)
            for (int c = s.from; c <= s.to; ++c)
                if (testHolds([&] { return o_.markTaggedOn(c); })) on(c);
    }
    // User columns whose page letter is `page` ("" for every report), with the user stats on and
    // the mark on.
    void userColumnsFor(const char* page) {
        for (int c : UserStatColumns) {
            if (testHolds(
                    [&] { return o_.userPage(c) == page && o_.optionChecked(4) && o_.markTag(c) == "-1"; }))
                on(c);
        }
    }
    // Every column gets `others`, then the listed ones their own codes.
    void formats(const char* others,
                 std::initializer_list<std::pair<std::initializer_list<int>, std::string>> codes) {
        std::array<std::string, StatColumnLast + 1> chosen;
        chosen.fill(others);
        for (const auto& [columns, code] : codes)
            for (int c : columns)
                chosen[static_cast<size_t>(c)] = code;
        for (int c = 0; c <= StatColumnLast; ++c)
            format(c, chosen[static_cast<size_t>(c)]);
    }
    void format(int c, const std::string& code) {
        step_([&] { defs_(c, StatFormat) = code; });
    }
    // Three decimals for points per estimated possession, one for iQ.
    std::string possessionRateFormat() {
        return testHolds([&] { return defs_(69, StatAbbreviation) == "PPP"; }) ? "3" : "1";
    }
    // Percentages: one decimal when shown x 100, else three.
    std::string percentFormat() const { return checked(5) ? "1" : "3"; }
    bool checked(int index) const { return optionHolds(o_, index); }

private:
    const ReportOptions& o_;
    StatDefsTable& defs_;
    rt::ResumeNext step_;
    int count_ = 0;
};

void metricsPage(ReportKinds& kinds) {
    kinds.formats("0", {{{14, 15, 16, 23, 41, 68, 71, 72, 73}, kinds.percentFormat()},
                        {{18, 19, 20, 24, 27, 29, 39, 40, 51, 62, 63, 65, 66, 67, 70, 74, 75, 76}, "1"},
                        {{64}, "3"},
                        {{69}, kinds.possessionRateFormat()}});
    kinds.onWhenTagged({{1, 1},
                        {24, 24},
                        {75, 75},
                        {30, 30},
                        {40, 40},
                        {76, 76},
                        {39, 39},
                        {41, 41},
                        {62, 62},
                        {64, 64},
                        {68, 74},
                        {20, 20}});
    if (kinds.checked(19)) kinds.on(66);
    if (kinds.checked(39)) {
        kinds.on(16);
        kinds.on(15);
        kinds.on(23);
    }
    if (kinds.checked(40)) kinds.on(18);
}

void totalsPage(ReportKinds& kinds, StatDefsTable& defs) {
    const std::string percent = kinds.percentFormat();
    kinds.formats("0", {{{14, 15, 16, 23, 41, 68}, percent},
                        {{18, 19, 20, 24, 27, 29, 51, 61, 62, 63, 65, 66, 67, 70, 71, 73, 75}, "1"},
                        {{64}, "3"},
                        {{69}, kinds.possessionRateFormat()}});
    kinds.onWhenTagged(
        {{1, 17}, {21, 23}, {68, 68}, {28, 29}, {25, 26}, {46, 50}, {31, 35}, {52, 56}, {30, 30}, {70, 70}});
    kinds.userColumnsFor("T");
    if (kinds.checked(37))
        kinds.onWhenTagged({{18, 19}, {27, 27}, {61, 61}, {51, 51}, {63, 63}, {65, 65}, {67, 67}, {66, 66}});
    if (kinds.checked(1)) kinds.userColumnsFor("A");
    if (kinds.checked(2)) kinds.userColumnsFor("P");
    if (testHolds([&] { return defs(58, StatAbbreviation) == "4FG"; })) {
        kinds.onWhenTagged({{73, 73}});
        kinds.format(73, percent);
    }
}

void averagesPage(ReportKinds& kinds) {
    kinds.formats("1", {{{14, 15, 16, 23, 68}, kinds.percentFormat()}, {{31, 60}, "0"}, {{64}, "3"}});
    kinds.onWhenTagged({{2, 12},
                        {14, 17},
                        {21, 23},
                        {46, 50},
                        {28, 28},
                        {25, 25},
                        {31, 32},
                        {68, 68},
                        {52, 56},
                        {66, 66},
                        {19, 19},
                        {1, 1}});
    kinds.userColumnsFor("A");
}

}  // namespace

bool ReportOptions::optionChecked(int index) const { return entry(checked, index); }
const std::string& ReportOptions::averagesText(int index) const { return entry(averagesTexts, index); }
const std::string& ReportOptions::markCaption(int column) const { return entry(marks, column).caption; }
const std::string& ReportOptions::markTag(int column) const { return entry(marks, column).tag; }
bool ReportOptions::markTaggedOn(int column) const { return rt::toNumber(markTag(column)) == -1; }
const std::string& ReportOptions::userPage(int column) const { return entry(userPages, column); }

ReportOptions firstRunReportOptions() {
    ReportOptions o;
    o.minutesText = "40";
    o.averagesTexts[1] = "3";
    for (int i : OptionIndexes)
        o.checked[i] = i == 0 || i == 1;
    for (int c = 1; c <= StatColumnLast; ++c)
        o.marks[c] = {MarkCaptions[static_cast<std::size_t>(c)], "-1"};
    for (int c : UserStatColumns)
        o.userPages[c] = "";
    return o;
}

void showAlwaysShownColumns(const ReportOptions& options, StatDefsTable& defs) {
    rt::ResumeNext step;
    for (int c : {60, 19})
        if (testHolds([&] { return options.markTaggedOn(c); })) step([&] { defs(c, StatShown) = "ON"; });
}

int applyReportKinds(const ReportOptions& options, StatDefsTable& defs) {
    ReportKinds kinds(options, defs);
    if (testHolds([&] {
            return options.optionChecked(4) && !(options.optionChecked(18) && !options.optionChecked(0));
        }))
        kinds.userColumnsFor("");
    if (kinds.checked(18)) metricsPage(kinds);
    if (kinds.checked(0))
        totalsPage(kinds, defs);
    else if (testHolds([&] { return options.optionChecked(1) || options.optionChecked(2); }))
        averagesPage(kinds);
    return kinds.count();
}
