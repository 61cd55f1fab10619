#pragma once
// The upload window, which stays hidden: for now the window and its live link box. Reading the
// account's site record when it loads comes with the upload work.
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/text_box.h"

class FrmWebPost : public forms::Form {
public:
    static constexpr const char* Name = "frmWebPost";
    forms::TextBox txtURL{this, "txtURL"};

    FrmWebPost();
};

inline forms::FormRef<FrmWebPost> frmWebPost;
