#include "boards/frmscoreboard2.h"

#include "boards/board_place.h"

FrmScoreboard2::FrmScoreboard2() : Form(Name) {
    setCaption("Scoreboard");
    move(0, 0, 9600, 5400);
    cmdClose.setCaption("Close");
    cmdClose.move(0, 0, 60, 60);
    cmdClose.setVisible(false);
    DesignSizingButtons(cmdSize);
    FORMS_ON(cmdClose, Click);
    FORMS_ON(cmdSize, Click);
}

void FrmScoreboard2::cmdClose_Click() { AskBoardPlace(*this, "scoreboard2.dat", cmdSize); }

void FrmScoreboard2::cmdSize_Click(int index) { ResizeBoard(*this, index); }
