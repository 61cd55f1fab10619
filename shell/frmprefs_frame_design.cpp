#include "shell/frmprefs_frame_controls.h"

// The window is as wide as the game window's live settings view makes it (7480) and as high as
// that view's rule gives for the tab control (its height + 450). The tab control shows its six
// tabs in two rows; the Close button stands on the pages' bottom right corner, which every page
// leaves free, where the live view puts it (150 above the control's bottom, 375 from the right).
forms::DesignTable prefsFrameDesign() {
    const std::pair<std::string_view, std::string_view> hidden = {"Visible", "False"};
    return {
        {"frmPrefs", -1, 0, 0, 7480, 7350, "", {{"Caption", "Prefs"}, {"BorderStyle", "4"}}},
        {"SSTab1",
         -1,
         0,
         45,
         7380,
         6900,
         "",
         {{"Tabs", "6"},
          {"TabsPerRow", "3"},
          {"TabHeight", "375"},
          {"TabCaption(0)", "Game Properties"},
          {"TabCaption(1)", "Display/Scoring Modes"},
          {"TabCaption(2)", "Scoreboard"},
          {"TabCaption(3)", "AutoComplete"},
          {"TabCaption(4)", "Vornel and Video"},
          {"TabCaption(5)", "Subs and Play List"}}},
        {"cmdLive", 4, 6010, 6420, 1095, 375, "", {{"Caption", "Close"}}},
        // The spinner steps the focused settings box; its top end is 1 and its bottom end -1.
        {"VScroll1", -1, 0, 0, 255, 390, "", {hidden, {"Min", "1"}, {"Max", "-1"}, {"Value", "0"}}},
    };
}
