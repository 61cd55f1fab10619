#include "reports/frmsorttype.h"

#include "core/stat_columns.h"
#include "core/stat_state.h"

#include <array>

namespace {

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

constexpr int EstimateOption = 43;
constexpr int UserStatsOption = 4;

}  // namespace

FrmSorttype::FrmSorttype() : Form(Name) {
    setCaption("Statistics Report Options");
    setVisible(false);
    txtSort.setText("All");
    txtSort.setVisible(false);
    txtInnings.setText("40");
    txtAverages.create(1).setText("3");
    for (int i : OptionIndexes)
        chkStats.create(i).setValue(i == 0 || i == 1 ? forms::vbChecked : forms::vbUnchecked);
    for (int c = 1; c <= StatColumnLast; ++c) {
        forms::Label& mark = lblOptStats.create(c);
        mark.setCaption(MarkCaptions[static_cast<size_t>(c)]);
        mark.setTag("-1");
    }
    for (int c : UserStatColumns)
        lblWhichUser.create(c);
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
