#pragma once
// The preferences window, as far as the team files need it: the live setting "Allow white text"
// and the panel Picture1, whose visibility the opponent editor tests. The preferences work
// extends this class with the rest of its settings.
#include "platform/forms/check_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/picture_box.h"

class FrmPrefs : public forms::Form {
public:
    static constexpr const char* Name = "frmPrefs";
    forms::PictureBox Picture1{this, "Picture1"};
    forms::ControlArray<forms::CheckBox> chkLiveSettings{this, "chkLiveSettings"};

    FrmPrefs();
};

inline forms::FormRef<FrmPrefs> frmPrefs;
