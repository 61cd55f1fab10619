#include "shell/prefs_live_switches.h"

#include "game/frmgames.h"
#include "game/game_state.h"
#include "game/game_window_link.h"
#include "liveout/webcast_state.h"
#include "platform/files/names.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/format.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"
#include "shell/prefs_rule_switches.h"
#include "team/frmpresub.h"

#include <string>

namespace {

constexpr int StatBoxCount = 40;
constexpr int CounterHeight = 150;
constexpr int CounterWidth = 195;
constexpr int CourtSlots = 5;
constexpr int BarSlots = 10;
constexpr int CardSlots = 10;
constexpr int GridGap = 50;
constexpr rt::Color WebcastGreen = 32768;
constexpr const char* EmptySlot = "_";
constexpr const char* UncontestedTitle = "Ucst";

constexpr const char* MouseInTabletMode =
    "Left/Right Mouse buttons will not work in Tablet Mode.  To use Left/Right Mouse buttons, turn Tablet "
    "Mode off.";
constexpr const char* DefensivePointsNotice =
    "The UnAssisted shot button will be disabled when Auto DPts is on in order to properly register shot "
    "types.\rWe hope to support this option with enhanced programming in the future.\rIf you select "
    "UnAssisted you will still get the Assist prompt which you need to click on to clear\r\rCheck for "
    "updates  by clicking on the Online Documentation button on the main screen";
constexpr const char* ChartlessAdvice =
    "We suggest you turn off Auto Complete in when using Chartless Scoring Mode unless you want to enter "
    "rebounds and assists.";

forms::CheckBox& box(int index) { return frmPrefs->chkLiveSettings[index]; }
bool checked(int index) { return box(index).value() == forms::vbChecked; }
bool notUnchecked(int index) { return box(index).value() != forms::vbUnchecked; }
void setOff(int index) { box(index).setValue(forms::vbUnchecked); }
// Questions, notices and forced uploads belong to the scorer's own clicks, not to the settings load.
bool loadingSettings() { return frmPrefs->LoadingSettings; }
bool liveScoring() { return rt::testOr(false, LiveScoringOn); }

// The live entry buttons are rebuilt under the new settings by toggling side scoring twice.
void rebuildLiveEntry() {
    rt::ResumeNext step;
    step([] { frmGames->cmdSub.setValue(true); });
    step([] { frmGames->cmdSub.setValue(true); });
    step([] { SendGameCommand(LargeChartCommand); });
}

// Tablet mode and left/right mouse exclude each other; tablet mode wins.
void mouseCheck(int index) {
    if (index != TabletModeSetting && index != LeftRightMouseSetting) return;
    if (!checked(TabletModeSetting) || !checked(LeftRightMouseSetting)) return;
    rt::ResumeNext step;
    if (!loadingSettings()) step([] { forms::msgBox(MouseInTabletMode); });
    step([] { setOff(LeftRightMouseSetting); });
}

void tabletCounters() {
    FrmGames& g = *frmGames;
    rt::ResumeNext step;
    const bool live = liveScoring();
    for (int i = 0; i < StatBoxCount; ++i) {
        step([&] { g.cmdSpinUp[i].setHeight(CounterHeight); });
        step([&] { g.cmdSpinUp[i].setWidth(CounterWidth); });
        step([&] { g.cmdSpinUp[i].setTop(g.txtAtBats[i].top()); });
        step([&] { g.cmdSpinDn[i].setHeight(CounterHeight); });
        step([&] { g.cmdSpinDn[i].setWidth(CounterWidth); });
        if (live) {
            step([&] { g.cmdSpinUp[i].setVisible(false); });
            step([&] { g.cmdSpinDn[i].setVisible(false); });
        }
    }
    for (int i : {50, 51}) {
        step([&] { g.cmdSpinUp[i].setVisible(false); });
        step([&] { g.cmdSpinDn[i].setVisible(false); });
    }
}

void tabletMode(int index) {
    mouseCheck(index);
    if (checked(TabletModeSetting)) tabletCounters();
}

void largeEvents(int) {
    rt::ResumeNext step;
    step([] { frmGames->lblLargeDisplay.setVisible(checked(LargeEventsSetting)); });
    step([] { SendGameCommand(ShowViewAgainCommand); });
}

// Photos and the rebound column exclude each other; the column's switch lays the cards out.
void playerPhotos(int) {
    rt::ResumeNext step;
    if (checked(PlayerPhotosSetting))
        step([] { frmPrefs->chkPlayerStats[ReboundsOption].setValue(forms::vbUnchecked); });
    step([] { frmPrefs->chkPlayerStats_Click(ReboundsOption); });
}

void separateTurnovers(int) {
    frmGames->lblOptions[4].setCaption(checked(SeparateTurnoversSetting) ? "TO^" : "TO");
}

void defensivePoints(int index) {
    if (checked(index) && !loadingSettings()) forms::msgBox(DefensivePointsNotice);
}

void playList(int) {
    FrmGames& g = *frmGames;
    const bool show = notUnchecked(PlayListSetting);
    rt::ResumeNext step;
    for (int i : {3, 4, 5})
        step([&] { g.cmbShotType[i].setVisible(show); });
    step([&] { g.Label5[10].setVisible(show); });
    for (int i : {2, 4})
        step([&] { g.cmdLive[i].setVisible(show); });
}

// The prompts that only make sense while Auto Complete fills events in.
void autoComplete(int) {
    const bool on = checked(AutoCompleteSetting);
    rt::ResumeNext step;
    for (int i : {22, 27, 8, 9, 21, 23, 25})
        step([&] { box(i).setEnabled(on); });
}

void redrawShotChart(int) { SendGameCommand(DrawShotChartCommand); }

// The strip heading ends with the title exactly while the column is shown.
std::string uncontestedHeading(const std::string& heading, bool on) {
    const std::string trimmed = rt::rtrim(heading);
    const bool ends = rt::right(trimmed, rt::len(UncontestedTitle)) == UncontestedTitle;
    if (on) return ends ? trimmed : heading + UncontestedTitle;
    return ends ? rt::left(trimmed, rt::len(trimmed) - rt::len(UncontestedTitle)) : heading;
}

void uncontestedShots(int) {
    FrmGames& g = *frmGames;
    if (liveScoring()) rebuildLiveEntry();
    const bool on = notUnchecked(UncontestedShotsSetting);
    rt::ResumeNext step;
    step([&] { g.txtRunsGiven[27].setVisible(on); });
    step([&] { g.txtRunsGiven[28].setVisible(on); });
    step([&] {
        const forms::TextBox& last = g.txtRunsGiven[on ? 27 : 26];
        g.GridFourFactors.setLeft(last.left() + last.width() + GridGap);
    });
    step([&] { g.Label2[0].setCaption(uncontestedHeading(g.Label2[0].caption(), on)); });
}

void largeChartTwice(int) {
    if (!liveScoring()) return;
    rt::ResumeNext step;
    step([] { SendGameCommand(LargeChartCommand); });
    step([] { SendGameCommand(LargeChartCommand); });
}

// A slot's own photo file first; an occupied slot without one shows the silhouette.
void showCourtPhoto(forms::Image& photo, const forms::Label& slot) {
    if (!photo.tag().empty()) {
        if (!files::exists(photo.tag())) rt::raise(rt::ErrFileNotFound);
        photo.setPicture(photo.tag());
    } else if (checked(SilhouetteSetting) && slot.caption() != EmptySlot) {
        photo.setPicture(frmPrefs->PhotoHome.picture());
    } else {
        photo.setPicture("");
    }
}

void courtPhotos(int) {
    FrmGames& g = *frmGames;
    rt::ResumeNext step;
    for (int k = 1; k <= CourtSlots; ++k) {
        step([&] { showCourtPhoto(g.PhotoVisitor[k], g.lblVisitor[k]); });
        step([&] { showCourtPhoto(g.PhotoHome[k], g.lblHome[k]); });
    }
}

// The Tag holds "made-total"; the percentage form keeps it in the tooltip.
void showRebounds(forms::Label& label, bool percent) {
    const std::string figures = label.tag();
    if (!percent) {
        label.setCaption(figures);
        label.setToolTipText("");
        return;
    }
    const int dash = rt::instr(figures, "-");
    const std::string made = dash > 0 ? rt::left(figures, dash - 1) : "";
    const std::string total = dash > 0 ? rt::mid(figures, dash + 1) : "";
    const double of = rt::val(total);
    label.setCaption(of > 0 ? rt::format(rt::val(made) / of, "##0%") : "0");
    label.setToolTipText(figures);
}

void reboundPercent(int) {
    rt::ResumeNext step;
    if (checked(ReboundPercentSetting)) step([] { setOff(PlayerPhotosSetting); });
    const bool percent = checked(ReboundPercentSetting);
    FrmGames& g = *frmGames;
    for (int k = 0; k < CardSlots; ++k) {
        step([&] { showRebounds(g.lblPts[10 + k], percent); });
        step([&] { showRebounds(g.lblPts[20 + k], percent); });
    }
}

void pointGuards(int) {
    FrmGames& g = *frmGames;
    const bool show = checked(PointGuardsSetting);
    rt::ResumeNext step;
    for (int i : {0, 1}) {
        step([&] { g.lblPGNo[i].setVisible(show); });
        step([&] { g.imgPointGuard[i].setVisible(show); });
    }
}

void webcastSwitch(int) {
    FrmPrefs& p = *frmPrefs;
    FrmGames& g = *frmGames;
    rt::ResumeNext step;
    if (!checked(WebcastSetting)) {
        step([] { setOff(GameFactorsGridSetting); });
        step([&] { p.Label12.setVisible(false); });
        step([&] { p.txtLiveSettings[24].setVisible(false); });
        step([&] { g.shpXML.setVisible(false); });
        return;
    }
    step([&] { p.Label12.setVisible(true); });
    step([&] { p.txtLiveSettings[24].setVisible(true); });
    if (!loadingSettings())
        step([&] {
            const std::string target = rt::lcase(p.cmbPartners.text());
            if (target != "statbroadcast" && target != "statbroadcast live") return;
            g.cmdPrint[0].setTag("StatBroadcast");
            g.cmdPrint[0].setValue(true);
        });
    step([&] { g.shpXML.setVisible(true); });
    if (!loadingSettings()) liveEntry().EventsSinceUpload = -1;
    step([&] { g.shpXML.setFillColor(WebcastGreen); });
}

bool checkInBarOpen() { return frmGames->cmdSub.tag() == "presub"; }

void checkInBar(int) {
    if (checked(CheckInBarSetting))
        frmPreSub->show();
    else if (checkInBarOpen())
        frmPreSub.unload();
}

void boldFont(int) {
    if (!checkInBarOpen()) return;
    const bool bold = checked(BoldFontSetting);
    FrmPreSub& bar = *frmPreSub;
    rt::ResumeNext step;
    for (int i = 1; i <= BarSlots; ++i) {
        step([&] { bar.lblCustom[i].setFontBold(bold); });
        step([&] { bar.lblVisitor[i].setFontBold(bold); });
    }
}

void benchPlayers(int) {
    rt::ResumeNext step;
    step([] { frmPreSub->cmdClose[4].setValue(true); });
    step([] { frmPreSub->cmdClose[5].setValue(true); });
}

// The two X and O sizes exclude each other; the chart is redrawn before the other goes off.
void xoSize(int index) {
    rt::ResumeNext step;
    step([] { SendGameCommandAndClear(DrawShotChartCommand); });
    if (checked(index))
        step([&] { setOff(index == ExtraLargeXOSetting ? LargeXOSetting : ExtraLargeXOSetting); });
}

void popUpNewGames(int) { frmGames->mnuFirstGame[7].setChecked(notUnchecked(PopUpNewGamesSetting)); }

void playByPlay(int) {
    if (checked(PlayByPlaySetting)) {
        box(SubEventsSetting).setEnabled(true);
        return;
    }
    rt::ResumeNext step;
    step([] { box(SubEventsSetting).setEnabled(false); });
    webcast().PlaysPosted = 0;
}

// One plays file or two: the next webcast starts the plays list over.
void twoFiles(int) {
    if (!checked(TwoFilesSetting)) webcast().PlaysPosted = 0;
}

void chartless(int) {
    if (!liveScoring()) return;
    rt::ResumeNext step;
    const bool modeBeingSet = !frmPrefs->cmbScoringModes.tag().empty();
    if (checked(ChartlessSetting) && checked(AutoCompleteSetting) && !modeBeingSet && !loadingSettings())
        step([] { forms::msgBox(ChartlessAdvice); });
    rebuildLiveEntry();
}

void noMiss(int) {
    FrmGames& g = *frmGames;
    const bool show = notUnchecked(NoMissSetting);
    rt::ResumeNext step;
    for (int i : {1, 8, 4})
        step([&] { g.lblMadeMissed[i].setVisible(show); });
}

void pointsPerPossession(int) { RefreshPlayCountGrid(); }

using Switch = void (*)(int index);

struct SwitchRow {
    int index;
    Switch work;
};

// Indexes without a row have no immediate effect.
constexpr SwitchRow Switches[] = {
    {TabletModeSetting, tabletMode},
    {LeftRightMouseSetting, mouseCheck},
    {LargeEventsSetting, largeEvents},
    {PlayerPhotosSetting, playerPhotos},
    {SeparateTurnoversSetting, separateTurnovers},
    {DefensivePointsHomeSetting, defensivePoints},
    {DefensivePointsOpponentSetting, defensivePoints},
    {PlayListSetting, playList},
    {AutoCompleteSetting, autoComplete},
    {CollegeLineSetting, redrawShotChart},
    {UncontestedShotsSetting, uncontestedShots},
    {MaximumShotChartSetting, largeChartTwice},
    {BottomButtonsSetting, largeChartTwice},
    {SilhouetteSetting, courtPhotos},
    {ReboundPercentSetting, reboundPercent},
    {PointGuardsSetting, pointGuards},
    {WebcastSetting, webcastSwitch},
    {CheckInBarSetting, checkInBar},
    {BoldFontSetting, boldFont},
    {BenchPlayersSetting, benchPlayers},
    {ExtraLargeXOSetting, xoSize},
    {LargeXOSetting, xoSize},
    {PopUpNewGamesSetting, popUpNewGames},
    {FourPointSetting, RuleSwitch},
    {FreeThrowPointsSetting, RuleSwitch},
    {TwoAndOneSetting, RuleSwitch},
    {PlayByPlaySetting, playByPlay},
    {TwoFilesSetting, twoFiles},
    {ChartlessSetting, chartless},
    {NoMissSetting, noMiss},
    {PointsPerPossessionSetting, pointsPerPossession},
    {QuarterFoulsSetting, [](int) { QuarterFoulsQuestion(); }},
};

// What some switches send once their own work is done.
void trailingStep(int index) {
    if (index == LargeEventsSetting || index == CollegeLineSetting)
        SendGameCommand(LivePrefsCommand);
    else if (index == NetRatingSetting)
        SendGameCommand(UpdateTotalsCommand);
}

}  // namespace

void ApplyLiveSetting(int index) {
    // A hidden box keeps its new value without effect, except the two that always apply.
    if (index != PlayListSetting && index != UncontestedShotsSetting &&
        rt::testOr(true, [&] { return !box(index).visible(); }))
        return;
    rt::ResumeNext step;
    for (const SwitchRow& row : Switches)
        if (row.index == index) step([&] { row.work(index); });
    step([&] { trailingStep(index); });
}

void RefreshPlayCountGrid() {
    FrmGames& g = *frmGames;
    const std::string heading = g.lblPlays[1].caption();
    if (!g.pctStats[8].visible() || heading == "Players" || heading == "Metrics") return;
    SendGameCommandAndClear(PlayCountGridCommand);
}
