#include "boards/frmshotclockcontrols.h"

namespace {
constexpr int Margin = 60;
constexpr int StartStopWidth = 1020;
constexpr int ButtonWidth = 690;
constexpr int ButtonHeight = 615;
}  // namespace

FrmShotClockControls::FrmShotClockControls() : Form(Name) {
    setCaption("Shot Clock");
    const char* captions[] = {"Start/Stop", "Clock", "Reset", "Foul", "+1", "-1", "Top", "Min", "Horn"};
    int left = Margin;
    for (int i = StartStopButton; i <= HornButton; ++i) {
        const int width = i == StartStopButton ? StartStopWidth : ButtonWidth;
        forms::CommandButton& button = cmdShotClock.create(i);
        button.setCaption(captions[i]);
        button.move(left, Margin, width, ButtonHeight);
        left += width;
    }
    move(0, 0, left + 400, ButtonHeight + 600);
}
