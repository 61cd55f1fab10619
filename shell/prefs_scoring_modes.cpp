// The scoring modes: presets of live setting switches and player stat boxes, from the score alone
// up to expert charting with photos. The switches themselves keep the mode; every assignment runs
// its box's own click at once, so the order of the rows is part of the behaviour.
#include "game/game_window_link.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"
#include "shell/prefs_live_switches.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ModePairs = 5;

// The list's entries; two neighbours form a pair that differs only in the photos.
constexpr std::array<const char*, 2 * ModePairs> ScoringModes = {
    "1. Scores Only (No Shot Charting)",
    "2. Scores and Photos",
    "3. Scores and Stats",
    "4. Scores, Stats and Photos",
    "5. Shot Charting and Stats",
    "6. Shot Charting, Stats and Photos",
    "7. Advanced Scoring",
    "8. Advanced Scoring and Photos",
    "9. Expert",
    "10. Expert with Photos",
};

constexpr const char* MaximizedAdvice =
    "You must set your scoring mode prior to maximizing or scaling your live scoring screen.\r\rExit the "
    "game form and restart for best performance.";

// Keep leaves the setting alone; for the rows that are not one box, On means the row applies.
enum Set : char { Off, On, Keep };

enum class Target {
    Live,                // chkLiveSettings(index)
    Column,              // chkPlayerStats(index)
    NoPhotosNoRebounds,  // photos off, then the rebound column off
    PhotoRule,           // photos or the rebound column, by the mode's name
    NoMissShown,         // "No Miss" made visible
};

struct ModeRow {
    Target target;
    int index;
    std::array<Set, ModePairs> byPair;
};

const std::vector<ModeRow>& modeTable() {
    static const std::vector<ModeRow> rows = {
        {Target::Live, ChartlessSetting, {On, On, Off, Off, Off}},
        {Target::Live, BottomButtonsSetting, {Off, On, Off, Off, Off}},
        {Target::NoPhotosNoRebounds, 0, {On, Keep, Keep, Keep, Keep}},
        {Target::Live, LargeXOSetting, {Off, Off, Off, Off, Off}},
        {Target::Live, ExtraLargeXOSetting, {Off, Off, On, On, On}},
        {Target::Live, CollegeLineSetting, {Off, Off, Off, On, On}},
        {Target::Live, AutoCompleteSetting, {Off, On, On, On, On}},
        {Target::Column, PointsGivenUpOption, {Off, Off, Off, Off, On}},
        {Target::Column, PlusMinusOption, {Off, Off, Off, On, On}},
        {Target::Column, RunOption, {Off, Off, Off, On, On}},
        {Target::Live, PointGuardsSetting, {Keep, Keep, Keep, Keep, Off}},
        {Target::Live, UncontestedShotsSetting, {Off, Off, Off, Off, On}},
        {Target::Live, SeparateTurnoversSetting, {Off, Off, Off, On, On}},
        {Target::PhotoRule, 0, {On, On, On, On, On}},
        {Target::Live, PlayListSetting, {Keep, Keep, Keep, Keep, On}},
        {Target::Live, OutputShotsSetting, {Off, Off, On, On, On}},
        {Target::NoMissShown, NoMissSetting, {On, On, Keep, Keep, Keep}},
    };
    return rows;
}

// The first pair sets the turnover types before the uncontested shots.
std::vector<const ModeRow*> rowsInOrder(int pair) {
    std::vector<const ModeRow*> rows;
    for (const ModeRow& row : modeTable())
        rows.push_back(&row);
    if (pair == 0)
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            if (rows[i]->index == UncontestedShotsSetting && rows[i]->target == Target::Live) {
                std::swap(rows[i], rows[i + 1]);
                break;
            }
    return rows;
}

void setLive(int index, bool on) {
    frmPrefs->chkLiveSettings[index].setValue(on ? forms::vbChecked : forms::vbUnchecked);
}
void setColumn(int index, bool on) {
    frmPrefs->chkPlayerStats[index].setValue(on ? forms::vbChecked : forms::vbUnchecked);
}

void applyRow(const ModeRow& row, int mode, const std::string& name, rt::ResumeNext& step) {
    const Set set = row.byPair[(mode - 1) / 2];
    if (set == Keep) return;
    switch (row.target) {
        case Target::Live: step([&] { setLive(row.index, set == On); }); break;
        case Target::Column: step([&] { setColumn(row.index, set == On); }); break;
        case Target::NoPhotosNoRebounds:
            step([] { setLive(PlayerPhotosSetting, false); });
            step([] { setColumn(ReboundsOption, false); });
            break;
        case Target::PhotoRule: {
            const bool photos = rt::instr(name, "Photos") > 0;
            step([&] { setLive(PlayerPhotosSetting, photos); });
            step([&] { setColumn(ReboundsOption, !photos && mode != 1); });
            break;
        }
        case Target::NoMissShown: step([&] { frmPrefs->chkLiveSettings[row.index].setVisible(true); }); break;
    }
}

// 1 to 10 by the exact text of the entry; 0 for any other text.
int modeNumber(const std::string& name) {
    for (std::size_t i = 0; i < ScoringModes.size(); ++i)
        if (name == ScoringModes[i]) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

void FrmPrefs::cmbScoringModes_Click() {
    rt::ResumeNext step;
    if (rt::testOr(false, [&] { return chkLiveSettings[ChartlessSetting].tag() == "Off"; }))
        step([] { forms::msgBox(MaximizedAdvice, forms::vbCritical, "Set Scoring Mode"); });
    // Every mode starts from the same base; "Click Player Points Selects Player" always ends on.
    step([] { setColumn(PointsScoredOption, true); });
    step([] { setColumn(PersonalFoulsOption, true); });
    for (int index :
         {PlayerPointsSelectSetting, MaximumShotChartSetting, PlayListSetting, PointGuardsSetting})
        step([&] { setLive(index, false); });
    step([] { setLive(PlayerPointsSelectSetting, true); });
    // The chartless switch gives no Auto Complete advice while the Tag says a mode is being set.
    step([&] { cmbScoringModes.setTag("y"); });
    const std::string name = cmbScoringModes.text();
    if (const int mode = modeNumber(name))
        for (const ModeRow* row : rowsInOrder((mode - 1) / 2))
            applyRow(*row, mode, name, step);
    if (cmbPlayers.text() == "0") step([] { setLive(AutoCompleteSetting, false); });
    if (rt::testOr(false, LiveScoringOn)) {
        step([] { SendGameCommand(LargeChartCommand); });
        step([] { SendGameCommand(LargeChartCommand); });
    }
    step([&] { cmbScoringModes.setTag(""); });
}
