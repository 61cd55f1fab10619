#pragma once
// The HTML Options window, as far as the shared HTML helpers need it: the three web page
// styles held by the fonts of its "Stats" and "Headings" sample grids and its sample label.
// Its settings file and options come with the web site settings work.
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/grid.h"
#include "platform/forms/label.h"

class FrmHTML : public forms::Form {
public:
    static constexpr const char* Name = "frmHTML";
    forms::ControlArray<forms::Grid> Grid1{this, "Grid1"};
    forms::Label lblFont{this, "lblFont"};

    FrmHTML();
};

inline forms::FormRef<FrmHTML> frmHTML;
