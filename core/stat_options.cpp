#include "core/stat_options.h"

#include "core/stat_columns.h"
#include "platform/forms/check_box.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "reports/frmsorttype.h"

#include <array>
#include <initializer_list>
#include <utility>

bool reportOptionChecked(int index) { return frmSorttype->chkStats[index].value() == forms::vbChecked; }
std::string reportMinutesText() { return frmSorttype->txtInnings.text(); }
double reportMinutes() { return rt::val(frmSorttype->txtInnings.text()); }
std::string statMarkCaption(int column) { return frmSorttype->lblOptStats[column].caption(); }
bool statMarkTaggedOn(int column) { return rt::toNumber(frmSorttype->lblOptStats[column].tag()) == -1; }

namespace {

// Columns from..to, both included.
struct Span {
    int from;
    int to;
};

bool checked(int index) {
    return testHolds([index] { return reportOptionChecked(index); });
}

class ReportKinds {
public:
    explicit ReportKinds(StatDefsTable& defs) : defs_(defs) {}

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
                if (testHolds([c] { return statMarkTaggedOn(c); })) on(c);
    }
    // User columns whose page letter is `page` ("" for every report), with the user stats on and
    // the mark on.
    void userColumnsFor(const char* page) {
        for (int c : UserStatColumns) {
            if (testHolds([&] {
                    return frmSorttype->lblWhichUser[c].caption() == page && reportOptionChecked(4) &&
                           frmSorttype->lblOptStats[c].tag() == "-1";
                }))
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
    static std::string percentFormat() { return checked(5) ? "1" : "3"; }

private:
    StatDefsTable& defs_;
    rt::ResumeNext step_;
    int count_ = 0;
};

void metricsPage(ReportKinds& kinds) {
    kinds.formats("0", {{{14, 15, 16, 23, 41, 68, 71, 72, 73}, ReportKinds::percentFormat()},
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
    if (checked(19)) kinds.on(66);
    if (checked(39)) {
        kinds.on(16);
        kinds.on(15);
        kinds.on(23);
    }
    if (checked(40)) kinds.on(18);
}

void totalsPage(ReportKinds& kinds, StatDefsTable& defs) {
    const std::string percent = ReportKinds::percentFormat();
    kinds.formats("0", {{{14, 15, 16, 23, 41, 68}, percent},
                        {{18, 19, 20, 24, 27, 29, 51, 61, 62, 63, 65, 66, 67, 70, 71, 73, 75}, "1"},
                        {{64}, "3"},
                        {{69}, kinds.possessionRateFormat()}});
    kinds.onWhenTagged(
        {{1, 17}, {21, 23}, {68, 68}, {28, 29}, {25, 26}, {46, 50}, {31, 35}, {52, 56}, {30, 30}, {70, 70}});
    kinds.userColumnsFor("T");
    if (checked(37))
        kinds.onWhenTagged({{18, 19}, {27, 27}, {61, 61}, {51, 51}, {63, 63}, {65, 65}, {67, 67}, {66, 66}});
    if (checked(1)) kinds.userColumnsFor("A");
    if (checked(2)) kinds.userColumnsFor("P");
    if (testHolds([&] { return defs(58, StatAbbreviation) == "4FG"; })) {
        kinds.onWhenTagged({{73, 73}});
        kinds.format(73, percent);
    }
}

void averagesPage(ReportKinds& kinds) {
    kinds.formats("1", {{{14, 15, 16, 23, 68}, ReportKinds::percentFormat()}, {{31, 60}, "0"}, {{64}, "3"}});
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

void showAlwaysShownColumns(StatDefsTable& defs) {
    rt::ResumeNext step;
    for (int c : {60, 19})
        if (testHolds([c] { return statMarkTaggedOn(c); })) step([&] { defs(c, StatShown) = "ON"; });
}

int applyReportKinds(StatDefsTable& defs) {
    ReportKinds kinds(defs);
    if (testHolds(
            [] { return reportOptionChecked(4) && !(reportOptionChecked(18) && !reportOptionChecked(0)); }))
        kinds.userColumnsFor("");
    if (checked(18)) metricsPage(kinds);
    if (checked(0))
        totalsPage(kinds, defs);
    else if (testHolds([] { return reportOptionChecked(1) || reportOptionChecked(2); }))
        averagesPage(kinds);
    return kinds.count();
}

void fallBackToTotals(std::string& StatusText) {
    StatusText = "0";
    rt::ResumeNext()([] { frmSorttype->chkStats[0].setValue(forms::vbChecked); });
}
