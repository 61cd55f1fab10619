#include "shell/prefs_game_reset.h"

#include "core/team_state.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "reports/frmcombinations.h"
#include "shell/frmprefs.h"
#include "team/frmteamsopen.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int CourtSlots = 10;  // 0 to 4 own team, 5 to 9 opponent
constexpr int Positions = 5;    // court positions 1 to 5 of each team
constexpr int ReboundRow = 10;  // lblPts k + 10 and k + 20 hold a slot's rebounds
constexpr int SilhouetteSetting = 33;
constexpr int MinutesSetting = 1;
constexpr int FullTimeoutsSetting = 2;
constexpr int PartialTimeoutsSetting = 3;
constexpr int FirstGameFigure = 3;  // txtRunsGiven 3..28: period scores and game figures
constexpr int LastGameFigure = 28;

const char* const CompleteNote =
    "Complete!\r\rNote: To delete existing player stats remove all the players from the game \r"
    "by right clicking in the player list and selecting REMOVE ALL PLAYERS.";
const char* const IntersquadNote =
    "Complete!\r\rNote: For intersquad scrimmages player stats from previous scrimmages will not be "
    "removed unless you delete all players from the game.";

using Labels = forms::ControlArray<forms::Label>;

void setCaption(rt::ResumeNext& step, Labels& labels, int index, const std::string& text) {
    step([&] { labels[index].setCaption(text); });
}

void setTag(rt::ResumeNext& step, Labels& labels, int index, const std::string& text) {
    step([&] { labels[index].setTag(text); });
}

// A period's length as the clock shows it ("7:30"), from the team's minutes per game and its
// periods per game; no periods raises 11, as the division would.
std::string periodClockText(const std::string& minutesPerGame, const std::string& periodsPerGame) {
    const double periods = rt::val(periodsPerGame);
    if (periods == 0) rt::raise(rt::ErrDivisionByZero);
    const std::int32_t seconds = rt::clng(rt::val(minutesPerGame) / periods * 60);
    const std::int32_t whole = std::abs(seconds);
    const std::string secs = std::to_string(whole % 60);
    return (seconds < 0 ? "-" : "") + std::to_string(whole / 60) + ":" + (secs.size() < 2 ? "0" : "") + secs;
}

void clearCourtSlots(rt::ResumeNext& step, FrmGames& g) {
    for (int k = 0; k < CourtSlots; ++k) {
        setCaption(step, g.lblCombo, k, "0");
        setCaption(step, g.lblFoul, k, "0");
        setCaption(step, g.lblRun, k, "0");
        setTag(step, g.lblRun, k, "0");
        setCaption(step, g.lblPts, k, "0");
        setCaption(step, g.lblPts, k + ReboundRow, "0-0");
        setCaption(step, g.lblPts, k + 2 * ReboundRow, "0-0");
        setCaption(step, g.lblDPts, k, "0");
        setCaption(step, g.lblName, k + 1, "");
        setTag(step, g.lblName, k + 1, "'");
    }
}

// Empty positions show the preferences window's silhouette (the same for both teams) or nothing.
void clearPositions(rt::ResumeNext& step, FrmPrefs& prefs, FrmGames& g) {
    for (int p = 1; p <= Positions; ++p) {
        setCaption(step, g.lblHome, p, "_");
        setTag(step, g.lblHome, p, "");
        step([&] { g.PhotoHome[p].setTag(""); });
        step([&] {
            const bool silhouette = prefs.chkLiveSettings[SilhouetteSetting].value() == forms::vbChecked;
            const std::string picture = silhouette ? prefs.PhotoHome.picture() : std::string();
            g.PhotoHome[p].setPicture(picture);
            g.PhotoVisitor[p].setPicture(picture);
        });
        setCaption(step, g.lblVisitor, p, "_");
        setTag(step, g.lblVisitor, p, "");
        step([&] { g.PhotoVisitor[p].setTag(""); });
    }
}

void resetScoreboard(rt::ResumeNext& step, FrmPrefs& prefs, FrmGames& g) {
    setCaption(step, g.lblScoreboard, 0, "0");
    setCaption(step, g.lblScoreboard, 1, "0");
    // The score the players' stats give.
    step([&] { g.lblScoreboard[0].setCaption(rt::trim(g.lblRunsScored.caption())); });
    step([&] { g.lblScoreboard[1].setCaption(rt::trim(g.txtRunsGiven[0].text())); });
    for (int i = FirstGameFigure; i <= LastGameFigure; ++i)
        step([&] { g.txtRunsGiven[i].setText(""); });
    setCaption(step, g.lblScoreboard, 2, "0");
    setCaption(step, g.lblScoreboard, 3, "0");
    setCaption(step, g.lblBonusText, 0, "");
    setCaption(step, g.lblBonusText, 1, "");
    setCaption(step, g.Label14, 0, "0");
    setCaption(step, g.Label14, 1, "0");
    // The timeout totals (Label14 2 and 3) stay as they are.
    step([&] { g.Label14[5].setCaption(prefs.txtLiveSettings[FullTimeoutsSetting].text()); });
    step([&] { g.Label14[7].setCaption(prefs.txtLiveSettings[FullTimeoutsSetting].text()); });
    step([&] { g.Label14[6].setCaption(prefs.txtLiveSettings[PartialTimeoutsSetting].text()); });
    step([&] { g.Label14[8].setCaption(prefs.txtLiveSettings[PartialTimeoutsSetting].text()); });
    setCaption(step, g.lblPGNo, 0, "#");
    setCaption(step, g.lblPGNo, 1, "#");
}

// The clock goes back to the length of a period, written so that the clock can read it back.
void resetClock(rt::ResumeNext& step, FrmPrefs& prefs, FrmGames& g) {
    step([&] {
        const std::string minutes = prefs.txtLiveSettings[MinutesSetting].text();
        if (rt::val(minutes) > 0)
            g.lblTime.setCaption(minutes);
        else
            g.lblTime.setCaption(
                periodClockText(frmTeamsOpen->txtInnings.text(), frmTeamsOpen->txtPeriods.text()));
    });
    step([&] {
        if (rt::instr(g.lblTime.caption(), ":") == 0) g.lblTime.setCaption(g.lblTime.caption() + ":00");
    });
}

// Every slot's playing time counts from the first period at the reset clock.
void restartPlayingTime(rt::ResumeNext& step, FrmGames& g) {
    setCaption(step, g.Label14, 4, "1");
    for (int k = 0; k < CourtSlots; ++k) {
        step([&] { g.Label8[k].setCaption(g.Label14[4].caption()); });
        step([&] { g.Label8[k].setTag(g.lblTime.caption()); });
        setCaption(step, g.lblRun, k, "0");
        setTag(step, g.lblRun, k, "0");
    }
}

void clearLogs(rt::ResumeNext& step, FrmGames& g) {
    step([&] { cutToHeadingRow(g.GridEvents[0]); });
    step([] { cutToHeadingRow(frmCombinations->StatGrid); });
    step([] { cutToHeadingRow(frmCombinations->StatGridOpponent); });
    step([&] { g.lstEvents.clear(); });
}

}  // namespace

void cutToHeadingRow(forms::Grid& grid) {
    if (grid.fixedRows() > 0) grid.setFixedRows(0);
    grid.setRows(1);
}

void resetGameInProgress(FrmPrefs& prefs) {
    rt::ResumeNext step;
    step([] {
        StatCountersState& counters = statCounters();
        counters.GameStatBoxes.redim(3, 45);
        for (int box = 0; box <= 45; ++box)
            counters.GameStatBoxes(1, box) = counters.GameStatBoxes(2, box) = 0;
    });
    FrmGames& g = *frmGames;
    step([&] { cutToHeadingRow(g.GridFourFactors); });
    clearCourtSlots(step, g);
    clearPositions(step, prefs, g);
    resetScoreboard(step, prefs, g);
    resetClock(step, prefs, g);
    restartPlayingTime(step, g);
    clearLogs(step, g);
    // An intersquad scrimmage (the team plays itself) starts at 0 to 0 whatever the stats say.
    const TeamState& t = team();
    if (t.OppTeamBase == t.TeamBase) {
        setCaption(step, g.lblScoreboard, 0, "0");
        setCaption(step, g.lblScoreboard, 1, "0");
        step([&] { g.lblRunsScored.setCaption("0"); });
        step([&] { g.txtRunsGiven[0].setText("0"); });
        step([] { forms::msgBox(IntersquadNote); });
    } else {
        step([] { forms::msgBox(CompleteNote); });
    }
}
