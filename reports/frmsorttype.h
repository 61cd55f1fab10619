#pragma once
// The report options window ("Statistics Report Options"): its controls are the record of the
// report options that DefineStatColumns and CalcMetrics read at the moment of use. Only the
// controls the stat model reads are here so far. Handlers raise nothing.
#include "platform/forms/check_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

class FrmSorttype : public forms::Form {
public:
    static constexpr const char* Name = "frmSorttype";
    forms::TextBox txtSort{this, "txtSort"};
    forms::Label lblStatusLine{this, "lblStatusLine"};
    forms::TextBox txtInnings{this, "txtInnings"};
    forms::ControlArray<forms::TextBox> txtAverages{this, "txtAverages"};
    forms::ControlArray<forms::CheckBox> chkStats{this, "chkStats"};
    forms::ControlArray<forms::Label> lblOptStats{this, "lblOptStats"};
    forms::ControlArray<forms::Label> lblWhichUser{this, "lblWhichUser"};
    forms::Label lblGrid1{this, "lblGrid1"};

    FrmSorttype();

    void chkStats_Click(int index);
    void lblOptStats_Click(int index);
    void lblWhichUser_Click(int index);
};

inline forms::FormRef<FrmSorttype> frmSorttype;
