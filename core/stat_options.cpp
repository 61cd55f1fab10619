#include "core/stat_options.h"

#include "core/stat_column_names.h"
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
        return testHolds([&] { return defs_(PPP, StatAbbreviation) == "PPP"; }) ? "3" : "1";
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
    kinds.formats("0", {{{FG2_PCT, FG3_PCT, FT_PCT, FG_PCT, TS_PCT, EFG_PCT, AST_PCT, TO_PCT, FTM_FGA},
                         kinds.percentFormat()},
                        {{PTS_RATE, MIN_RATE, RECENT_AVG, OREB_PCT, AST_RATE, AST_TO, EPOS, IPOS, TO_RATE,
                          USG, STL_RATE, BLK_RATE, EFF_RATE, PF_RATE, NET, DPTS_MIN, DREB_PCT, TEAM_PTS},
                         "1"},
                        {{EFF_MIN}, "3"},
                        {{PPP}, kinds.possessionRateFormat()}});
    kinds.onWhenTagged({{MINS, MINS},
                        {OREB_PCT, OREB_PCT},
                        {DREB_PCT, DREB_PCT},
                        {EFF, EFF},
                        {IPOS, IPOS},
                        {TEAM_PTS, TEAM_PTS},
                        {EPOS, EPOS},
                        {TS_PCT, TS_PCT},
                        {USG, USG},
                        {EFF_MIN, EFF_MIN},
                        {EFG_PCT, DPTS_MIN},
                        {RECENT_AVG, RECENT_AVG}});
    if (kinds.checked(19)) kinds.on(EFF_RATE);
    if (kinds.checked(39)) {
        kinds.on(FT_PCT);
        kinds.on(FG3_PCT);
        kinds.on(FG_PCT);
    }
    if (kinds.checked(40)) kinds.on(PTS_RATE);
}

void totalsPage(ReportKinds& kinds, StatDefsTable& defs) {
    const std::string percent = kinds.percentFormat();
    kinds.formats("0", {{{FG2_PCT, FG3_PCT, FT_PCT, FG_PCT, TS_PCT, EFG_PCT}, percent},
                        {{PTS_RATE, MIN_RATE, RECENT_AVG, OREB_PCT, AST_RATE, AST_TO, TO_RATE, REB_RATE, USG,
                          STL_RATE, BLK_RATE, EFF_RATE, PF_RATE, NET, AST_PCT, FTM_FGA, DREB_PCT},
                         "1"},
                        {{EFF_MIN}, "3"},
                        {{PPP}, kinds.possessionRateFormat()}});
    kinds.onWhenTagged({{MINS, PTS},
                        {FGA, FG_PCT},
                        {EFG_PCT, EFG_PCT},
                        {PLUS_MINUS, AST_TO},
                        {REB, HI},
                        {TRAV, BP},
                        {GS, DRA},
                        {TO, DPTS},
                        {EFF, EFF},
                        {NET, NET}});
    kinds.userColumnsFor("T");
    if (kinds.checked(37))
        kinds.onWhenTagged({{PTS_RATE, MIN_RATE},
                            {AST_RATE, AST_RATE},
                            {REB_RATE, REB_RATE},
                            {TO_RATE, TO_RATE},
                            {STL_RATE, STL_RATE},
                            {BLK_RATE, BLK_RATE},
                            {PF_RATE, PF_RATE},
                            {EFF_RATE, EFF_RATE}});
    if (kinds.checked(1)) kinds.userColumnsFor("A");
    if (kinds.checked(2)) kinds.userColumnsFor("P");
    if (testHolds([&] { return defs(USER6, StatAbbreviation) == "4FG"; })) {
        kinds.onWhenTagged({{FTM_FGA, FTM_FGA}});
        kinds.format(FTM_FGA, percent);
    }
}

void averagesPage(ReportKinds& kinds) {
    kinds.formats("1", {{{FG2_PCT, FG3_PCT, FT_PCT, FG_PCT, EFG_PCT}, kinds.percentFormat()},
                        {{GS, GP}, "0"},
                        {{EFF_MIN}, "3"}});
    kinds.onWhenTagged({{PRD, DREB},
                        {FG2_PCT, PTS},
                        {FGA, FG_PCT},
                        {TRAV, BP},
                        {PLUS_MINUS, PLUS_MINUS},
                        {REB, REB},
                        {GS, DE},
                        {EFG_PCT, EFG_PCT},
                        {TO, DPTS},
                        {EFF_RATE, EFF_RATE},
                        {MIN_RATE, MIN_RATE},
                        {MINS, MINS}});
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
    for (int c : {GP, MIN_RATE})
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
