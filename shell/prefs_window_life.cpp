// The preferences window's life: creation, activation, resizing, losing the focus, tab changes
// and unloading, and the spinner that steps the focused settings box.
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/rt/color.h"
#include "platform/rt/dates.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "shell/frmprefs.h"
#include "shell/helpers.h"
#include "shell/number_pad_target.h"
#include "team/frmteamsopen.h"

#include <string>

namespace {

constexpr int SoundMenu = 2;
constexpr int StreamStartBox = 15;
constexpr int ClipDelayBox = 14;
constexpr int HomeScoreBox = 31;
constexpr int VisitorScoreBox = 32;
constexpr int EdgeMargin = 100;
constexpr int GuideLinks = 6;
constexpr rt::Color ReminderYellow = rt::rgb(255, 255, 192);

// The open team's name, abbreviation and players, for the line-up editor. The team window is read
// only while it is loaded: without a team open there is nothing to show.
void showOpenTeam(FrmPrefs& f) {
    FrmTeamsOpen* teamWindow = frmTeamsOpen.loaded();
    rt::ResumeNext step;
    step([&] {
        if (teamWindow == nullptr) rt::raise(rt::ErrObjectVariable);
        f.txtTeamName[1].setText(teamWindow->txtTeam.text());
    });
    step([&] { f.lstAddTeam[1].clear(); });
    step([&] {
        if (teamWindow == nullptr) rt::raise(rt::ErrObjectVariable);
        f.txtTeamName[3].setText(teamWindow->txtAbbrev.text());
    });
    step([&] {
        const TeamState& t = team();
        const bool withNumbers = frmGames->mnuShowNumber.checked();
        for (int16_t k = 3; k <= t.PlayerCount; ++k) {
            std::string number;
            std::string shown = t.PlayerNames[k];
            if (withNumbers) PlayerDisplayName(k, number, shown);
            f.lstAddTeam[1].addItem(shown);
        }
    });
}

// Quarter hours of the stream start time, carried into the hour and round the clock.
void stepStartTime(forms::TextBox& box, int direction) {
    if (box.text().empty()) box.setText("6:15 pm");
    if (direction != 1 && direction != -1) return;
    int hour = 0;
    int minute = 0;
    rt::ResumeNext()([&] {
        const rt::DateTime time = rt::parseTime(box.text());
        hour = time.hour();
        minute = time.minute();
    });
    minute += 15 * direction;
    if (minute >= 60) {
        minute -= 60;
        ++hour;
    } else if (minute < 0) {
        minute += 60;
        --hour;
    }
    hour = (hour + 24) % 24;
    box.setText(rt::formatDate(rt::timeSerial(hour, minute, 0), "h:mm AM/PM"));
}

void stepNumber(forms::TextBox& box, int direction) {
    if (direction == 0) return;
    box.setText(rt::cstr(rt::val(box.text()) + (direction > 0 ? 1 : -1)));
}

}  // namespace

void FrmPrefs::Form_Load() {
    showOpenTeam(*this);
    LoadPrefsFile();
}

void FrmPrefs::Form_Activate() {
    rt::ResumeNext step;
    step([&] {
        if (!Picture1.visible()) return;
        setNumberPadTarget(txtNumber[0]);
        pctKeyboard_Click();
    });
    step([&] {
        chkSound.setValue(frmGames->mnuGameMode[SoundMenu].checked() ? forms::vbChecked : forms::vbUnchecked);
    });
}

void FrmPrefs::Form_Resize() {
    rt::ResumeNext step;
    step([&] {
        const int helpWidth = width() - EdgeMargin;
        if (helpWidth >= 0) txtHelp.setWidth(helpWidth);
    });
    step([&] { chkTablet.setLeft(width() - chkTablet.width() - EdgeMargin); });
}

void FrmPrefs::Form_LostFocus() { hide(); }

void FrmPrefs::Form_Unload(int& /*cancel*/) { SavePrefsFile(); }

void FrmPrefs::SSTab1_Click(int /*previousTab*/) {
    VScroll1.setVisible(false);
    VScroll1.setTag("");
}

void FrmPrefs::SSTab1_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    rt::ResumeNext step;
    for (int i = 0; i < GuideLinks; ++i)
        step([&] { lblControlPanel[i].setFontUnderline(false); });
}

void FrmPrefs::VScroll1_Change() {
    const int direction = VScroll1.value();
    rt::ResumeNext step;
    int target = 0;
    step([&] { target = rt::cint(rt::val(VScroll1.tag())); });
    if (target == StreamStartBox) {
        step([&] { stepStartTime(txtLiveSettings[StreamStartBox], direction); });
    } else if (target == ClipDelayBox) {
        // A negative delay is a real setting: it stays.
        step([&] { stepNumber(txtLiveSettings[ClipDelayBox], direction); });
    } else {
        step([&] { stepNumber(txtLiveSettings[target], direction); });
        step([&] {
            if (rt::val(txtLiveSettings[target].text()) < 0) txtLiveSettings[target].setText("0");
        });
        // The typed scores take effect only with "Set Scores": the colour reminds the scorer.
        step([&] {
            if (target == HomeScoreBox || target == VisitorScoreBox) cmdScores.setBackColor(ReminderYellow);
        });
    }
    // Back at rest; this runs the event once more, which changes no value.
    step([&] { VScroll1.setValue(0); });
}
