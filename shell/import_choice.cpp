#include "shell/import_choice.h"

FrmHomeVisitor::FrmHomeVisitor() : forms::Form(Name) {
    setCaption("Select a Team to Import");
    setBorderStyle(3);
    move(0, 0, 5400, 2700);
    Label1.setCaption("Importing from a game box score.  Select the team you wish to import.");
    Label1.move(240, 120, 4800, 495);
    static const char* const kSides[] = {"Visitor:", "Home:"};
    static const char* const kTeams[] = {"Visitor Team", "Home Team"};
    for (int i : {0, 1}) {
        Label2.create(i).setCaption(kSides[i]);
        Label2[i].move(240, 780 + 480 * i, 900, 255);
        cmdTeam.create(i).setCaption(kTeams[i]);
        cmdTeam[i].move(1200, 720 + 480 * i, 3840, 375);
    }
    cmdCancel.setCaption("Cancel");
    cmdCancel.setCancel(true);
    cmdCancel.move(3840, 1800, 1200, 375);
    FORMS_ON(cmdTeam, Click);
    FORMS_ON(cmdCancel, Click);
}

void FrmHomeVisitor::cmdTeam_Click(int index) {
    cmdCancel.setTag(cmdTeam[index].caption());
    hide();
}

void FrmHomeVisitor::cmdCancel_Click() {
    cmdCancel.setTag("True");
    hide();
}
