#include "boards/frmscorewidget.h"

#include "boards/board_place.h"
#include "platform/rt/color.h"

namespace {
constexpr int RestoreLast = 1;
}

FrmScoreWidget::FrmScoreWidget() : Form(Name) {
    setCaption("Score Widget");
    setBackColor(rt::rgb(0, 255, 0));  // the video mixer keys the green out
    move(0, 0, 6000, 1800);
    forms::CommandButton& restore = cmdSaveandExit.create(RestoreLast);
    restore.setCaption("Restore Last");
    restore.move(4680, 1260, 1200, 375);
    DesignSizingButtons(cmdSize);
    FORMS_ON(cmdSaveandExit, Click);
    FORMS_ON(cmdSize, Click);
}

void FrmScoreWidget::cmdSaveandExit_Click(int index) {
    if (index == RestoreLast) AskBoardPlace(*this, "scorewidget.dat", cmdSize);
}

void FrmScoreWidget::cmdSize_Click(int index) { ResizeBoard(*this, index); }
