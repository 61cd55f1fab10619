#include "shell/prefs_rule_switches.h"

#include "core/stat_column_names.h"
#include "core/stat_state.h"
#include "core/team_state.h"
#include "game/frmgames.h"
#include "game/game_window_link.h"
#include "platform/files/file_table.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "reports/frmdefault.h"
#include "reports/frmsorttype.h"
#include "shell/frmprefs.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int FourPointMode = 61, FreeThrowMode = 63, TwosAndOnesMode = 73;
constexpr int NoClockResetAtHalf = 64, FgInPlaceOfNet = 46, ClearFoulsAtQuarter = 94;
constexpr int FoulsToBonus = 4, FoulsToDoubleBonus = 5;
constexpr int NetuOption = 38;  // frmSorttype.chkStats
constexpr int UserStatLines = 8;
constexpr rt::Color DarkRed = 64;

// The one-shot mark on a rule box: its next change is the switch putting it back.
constexpr const char* PutBackMark = "1";

constexpr const char* ExitQuestion =
    "Changing these settings requires a complete exit from the stat program to reset calculations.\r\r"
    "Do you want to continue?";
constexpr const char* ConflictNotice = "You can't have 3s=2pt and 2s=1pt mode on with 4pt shooting also on";
constexpr const char* ExitNotice =
    "After you finish setting your 3x3 preferences you must end live scoring and exit completely out of "
    "the stat program to reset calculations.";

bool on(int index) { return frmPrefs->chkLiveSettings[index].value() == forms::vbChecked; }

// Line k of the definitions goes into box k of frmDefault and onto its game window caption.
void setLine(rt::ResumeNext& step, int line, const std::string& caption) {
    step([&] { frmDefault->txtStat1[line].setText(caption); });
    step([&] { frmGames->lblUserDef[userDefLabelOfLine(line)].setCaption(caption); });
}

void setAbbreviation(rt::ResumeNext& step, int column, const std::string& abbreviation) {
    step([&] { stats().StatDefs(column, StatAbbreviation) = abbreviation; });
}

// Lines 1 to 4 must be there; 5 to 8 are read while the file lasts. Any failure leaves every
// box as it was.
void readDefinitions(const std::string& path) {
    std::array<std::string, UserStatLines + 1> lines;
    const int n = files::freeFile();
    try {
        files::open(path, files::Mode::Input, n);
        for (int k = 1; k <= 4; ++k)
            lines[k] = files::lineInput(n);
        for (int k = 5; k <= UserStatLines && !files::eof(n); ++k)
            lines[k] = files::lineInput(n);
        for (int k = 1; k <= UserStatLines; ++k)
            frmDefault->txtStat1[k].setText(lines[k]);
    } catch (const rt::Error&) {
    }
    rt::ResumeNext step;
    step([&] { files::close(n); });
}

void setShotCaptions(rt::ResumeNext& step) {
    if (on(FourPointMode)) {
        setLine(step, 2, "4FG");
        setAbbreviation(step, USER6, "4FG");
        setLine(step, 6, "4FGA");
        if (on(TwosAndOnesMode)) step([] { forms::msgBox(ConflictNotice); });
    } else if (on(TwosAndOnesMode)) {
        setLine(step, 2, "1FG");
        setAbbreviation(step, USER6, "1FG");
    } else {
        setLine(step, 2, "Tech");
        setAbbreviation(step, USER6, "Tech");
        setLine(step, 6, "Tie Up");
    }
}

void setFreeThrowCaptions(rt::ResumeNext& step) {
    const bool freeThrows = on(FreeThrowMode);
    setLine(step, 4, freeThrows ? "FT4A" : "Layup");
    setLine(step, 5, freeThrows ? "FT4" : "Dunk");
    setAbbreviation(step, USER1, freeThrows ? "FT4" : "Dunk");
    setLine(step, 7, freeThrows ? "FT3" : "PB+");
    setLine(step, 8, freeThrows ? "FT3A" : "PB-");
    step([&] { frmGames->lblFreeThrows[4].setCaption(freeThrows ? "4" : "Tech"); });
    step([&] { frmGames->Label13[12].setCaption(freeThrows ? "FT2" : "FO"); });
    if (freeThrows) step([] { frmGames->Label13[12].setForeColor(DarkRed); });
    step([&] { frmGames->Label13[1].setCaption(freeThrows ? "FT2A" : "PRD"); });
    if (freeThrows) step([] { frmGames->Label13[8].setCaption("FT PTS"); });
}

std::string ratingHeading() {
    if (on(FgInPlaceOfNet)) return "eFG";
    return rt::testOr(true, [] { return frmSorttype->chkStats[NetuOption].value() == forms::vbChecked; })
               ? "NETu"
               : "NET";
}

void reheadGrid(forms::Grid& grid, const std::vector<std::string>& headings) {
    rt::ResumeNext step;
    const int last = static_cast<int>(headings.size()) - 1;
    std::string clip;
    for (std::size_t i = 0; i < headings.size(); ++i)
        clip += (i == 0 ? "" : "\t") + headings[i];
    step([&] { grid.setFixedRows(0); });
    step([&] { grid.setFixedCols(0); });
    step([&] { grid.setVisible(true); });
    step([&] { grid.setCols(last + 1); });
    step([&] { grid.setRows(1); });
    step([&] {
        grid.setRow(0);
        grid.setCol(0);
        grid.setSelStartRow(0);
        grid.setSelEndRow(0);
        grid.setSelStartCol(0);
        grid.setSelEndCol(last);
    });
    step([&] {
        grid.setFillStyle(1);
        grid.setText("");
    });
    step([&] { grid.setClip(clip + "\r"); });
    step([&] { grid.setRows(2); });
    step([&] { grid.setSelEndCol(0); });
}

// The heading row of the box score grids for the rules in force.
std::vector<std::string> boxScoreHeadings(bool fourPoints, bool freeThrows, const std::string& rating) {
    std::vector<std::string> h = {"#",    "Name", "GS",  "Min", "FG-A", "FG%", "3P-A", "3P%",
                                  "FT-A", "FT%",  "OR",  "DR",  "REB",  "Ast", "Stl",  "Blk",
                                  "TO",   "PF",   "Pts", "Eff", rating, "+/-"};
    if (fourPoints) h.push_back("4P-A");
    if (fourPoints && freeThrows) h.insert(h.end(), {"3FT", "4FT"});
    return h;
}

}  // namespace

void RuleSwitch(int index) {
    forms::CheckBox& box = frmPrefs->chkLiveSettings[index];
    if (box.tag() == PutBackMark) {
        box.setTag("");
        return;
    }
    // The stored rule stands as it was when it was last confirmed; loading asks nothing again.
    if (frmPrefs->LoadingSettings) return;
    if (forms::msgBox(ExitQuestion, forms::vbOKCancel, "Exit Program Required") != forms::vbOK) {
        box.setTag(PutBackMark);
        box.setValue(box.value() == forms::vbChecked ? forms::vbUnchecked : forms::vbChecked);
        return;
    }
    rt::ResumeNext step;
    const std::string path = UserStatDefFile();
    step([] { frmDefault->Label13.setVisible(true); });
    readDefinitions(path);
    step([&] { frmDefault->setCaption(path); });
    step([] { frmGames->lblStatusLine.setCaption("Change to current user defined stat fields"); });
    setShotCaptions(step);
    setFreeThrowCaptions(step);
    step([] { SendGameCommand(ShowViewAgainCommand); });
    step([] { frmDefault->cmdOk[DefaultSave].setValue(true); });
    step([] { SendGameCommandAndClear(UpdateTotalsCommand); });
    step([] {
        frmPrefs->chkLiveSettings[NoClockResetAtHalf].setValue(on(FourPointMode) ? forms::vbChecked
                                                                                 : forms::vbUnchecked);
    });
    const std::vector<std::string> headings =
        boxScoreHeadings(on(FourPointMode), on(FreeThrowMode), ratingHeading());
    for (int side = 0; side <= 1; ++side)
        step([&] { reheadGrid(frmGames->StatGrid[side], headings); });
    step([] {
        forms::msgBox(ExitNotice, forms::vbOKOnly | forms::vbInformation, "Exit Stat Program Required");
    });
}

void QuarterFoulsQuestion() {
    if (frmPrefs->LoadingSettings || !on(ClearFoulsAtQuarter)) return;
    forms::TextBox& bonus = frmPrefs->txtLiveSettings[FoulsToBonus];
    forms::TextBox& doubleBonus = frmPrefs->txtLiveSettings[FoulsToDoubleBonus];
    if (bonus.text() == "5" && doubleBonus.text() == "5") return;
    if (forms::msgBox(
            "Do you want to set the # of fouls to bonus and double bonus to 5 per new 2023 NFHS rules?",
            forms::vbYesNo, "Set Fouls to Bonus") != forms::vbYes)
        return;
    bonus.setText("5");
    doubleBonus.setText("5");
}
