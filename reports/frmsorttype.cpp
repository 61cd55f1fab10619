#include "reports/frmsorttype.h"

#include "core/stat_columns.h"
#include "core/stat_options.h"
#include "core/stat_state.h"

#include <array>

namespace {

constexpr int EstimateOption = 43;
constexpr int UserStatsOption = 4;

}  // namespace

FrmSorttype::FrmSorttype() : Form(Name) {
    setCaption("Statistics Report Options");
    setVisible(false);
    txtSort.setText("All");
    txtSort.setVisible(false);
    const ReportOptions firstRun = firstRunReportOptions();
    txtInnings.setText(firstRun.minutesText);
    for (const auto& [i, text] : firstRun.averagesTexts)
        txtAverages.create(i).setText(text);
    for (const auto& [i, on] : firstRun.checked)
        chkStats.create(i).setValue(on ? forms::vbChecked : forms::vbUnchecked);
    for (const auto& [c, mark] : firstRun.marks) {
        lblOptStats.create(c).setCaption(mark.caption);
        lblOptStats[c].setTag(mark.tag);
    }
    for (const auto& [c, page] : firstRun.userPages)
        lblWhichUser.create(c).setCaption(page);
    lblGrid1.setCaption("1750");
    lblGrid1.setVisible(false);
    FORMS_ON(chkStats, Click);
    FORMS_ON(lblOptStats, Click);
    FORMS_ON(lblWhichUser, Click);
}

void FrmSorttype::chkStats_Click(int index) {
    if (index != EstimateOption) return;
    const bool estimate = chkStats[EstimateOption].value() == forms::vbChecked;
    stats().MinutesKind = estimate ? "EST" : "ACT";
    lblOptStats[39].setCaption(estimate ? "ePos" : "aPoss");
    lblOptStats[69].setCaption(estimate ? "PPP" : "iQ");
    lblOptStats[24].setCaption(estimate ? "eORR" : "OReb%");
    lblOptStats[75].setCaption(estimate ? "eDRR" : "DReb%");
    lblOptStats[76].setCaption(estimate ? "Pts" : "TPts");
}

void FrmSorttype::lblOptStats_Click(int index) {
    forms::Label& mark = lblOptStats[index];
    if (mark.tag() != "-1") {
        mark.setTag("-1");
        if (isUserStatColumn(index)) chkStats[UserStatsOption].setValue(forms::vbChecked);
    } else {
        mark.setTag("0");
    }
}

void FrmSorttype::lblWhichUser_Click(int index) {
    forms::Label& page = lblWhichUser[index];
    const std::string& now = page.caption();
    if (now.empty()) {
        page.setCaption("T");
        lblStatusLine.setCaption("Set for Totals Report");
    } else if (now == "T") {
        page.setCaption("A");
        lblStatusLine.setCaption("Set for Average Report");
    } else if (now == "A") {
        page.setCaption("P");
        lblStatusLine.setCaption("Set for Per Min Report");
    } else {
        page.setCaption("");
        lblStatusLine.setCaption("Set for All Reports");
    }
}
