#include "shell/frmprefs.h"

FrmPrefs::FrmPrefs() : forms::Form(Name) {
    setCaption("Preferences");
    move(0, 0, 9600, 7500);
    // Shown only while its panel is in use; hidden it never holds the focus back.
    Picture1.move(120, 120, 9240, 6540);
    Picture1.setVisible(false);
    forms::CheckBox& whiteText = chkLiveSettings.create(81);
    whiteText.setCaption("Allow white text");
    whiteText.move(240, 6780, 2400, 255);
}
