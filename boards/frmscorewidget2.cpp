#include "boards/frmscorewidget2.h"

#include "platform/rt/clock.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/program_state.h"
#include "shell/frmprefs.h"

#include <array>

ScoreboardsState& scoreboards() { return rt::programState<ScoreboardsState>(); }

FrmScoreWidget2::FrmScoreWidget2() : Form(Name) {
    setCaption("Score");
    setBorderStyle(0);
    move(0, 0, 6000, 1680);
    Picture1.move(0, 0, 6000, 600);
    Picture2.move(0, 600, 6000, 720);
    lblPlayerName.move(60, 0, 5880, 300);
    lblPlayerName.setContainer(&Picture2);
    const std::array<const char*, 5> heads = {"PTS", "FG", "REB", "AST", "STL"};
    for (int i = 0; i < 5; ++i) {
        forms::Label& head = lblStatsHead.create(i);
        head.setCaption(heads[static_cast<std::size_t>(i)]);
        head.move(60 + 1180 * i, 300, 1120, 180);
        head.setContainer(&Picture2);
        forms::Label& value = lblStats.create(i);
        value.move(60 + 1180 * i, 480, 1120, 240);
        value.setContainer(&Picture2);
    }
    Picture3.move(0, 600, 6000, 360);
    Picture3.setVisible(false);
    forms::Label& line = lblStatsHead.create(10);
    line.move(60, 30, 5880, 300);
    line.setContainer(&Picture3);
    lblPlayerName2.move(60, 30, 5880, 300);
    lblPlayerName2.setVisible(false);
    lblPlayerName2.setContainer(&Picture3);
    lblTimeOut.move(4800, 1080, 1140, 480);
    lblTimeOut.setAlignment(2);
    for (int i = 0; i < 2; ++i)
        imgAd.create(i).move(3000 * i, 600, 3000, 960);
    Shape1.create(0).move(0, 0, 6000, 600);
    Timer2.setInterval(100);
    Timer2.setEnabled(false);
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(Unload);
    FORMS_ON(Timer2, Timer);
}

void FrmScoreWidget2::Form_Load() { scoreboards().ScoreWidgetOpen = 1; }

void FrmScoreWidget2::Form_Unload(int& /*cancel*/) { scoreboards().ScoreWidgetOpen = 0; }

int FrmScoreWidget2::pad() const { return static_cast<int>(rt::val(Picture1.tag())); }

// The hold timer: once the hold time has passed since the line went up, back to the scorebar.
void FrmScoreWidget2::Timer2_Timer() {
    rt::ResumeNext step;
    const double hold = rt::val(frmPrefs->txtLiveSettings[19].text());
    if (rt::Clock::timer() - rt::val(Timer2.tag()) <= hold) return;
    step([&] { setHeight(Picture1.top() + Picture1.height() + pad()); });
    Timer2.setEnabled(false);
}
