#include "video/frmyoutube.h"

FrmYouTube::FrmYouTube() : Form(Name) {
    setCaption("Streaming Settings");
    move(0, 0, 7200, 5400);
}
