#pragma once
// The report options that the stat model reads (DefineStatColumns, CalcMetrics), taken from the
// report options window once by the caller; the report kinds' shown flags and number formats
// (the second half of DefineStatColumns). A reading of a control the window lacks raises 340,
// as reading the window would.
#include "core/stat_state.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

#include <map>
#include <string>
#include <utility>

// The stat model's tests under continue-on-error: one that cannot be evaluated holds.
template <class F>
bool testHolds(F&& test) {
    return rt::testOr(true, std::forward<F>(test));
}

// One stat mark lblOptStats(column) of the report options window.
struct StatMark {
    std::string caption;
    std::string tag;  // "-1" when the column is marked on
};

struct ReportOptions {
    std::map<int, bool> checked;               // chkStats(index) is checked
    std::string minutesText;                   // txtInnings: the minutes of an official game
    std::map<int, std::string> averagesTexts;  // txtAverages(index)
    std::map<int, StatMark> marks;             // lblOptStats(column)
    std::map<int, std::string> userPages;      // lblWhichUser(column): "", "T", "A" or "P"

    bool optionChecked(int index) const;
    // The number txtInnings begins with (0 when none).
    double minutes() const { return rt::val(minutesText); }
    const std::string& averagesText(int index) const;
    const std::string& markCaption(int column) const;
    const std::string& markTag(int column) const;
    // Tagged on when the mark's Tag reads as the number -1 (a Tag that is no number raises 13).
    bool markTaggedOn(int column) const;
    const std::string& userPage(int column) const;
};

// The options of the window on a first run: Totals and Per Game checked, every column marked on.
ReportOptions firstRunReportOptions();

// Shown flags that hold for every report kind: games and minutes average, when tagged on.
void showAlwaysShownColumns(const ReportOptions& options, StatDefsTable& defs);

// Shown flags and formats of the checked report pages; returns how many "ON" were written.
int applyReportKinds(const ReportOptions& options, StatDefsTable& defs);
