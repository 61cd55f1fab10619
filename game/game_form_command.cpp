// The command button through which other windows drive the game window: the sender writes a
// command into its Tag, presses it and empties the Tag again. A court label click is sent as a
// slot number followed by "HOME" or "VISITOR"; anything else is a command code, the Tag's leading
// number (0 for an empty Tag or plain words). Every step goes on after a failing one.
#include "game/frmgames.h"
#include "game/game_procedures.h"
#include "game/game_state.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "reports/frmsorttype.h"
#include "shell/control_layout.h"
#include "shell/frmprefs.h"

#include <cmath>
#include <string>

namespace {

constexpr int ViewTabCount = 10;   // view tabs 0..9 are looked at for the one shown
constexpr int LargeChartTab = 9;   // the "Large Chart" view
constexpr int StatsTab = 0;        // the "Stats" view
constexpr int StatBoxCount = 40;   // txtAtBats(0..39)
constexpr int ScoreBoxCount = 13;  // txtRunsGiven(0..12)
constexpr int EntryLineHeight = 390;
constexpr float EntryLineFontSize = 12;
constexpr int WideEventGridRows = 30;

// A press of a court label with the given button, no shift keys, at 0, 0; no label, no press.
void pressCourtLabel(const forms::ControlArray<forms::Label>& labels, int slot, int button) {
    if (forms::Control* label = labels.find(slot)) label->MouseDown(button, 0, 0, 0);
}

// The view shown (the tab whose caption is bold) is clicked again; then the window is laid out
// with the preferences window out of the way, which comes back in front.
void showViewAndPreferencesAgain(FrmGames& g) {
    rt::ResumeNext step;
    for (int tab = 0; tab < ViewTabCount; ++tab) {
        forms::Control* label = g.lblCareerStats.find(tab);
        if (label && label->font().bold) {
            step([&] { label->Click(); });
            break;
        }
    }
    step([] { frmPrefs->hide(); });
    step([&] { g.Resize(); });
    step([] { frmPrefs->show(); });
    step([] { frmPrefs->zOrder(0); });
}

// A free throw on the court label of the slot the live entry left, for the side whose letter
// begins the entry line.
void freeThrowEntry(FrmGames& g) {
    rt::ResumeNext step;
    const std::string first = rt::left(g.txtEvents.text(), 1);
    const int slot = liveEntry().CourtSlot;
    const auto enter = [&](const forms::ControlArray<forms::Label>& labels, const std::string& side) {
        step([&] { pressCourtLabel(labels, slot, 0); });
        step([&] { g.txtEvents.setText(side + labels[slot].caption() + " Free Throw (+/-) "); });
    };
    if (first.empty()) return;
    if (first == g.lblWhoisHome[2].caption() && g.pctFouls.visible())
        enter(g.lblHome, g.lblWhoisHome[2].caption());
    else if (first == g.lblWhoisHome[3].caption() && slot > 0)
        enter(g.lblVisitor, g.lblWhoisHome[3].caption());
}

// Fits the window back to the size its control layout was recorded at, then records again.
void refitToLayoutBase(FrmGames& g) {
    rt::ResumeNext step;
    ControlLayoutTable& layout = g.controlLayout;
    const auto ratio = [](double inner, float base) {
        const double r = base > 0 ? inner / base : 0;
        return r == 0 ? 1.0 : r;
    };
    const double widthRatio = ratio(g.scaleWidth(), layout.LayoutBaseWidth);
    const double heightRatio = ratio(g.scaleHeight(), layout.LayoutBaseHeight);
    if (widthRatio == 1) return;
    step([&] {
        if (g.windowState() == forms::vbMaximized) {
            g.setWindowState(forms::vbNormal);
        } else {
            g.setWidth(rt::clng(g.width() / widthRatio));
            g.setHeight(rt::clng(g.height() / heightRatio));
        }
    });
    step([&] { ScaleFormControls(g, layout); });
    step([&] {
        const int buttonWidth = rt::cint(g.cmdLive[3].width());
        liveEntry().EntryButtonWidth =
            g.GridEvents[0].rows() < WideEventGridRows ? buttonWidth : 2 * buttonWidth;
    });
    step([&] {
        const int boxHeight = g.lblPercent[6].height();
        for (int i = 0; i < StatBoxCount; ++i)
            step([&] { g.txtAtBats[i].setHeight(boxHeight); });
        for (int i = 0; i <= 1; ++i)
            step([&] { g.txtFG[i].setHeight(boxHeight); });
    });
    step([&] { g.txtEvents.setFontSize(EntryLineFontSize); });
    step([&] { g.txtEvents.setHeight(EntryLineHeight); });
    for (int i = 0; i < ScoreBoxCount; ++i)
        step([&] { g.txtRunsGiven[i].setHeight(g.lblRunsScored.height()); });
    step([&] { g.lblCareerStats[LargeChartTab].Click(); });
    step([&] {
        layout.LayoutBaseWidth = static_cast<float>(g.scaleWidth());
        layout.LayoutBaseHeight = static_cast<float>(g.scaleHeight());
    });
    step([&] { g.txtEvents.setHeight(EntryLineHeight); });
}

}  // namespace

void FrmGames::cmdPrintCurrentGame_Click() {
    const std::string tag = cmdPrintCurrentGame.tag();
    rt::ResumeNext step;
    if (tag.find("HOME") != std::string::npos) {
        step([&] { pressCourtLabel(lblHome, rt::cint(rt::val(tag)), 0); });
        return;
    }
    if (tag.find("VISITOR") != std::string::npos) {
        step([&] { pressCourtLabel(lblVisitor, rt::cint(rt::val(tag)), 0); });
        return;
    }
    const double code = rt::val(tag);
    if (code != std::floor(code) || code < 0 || code > 200) return;
    switch (static_cast<int>(code)) {
        case 0:
        case 1: step([&] { mnuPrintGame[1].Click(); }); break;
        case 2: step([&] { mnuGameTotals[4].Click(); }); break;
        case 4: mnuPlayerCombination.Click(); break;
        case 5:
        case 101: mnuPrintSchedule.Click(); break;
        case 6: showViewAndPreferencesAgain(*this); break;
        case 7: DrawShotChart(0, ""); break;
        case 8: step([&] { cmdLive[3].setValue(true); }); break;
        case 9: step([&] { lblCareerStats[LargeChartTab].Click(); }); break;
        case 10: UpdateGameClock(0); break;
        case 11:
            if (!txtEvents.text().empty())
                step([&] {
                    int key = rt::asc(rt::right(txtEvents.text(), 1));
                    txtEvents.KeyPress(key);
                });
            break;
        case 12: FillFourFactorsGrid(1); break;
        case 13: freeThrowEntry(*this); break;
        case 33:
            cmdPrintCurrentGame.setTag("");
            step([&] { lblTeamName[0].Click(); });
            break;
        case 46: step([&] { lblUpdate[0].Click(); }); break;
        case 50:
        case 110: lstAddPlayers.DblClick(); break;
        case 51: lstOpponentAdd.DblClick(); break;
        case 52: step([&] { pressCourtLabel(lblHome, 0, forms::vbLeftButton); }); break;
        case 53: step([&] { pressCourtLabel(lblVisitor, 0, forms::vbLeftButton); }); break;
        case 64:
            if (Timer1.enabled()) step([&] { cmdClock[0].setValue(true); });
            step([&] { mnuLiveMenu[2].Click(); });
            break;
        case 66: SaveLiveGame(); break;
        case 88: GridPlayCount(); break;
        case 97: refitToLayoutBase(*this); break;
        case 98: Resize(); break;
        case 99: SaveControlLayout(*this, controlLayout); break;
        case 100:
            step([] { BuildTextBoxScore(); });
            step([&] { cmdPrint[2].setValue(true); });
            break;
        case 102:
            step([] { frmSorttype->setTag("Y"); });
            step([&] { mnuLeagueA[1].Click(); });
            break;
        case 103: PromptFollowUp(); break;
        case 104: ClearPendingEntry(0); break;
        case 105:
            step([&] { cmdReplay.setTag("Boxw"); });
            step([&] { cmdReplay.setValue(true); });
            break;
        case 111: mnuAddPlayer.Click(); break;
        case 112: step([&] { lblCareerStats[StatsTab].Click(); }); break;
        case 114: LoadStatusForm(); break;
        default: break;
    }
}
