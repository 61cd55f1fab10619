#include "boards/frmstatboard2.h"

#include "boards/board_place.h"
#include "platform/rt/error.h"
#include "shell/frmprefs.h"

namespace {
constexpr const char* FivePlayers = "5 Players";
constexpr const char* OnePlayer = "1 Player";
}  // namespace

FrmStatboard2::FrmStatboard2() : Form(Name) {
    setCaption("Statistics");
    move(0, 0, 9600, 5400);
    cmd5Play.setCaption(FivePlayers);
    cmd5Play.move(8160, 4680, 1200, 375);
    cmdClose.setCaption("Close");
    cmdClose.move(0, 0, 60, 60);
    cmdClose.setVisible(false);
    DesignSizingButtons(cmdSize);
    FORMS_ON_FORM(Unload);
    FORMS_ON(cmd5Play, Click);
    FORMS_ON(cmdClose, Click);
    FORMS_ON(cmdSize, Click);
}

void FrmStatboard2::Form_Unload(int& /*cancel*/) {
    // The flag lives only as long as the preferences window; a closed one has nothing to clear.
    if (FrmPrefs* prefs = frmPrefs.loaded()) rt::ResumeNext()([&] { prefs->cmdScoreboard[5].setTag(""); });
}

void FrmStatboard2::cmd5Play_Click() {
    cmd5Play.setCaption(cmd5Play.caption() == FivePlayers ? OnePlayer : FivePlayers);
}

void FrmStatboard2::cmdClose_Click() { AskBoardPlace(*this, "statboard2.dat", cmdSize); }

void FrmStatboard2::cmdSize_Click(int index) { ResizeBoard(*this, index); }
