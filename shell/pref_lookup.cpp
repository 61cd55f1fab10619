#include "shell/pref_lookup.h"

#include "shell/frmprefs.h"

bool prefChecked(std::string_view array, int index) {
    return frmPrefs->control(array, index).property("Value") == "1";
}

std::string prefText(std::string_view array, int index) {
    return frmPrefs->control(array, index).property("Text");
}
