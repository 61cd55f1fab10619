#pragma once
// The score widget: a small overlay window with the scorebar, a player stat panel, a one-line
// player panel, the time-out countdown and two advertising pictures. Only what the game
// computations drive is here so far; handlers never raise.
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"

// ScoreWidgetOpen is 1 while frmScoreWidget2 is loaded.
struct ScoreboardsState {
    int ScoreWidgetOpen = 0;
};
ScoreboardsState& scoreboards();

class FrmScoreWidget2 : public forms::Form {
public:
    static constexpr const char* Name = "frmScoreWidget2";
    forms::PictureBox Picture1{this, "Picture1"};
    forms::PictureBox Picture2{this, "Picture2"};
    forms::Label lblPlayerName{this, "lblPlayerName"};
    // Headers 0 to 4 sit over lblStats 0 to 4 in Picture2; 10 is the line of Picture3.
    forms::ControlArray<forms::Label> lblStatsHead{this, "lblStatsHead"};
    forms::ControlArray<forms::Label> lblStats{this, "lblStats"};
    forms::PictureBox Picture3{this, "Picture3"};
    forms::Label lblPlayerName2{this, "lblPlayerName2"};
    forms::Label lblTimeOut{this, "lblTimeOut"};
    forms::ControlArray<forms::Image> imgAd{this, "imgAd"};
    // The Tag of Shape1(0) names who opened the widget: empty the game window, "1" the console.
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::Timer Timer2{this, "Timer2"};

    FrmScoreWidget2();

    void Form_Load();
    void Form_Unload(int& cancel);
    void Timer2_Timer();

    // The extra height in twips below the lowest shown panel (Picture1's Tag; empty counts 0).
    int pad() const;
};

inline forms::FormRef<FrmScoreWidget2> frmScoreWidget2;
