#pragma once
// The streaming settings window: for now the window itself. It stands where it was last put while
// it stays loaded; it is designed at the screen's top left corner.
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"

class FrmYouTube : public forms::Form {
public:
    static constexpr const char* Name = "frmYouTube";

    FrmYouTube();
};

inline forms::FormRef<FrmYouTube> frmYouTube;
