#include "reports/report_options.h"

#include "core/stat_columns.h"
#include "core/stat_headings.h"
#include "platform/files/folders.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "reports/frmsorttype.h"
#include "team/frmteamsopen.h"

namespace {

// A game length below 10 minutes is taken for a mistake and set to 32 in both windows.
void checkOfficialGameLength() {
    if (!testHolds([] { return rt::val(frmSorttype->txtInnings.text()) < 10; })) return;
    rt::ResumeNext step;
    step([] { frmSorttype->txtInnings.setText("32"); });
    step([] { frmTeamsOpen->txtInnings.setText("32"); });
    step([] {
        forms::msgBox(
            "Setting the number of minutes in an official game to 32.  You can change it in the Team Form.",
            forms::vbOKOnly);
    });
}

// No column switched on: the Totals page is checked (its click handling runs).
void fallBackToTotals() {
    rt::ResumeNext()([] { frmSorttype->chkStats[0].setValue(forms::vbChecked); });
}

}  // namespace

bool askToReplaceBrokenHeadings(const std::string& path) {
    const int answer = forms::msgBox(
        "An error occured reading your header file (header.inf).\r\rOK to create a new file now ?",
        forms::vbOKCancel, "Problem with file (headings.inf)");
    if (answer != forms::vbOK) return false;
    return rt::ResumeNext()([&] { files::kill(path); });
}

ReportOptions readReportOptions() {
    FrmSorttype& w = *frmSorttype;
    ReportOptions o;
    o.minutesText = w.txtInnings.text();
    for (const forms::TextBox& box : w.txtAverages)
        o.averagesTexts[box.index()] = box.text();
    for (const forms::CheckBox& box : w.chkStats)
        o.checked[box.index()] = box.value() == forms::vbChecked;
    for (const forms::Label& mark : w.lblOptStats)
        o.marks[mark.index()] = {mark.caption(), mark.tag()};
    for (const forms::Label& page : w.lblWhichUser)
        o.userPages[page.index()] = page.caption();
    return o;
}

void DefineStatColumns(StatDefsTable& StatDefs, std::int16_t& RecentGames, std::int16_t& PercentScale,
                       const rt::Variant& /*unused*/, std::string& StatusText) {
    // A broken headings file the user agreed to replace is deleted, and the second run writes
    // the defaults; there is never a third.
    for (int run = 1; run <= 2; ++run) {
        checkOfficialGameLength();
        const StatColumnsOutcome outcome =
            defineStatColumns(readReportOptions(), StatDefs, RecentGames, PercentScale, StatusText);
        if (outcome.noneSwitchedOn) fallBackToTotals();
        if (outcome.headings != HeadingsOutcome::Broken) return;
        if (!askToReplaceBrokenHeadings(headingsFilePath()) || run == 2) return;
    }
}
