// The grid colour palette: a swatch's colour dialog colours one of the game window's grids (or
// the text of all of them); the three reset swatches give the four grid backgrounds one preset.
#include "game/frmgames.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "shell/frmprefs.h"
#include "shell/prefs_grid_look.h"

namespace {

// Asks the colour dialog for swatch i's colour: false when the scorer cancelled or chose the
// colour the swatch was last given, so that nothing is to change.
bool pickSwatchColor(forms::Label& swatch, forms::CommonDialog& dialog) {
    dialog.setDialogTitle("Color: ");
    dialog.setCancelError(true);
    dialog.setColor(swatch.backColor());
    try {
        dialog.showColor();
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        return false;
    }
    const rt::Color chosen = dialog.color();
    if (chosen == swatch.foreColor()) return false;
    swatch.setBackColor(chosen);
    swatch.setForeColor(chosen);
    return true;
}

// The grid text colour is left as it is: a reset is for the backgrounds only.
void resetBackgrounds(FrmPrefs& prefs, rt::Color preset) {
    rt::ResumeNext step;
    for (int i : {FirstStatsSwatch, SecondStatsSwatch, CodesSwatch, EventsSwatch})
        step([&] { prefs.lblColor[i].setBackColor(preset); });
    for (int i : {EventsSwatch, FirstStatsSwatch, SecondStatsSwatch, CodesSwatch})
        step([&] { applyGridSwatch(prefs, frmGames.get(), i); });
}

}  // namespace

void FrmPrefs::lblColor_Click(int index) {
    if (index >= FirstStatsSwatch && index <= LastPickedSwatch) {
        bool changed = false;
        rt::ResumeNext()([&] { changed = pickSwatchColor(lblColor[index], frmGames->CMDialog1); });
        if (changed) applyGridSwatch(*this, frmGames.get(), index);
        return;
    }
    int answer = forms::vbCancel;
    rt::ResumeNext()([&] {
        answer = forms::msgBox("OK to reset the grid background colors?", forms::vbOKCancel, "Reset Colors");
    });
    if (answer != forms::vbOK) return;
    resetBackgrounds(*this, lblColor[index].backColor());
}
