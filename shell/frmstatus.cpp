#include "shell/frmstatus.h"

#include "shell/progress.h"

FrmStatus::FrmStatus() : forms::Form(Name) {
    setCaption("Status");
    move(0, 0, 4800, 2430);
    setMinButton(false);
    setMaxButton(false);

    lblStatus.setCaption("Status");
    lblStatus.move(240, 120, 4200, 375);
    pctOutsideBar.move(240, 600, kProgressBarWidth + 60, 315);
    pctBar.setContainer(&pctOutsideBar);
    pctBar.setBorderStyle(0);
    pctBar.setBackColor(rt::rgb(0, 0, 128));
    pctBar.move(0, 0, 4, 255);
    lblPercent.setCaption("0%");
    lblPercent.move(240, 990, 1000, 255);
    cmdCancelit.setCaption("&Cancel");
    cmdCancelit.move(1800, 1260, 1215, 375);
    lblStatusLine.move(0, 1740, 4710, 315);
    lblStatusLine.setAlignment(1);

    int scratchTop = 0;
    PageBreak.move(6000, scratchTop, 2400, 255);
    for (forms::Label* scratch :
         {&lblStatCheck, &lblSavePlayer, &lblShowNumber, &lblGameMode, &lblOpponent, &lblLeagueA, &lblMouse1})
        scratch->move(6000, scratchTop += 300, 1000, 255);
    lblOpponent.setCaption("0");

    FORMS_ON_FORM(Activate);
    FORMS_ON(cmdCancelit, Click);
}

void FrmStatus::Form_Activate() { cmdCancelit.setTag(""); }

void FrmStatus::cmdCancelit_Click() {
    lblStatusLine.setCaption("Canceling ..  Please Wait");
    ShowProgress(1, 1, "");
    // Set after the showing: a window that was not in front is activated by it, and its
    // Activate clears the request.
    cmdCancelit.setTag(kCancelRequest);
    hide();
}
