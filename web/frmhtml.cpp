#include "web/frmhtml.h"

FrmHTML::FrmHTML() : forms::Form(Name) {
    setCaption("HTML Options");
    Grid1.create(0).move(240, 240, 4000, 1200);
    Grid1.create(1).move(240, 1560, 4000, 1200);
    lblFont.setCaption("Sample Heading");
    lblFont.move(240, 2880, 4000, 375);
    for (int i : {0, 1})
        Grid1[i].setFontName("MS Sans Serif");
    lblFont.setFontName("MS Sans Serif");
}
