#pragma once
// The topmost helper many windows use to float above every other window, or to step back from
// that around a dialog of their own.
#include "platform/forms/form.h"

// Puts the window into (topmost) or out of the band of windows kept above all others, keeping its
// place and size, and brings it to the front. Returns non-zero when the window was made topmost,
// 0 when the system refused and always 0 when lowering.
int SetWindowTopmost(forms::Form& window, bool topmost);
