#include "shell/frmprefs_autocomplete_controls.h"

// The prompts in the left column, the entry options in the right one, the longest caption on a
// line of its own under both.
forms::DesignTable prefsAutoCompleteDesign() {
    using namespace prefs_design;
    constexpr int Pitch = 330;
    forms::DesignTable table = {
        {"SSTab1", -1, forms::Keep, forms::Keep, forms::Keep, forms::Keep, "", {{"Tab", "3"}}},
    };
    int top = 900;
    for (int index : {8, 9, 22, 27, 21, 23, 41, 25, 30, 40}) {
        table.push_back({"chkLiveSettings", index, 120, top, 3480, LineHeight, "SSTab1"});
        top += Pitch;
    }
    top = 900;
    for (int index : {11, 2, 6, 13, 15, 28, 17, 36, 59, 62}) {
        table.push_back({"chkLiveSettings", index, 3720, top, 3540, LineHeight, "SSTab1"});
        top += Pitch;
    }
    table.push_back({"chkSound",
                     -1,
                     3720,
                     top,
                     3540,
                     LineHeight,
                     "SSTab1",
                     {{"Caption", "Sound Effects Recording data"}}});
    table.push_back({"chkLiveSettings", 38, 120, top + Pitch + 90, 7140, LineHeight, "SSTab1"});
    return table;
}
