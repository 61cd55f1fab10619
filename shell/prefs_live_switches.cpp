#include "shell/prefs_live_switches.h"

void ApplyLiveSetting(int /*index*/) {}
