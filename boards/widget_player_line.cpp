#include "boards/widget_player_line.h"

#include "boards/frmscorewidget2.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "platform/rt/clock.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/frmprefs.h"

namespace {

void showTimeOut(FrmScoreWidget2& w, const std::string& eventText, rt::ResumeNext& step) {
    step([&] { w.Picture2.setTag("1"); });
    step([&] { w.Picture2.setVisible(false); });
    step([&] { w.Picture1.setVisible(false); });
    step([&] { w.Picture3.setVisible(false); });
    step([&] { w.setHeight(w.Picture3.top() + w.Picture3.height() + w.pad()); });
    step([&] { w.imgAd[0].setHeight(w.Picture3.top() + w.Picture3.height()); });
    step([&] { w.imgAd[1].setHeight(w.imgAd[0].height()); });
    step([&] { w.Picture2.setTag(""); });
    step([&] { w.lblTimeOut.setCaption(eventText == "Partial Timeout" ? "30" : "60"); });
    step([&] { w.lblTimeOut.setTop(w.height() - w.lblTimeOut.height() - w.pad() - 20); });
}

void showPlayerLine(FrmScoreWidget2& w, const WidgetLineSettings& settings, rt::ResumeNext& step) {
    const IndexedTable<std::string>& player = liveEntry().LastEventPlayer;
    std::string name;
    step([&] { name = player[2].empty() ? "Player " + player[1] : player[1] + " " + player[2]; });
    step([&] { w.lblPlayerName.setCaption(name); });
    step([&] { w.lblStats[0].setCaption(rt::trim(player[4])); });
    step([&] { w.lblStats[1].setCaption(frmGames->txtFG[0].text() + "-" + frmGames->txtFG[1].text()); });
    step([&] { w.lblStats[2].setCaption(rt::trim(player[6])); });
    step([&] { w.lblStats[3].setCaption(rt::trim(player[7])); });
    step([&] { w.lblStats[4].setCaption(rt::trim(player[8])); });
    std::string line = name + "  " + w.lblStats[0].caption() + " PTS ";
    const char* names[] = {" REB", " AST", " STL"};
    for (int i = 0; i < 3; ++i) {
        const std::string& value = w.lblStats[i + 2].caption();
        if (rt::val(value) > 0) line += ",  " + value + names[i];
    }
    step([&] { w.lblStatsHead[10].setCaption(line); });
    step([&] { w.lblPlayerName2.setCaption(line); });
    step([&] { w.setHeight(w.Picture2.top() + w.Picture3.height() + w.pad()); });
    if (rt::val(settings.holdTime) > 0) {
        step([&] { w.Timer2.setTag(rt::cstr(rt::Clock::timer())); });
        step([&] { w.Timer2.setEnabled(true); });
    }
}

}  // namespace

WidgetLineSettings readWidgetLineSettings() {
    WidgetLineSettings s;
    s.stats = frmPrefs->chkLiveSettings[86].value() == forms::vbChecked;
    s.holdTime = frmPrefs->txtLiveSettings[19].text();
    return s;
}

void showWidgetPlayerLine(const std::string& source, const std::string& eventText, int points,
                          const WidgetLineSettings& settings) {
    FrmScoreWidget2& w = *frmScoreWidget2;
    rt::ResumeNext step;
    step([&] { w.Picture2.setVisible(true); });
    step([&] { w.Picture1.setVisible(true); });
    if (rt::instr(eventText, "Timeout") > 0) {
        showTimeOut(w, eventText, step);
        return;
    }
    if (!settings.stats) return;
    step([&] { w.Picture3.setVisible(true); });
    step([&] { w.Picture2.setVisible(false); });
    step([&] { w.Picture3.setTop(w.Picture2.top()); });
    step([&] { w.Picture2.setTag("1"); });
    if (!source.empty() && points >= 1 && points <= 3) {
        showPlayerLine(w, settings, step);
    } else if (eventText != "Assist" && rt::val(settings.holdTime) == 0) {
        // Back to the scorebar alone; an assist keeps up the line of the basket it follows.
        step([&] { w.setHeight(w.Picture1.top() + w.Picture1.height() + w.pad()); });
    }
    step([&] { w.Picture2.setTag(""); });
}

void ShowWidgetPlayerLine(const std::string& source, const std::string& eventText, int points) {
    showWidgetPlayerLine(source, eventText, points, readWidgetLineSettings());
}
