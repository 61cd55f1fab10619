#include "game/frmgames.h"
#include "game/stat_box_text.h"

// The scorer sees what the box being edited counts, in the status line and over the stat panel.
void FrmGames::txtAtBats_GotFocus(int index) {
    std::string text = lblStatusLine.caption();
    GetStatDescription(index, text);
    lblStatusLine.setCaption(text);
    Label4[5].setCaption(text);
}
