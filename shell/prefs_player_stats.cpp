// The in-game player stat boxes and the panel options beside them: estimated possessions, sound,
// tablet mode and the number of players on court. Every step goes on after a failing one.
#include "game/frmgames.h"
#include "game/game_window_link.h"
#include "game/player_cards.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "shell/frmprefs.h"
#include "shell/prefs_live_switches.h"

#include <cmath>
#include <vector>

namespace {

constexpr int CardSlots = 10;  // 0-4 home, 5-9 visitor
constexpr int TeamSlots = 5;
constexpr int CardRebuilds = 3;
constexpr int StatColumns = 6;

constexpr const char* NoSubModeAdvice =
    "Using No Sub Mode:\r\rYou must select the player's name in the lineup first, then select the "
    "made/missed event or Ast, Reb, etc.\r\rAuto Complete has been turned off as this feature will not "
    "work in this scoring mode so to enter assists and rebounds you must select the player first then "
    "press the Ast or OR/DR buttons.\r\rFor Razururev you should set the number of events to 0 since there "
    "will be no automatic assist or rebound prompt.";

// A card label of slot s is element s + offset of its array.
struct CardLabel {
    forms::ControlArray<forms::Label> GamesCourtControls::*array;
    int offset;
};

// The figures and headings each stat box shows on every card.
const std::vector<CardLabel>& columnLabels(int column) {
    using G = GamesCourtControls;
    static const std::vector<CardLabel> labels[StatColumns] = {
        {{&G::lblDPts, 0}},
        {{&G::lblPts, 0}, {&G::lblPicPts, 0}},
        {{&G::lblPicHead, 1}, {&G::lblFoul, 0}},
        {{&G::lblPicplus, 1}, {&G::lblCombo, 0}},
        {{&G::lblPicrun, 1}, {&G::lblRun, 0}},
        {{&G::lblPicPts, 10}, {&G::lblPts, 10}, {&G::lblPts, 20}},
    };
    return labels[column];
}

bool columnOn(int column) { return frmPrefs->chkPlayerStats[column].value() == forms::vbChecked; }

void showColumn(FrmGames& g, int column, int slot, bool show, rt::ResumeNext& step) {
    for (const CardLabel& label : columnLabels(column))
        step([&] { (g.*label.array)[slot + label.offset].setVisible(show); });
}

void hideSlot(FrmGames& g, int slot, rt::ResumeNext& step) {
    for (int column = 0; column < StatColumns; ++column)
        showColumn(g, column, slot, false, step);
    step([&] {
        forms::Image& photo = slot < TeamSlots ? g.PhotoHome[slot + 1] : g.PhotoVisitor[slot - TeamSlots + 1];
        photo.setVisible(false);
    });
    step([&] { g.lblName[slot + 1].setVisible(false); });
}

// The slots beyond the number of players stay empty; a number that is not a whole 0 to 4 hides
// nothing, and a text that is not a number counts as 0.
void hideSlotsBeyondPlayers(FrmGames& g, rt::ResumeNext& step) {
    const double players = rt::val(frmPrefs->cmbPlayers.text());
    if (players < 0 || players >= TeamSlots || players != std::floor(players)) return;
    const int n = static_cast<int>(players);
    for (int slot = n; slot < TeamSlots; ++slot) {
        hideSlot(g, slot, step);
        hideSlot(g, slot + TeamSlots, step);
    }
}

}  // namespace

void FrmPrefs::chkPlayerStats_Click(int index) {
    FrmGames& g = *frmGames;
    rt::ResumeNext step;
    if (index == ReboundsOption && columnOn(ReboundsOption))
        step([&] { chkLiveSettings[PlayerPhotosSetting].setValue(forms::vbUnchecked); });
    for (int slot = 0; slot < CardSlots; ++slot)
        for (int column = PointsGivenUpOption; column <= RunOption; ++column)
            showColumn(g, column, slot, columnOn(column), step);
    const bool rebounds = columnOn(ReboundsOption);
    for (int slot = 0; slot < CardSlots; ++slot)
        showColumn(g, ReboundsOption, slot, rebounds, step);
    const bool photos = chkLiveSettings[PlayerPhotosSetting].value() == forms::vbChecked && !rebounds;
    for (int k = 1; k <= TeamSlots; ++k) {
        step([&] { g.PhotoHome[k].setVisible(photos); });
        step([&] { g.PhotoVisitor[k].setVisible(photos); });
        step([&] { g.lblName[k].setVisible(true); });
        step([&] { g.lblName[k + TeamSlots].setVisible(true); });
    }
    hideSlotsBeyondPlayers(g, step);
    if (index == PointsGivenUpOption) return;
    for (int run = 0; run < CardRebuilds; ++run)
        step([] { ShowPlayerCards(); });
}

void FrmPrefs::chkPossessions_Click() {
    rt::ResumeNext step;
    step([] { SendGameCommand(FourFactorsCommand); });
    step([] { RefreshPlayCountGrid(); });
}

void FrmPrefs::chkSound_Click() { frmGames->mnuGameMode[2].setChecked(chkSound.value() == forms::vbChecked); }

void FrmPrefs::chkTablet_Click() { chkLiveSettings[TabletModeSetting].setValue(chkTablet.value()); }

void FrmPrefs::cmbPlayers_Change() { cmdPlayers.setValue(true); }

// No Sub Mode has no automatic assist or rebound prompts, so Auto Complete goes off with it.
void FrmPrefs::cmbPlayers_Click() {
    rt::ResumeNext step;
    step([&] { cmdPlayers.setValue(true); });
    const bool noSubMode = cmbPlayers.text() == "0";
    if (noSubMode && !LoadingSettings)
        step([] { forms::msgBox(NoSubModeAdvice, forms::vbInformation, "No Sub Mode"); });
    step([&] {
        chkLiveSettings[AutoCompleteSetting].setValue(noSubMode ? forms::vbUnchecked : forms::vbChecked);
    });
    step([&] { txtLiveSettings[24].setText(noSubMode ? "0" : "1"); });
}
