#pragma once
// The report options as the stat model reads them from frmSorttype at the moment of use, and the
// report kinds' shown flags and number formats (the second half of DefineStatColumns).
// The readers load the window hidden when needed and raise what it raises (340: no such box).
#include "core/stat_state.h"
#include "platform/rt/error.h"

#include <string>
#include <utility>

// The stat model's tests under continue-on-error: one that cannot be evaluated holds.
template <class F>
bool testHolds(F&& test) {
    return rt::testOr(true, std::forward<F>(test));
}

// chkStats(index) is checked.
bool reportOptionChecked(int index);
// txtInnings of frmSorttype: its text, and the number it begins with (0 when none).
std::string reportMinutesText();
double reportMinutes();
// lblOptStats(column): its caption; tagged on when its Tag reads as the number -1 (a Tag that
// is no number raises 13).
std::string statMarkCaption(int column);
bool statMarkTaggedOn(int column);

// Shown flags that hold for every report kind: games and minutes average, when tagged on.
void showAlwaysShownColumns(StatDefsTable& defs);

// Shown flags and formats of the checked report pages; returns how many "ON" were written.
int applyReportKinds(StatDefsTable& defs);

// No column switched on: StatusText "0" and the Totals page checked (its click handling runs).
void fallBackToTotals(std::string& StatusText);
