#include "shell/frmprefs.h"

void FrmPrefs::pctFloors_Click(int /*index*/) {}

void FrmPrefs::pctKeyboard_Click() {}
