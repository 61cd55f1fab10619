// The main window's Window menu arrangement entries and the printer arrow's pop-up menu.
#include "shell/mainmenu.h"

// Entry i is the frame's arrangement i: cascade, tile across, tile down, arrange icons.
void FrmMainmenu::mnuArrange_Click(int index) { arrange(index); }

void FrmMainmenu::imgPrinterArrow_Click() { popupMenu(mnuPrintMenu); }
