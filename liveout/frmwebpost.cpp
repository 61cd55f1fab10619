#include "liveout/frmwebpost.h"

FrmWebPost::FrmWebPost() : Form(Name) {
    setCaption("Post Online");
    move(0, 0, 6000, 4200);
    txtURL.move(120, 120, 5640, 315);
}
