#include "shell/frmprefs_editor_controls.h"

#include <vector>

namespace {

// One key of the on-screen keyboard: its index is the character code it types (0 Shift, 1 Cap).
struct Key {
    int index;
    std::string_view caption;
    int left;
    int width;
};

constexpr int KeyWidth = 600;
constexpr int KeyHeight = 465;

struct KeyRow {
    int top;
    std::vector<Key> keys;
};

const std::vector<KeyRow>& keyRows() {
    static const std::vector<KeyRow> rows = {
        {30,
         {{48, "0", 30, KeyWidth},
          {49, "1", 660, KeyWidth},
          {50, "2", 1290, KeyWidth},
          {51, "3", 1920, KeyWidth},
          {52, "4", 2550, KeyWidth},
          {53, "5", 3180, KeyWidth},
          {54, "6", 3810, KeyWidth},
          {55, "7", 4440, KeyWidth},
          {56, "8", 5070, KeyWidth},
          {57, "9", 5700, KeyWidth},
          {8, "Bk", 6330, 765}}},
        {540,
         {{81, "q", 300, KeyWidth},
          {87, "w", 930, KeyWidth},
          {69, "e", 1560, KeyWidth},
          {82, "r", 2190, KeyWidth},
          {84, "t", 2820, KeyWidth},
          {89, "y", 3450, KeyWidth},
          {85, "u", 4080, KeyWidth},
          {73, "i", 4710, KeyWidth},
          {79, "o", 5340, KeyWidth},
          {80, "p", 5970, KeyWidth},
          {3, "Del", 6600, 495}}},
        {1050,
         {{1, "Cap", 30, 555},
          {65, "a", 600, KeyWidth},
          {83, "s", 1230, KeyWidth},
          {68, "d", 1860, KeyWidth},
          {70, "f", 2490, KeyWidth},
          {71, "g", 3120, KeyWidth},
          {72, "h", 3750, KeyWidth},
          {74, "j", 4380, KeyWidth},
          {75, "k", 5010, KeyWidth},
          {76, "l", 5640, KeyWidth},
          {13, "Enter", 6270, 825}}},
        {1560,
         {{0, "Shift", 30, 785},
          {90, "z", 840, KeyWidth},
          {88, "x", 1470, KeyWidth},
          {67, "c", 2100, KeyWidth},
          {86, "v", 2730, KeyWidth},
          {32, "space", 3360, 1225},
          {66, "b", 4620, KeyWidth},
          {78, "n", 5250, KeyWidth},
          {77, "m", 5880, KeyWidth},
          {44, ",", 6510, 570}}},
    };
    return rows;
}

constexpr std::string_view HelpText =
    "Make lineup changes, then press [Close] to contine scoring.  \r\n"
    "If Tablet Mode is cheked a Virtual Keyboard will pop up automatically. \r\n"
    "To Delete players, first [Close] this form,  then click the Team Names \r\n"
    "above each lineup.";

// One side of the editor inside PictureOpponent: the own team (1) on the left, the opponent (0)
// on the right; name, abbreviation, roster, number and name entry, "New" and "Save".
void addSide(forms::DesignTable& table, int side, int left) {
    const int nameBox = side == 1 ? 1 : 0;
    const int firstButton = side == 1 ? 2 : 0;
    table.push_back({"txtTeamName", nameBox, left, 60, 2040, 285, "PictureOpponent"});
    table.push_back({"txtTeamName", nameBox + 2, left + 2100, 60, 840, 285, "PictureOpponent"});
    table.push_back({"lstAddTeam", side, left, 420, 2940, 2340, "PictureOpponent"});
    table.push_back({"txtNumber", side, left, 2820, 495, 285, "PictureOpponent"});
    table.push_back({"txtPlayerName", side, left + 555, 2820, 2385, 285, "PictureOpponent"});
    table.push_back({"cmdAdd", firstButton, left, 3240, 900, 345, "PictureOpponent", {{"Caption", "New"}}});
    table.push_back(
        {"cmdAdd", firstButton + 1, left + 960, 3240, 900, 345, "PictureOpponent", {{"Caption", "Save"}}});
}

}  // namespace

// The line-up editor takes the place of the tab pages (it is shown instead of them); the help text
// lies under it and the keyboard panel opens under it. All three start hidden. "Tablet Mode"
// stands 100 twips inside the window's right edge, where the window's resize keeps it.
forms::DesignTable prefsEditorDesign() {
    const std::pair<std::string_view, std::string_view> hidden = {"Visible", "False"};
    forms::DesignTable table = {
        {"Picture1", -1, 15, 45, 7380, 5400, "", {{"BorderStyle", "0"}, hidden}},
        {"pctKeyboard", -1, 0, 0, 390, 240, "Picture1"},
        {"Label2", -1, 480, 30, 5400, 255, "Picture1", {{"Caption", "Lineup Editor"}}},
        {"chkTablet", -1, 6065, 0, 1300, 255, "Picture1", {{"Caption", "Tablet Mode"}}},
        {"cmdBrowse", 1, 180, 300, 1200, 345, "Picture1", {{"Caption", "Add Logo"}}},
        {"cmdBrowse", 0, 5950, 300, 1200, 345, "Picture1", {{"Caption", "Add Logo"}}},
        {"Photo", 1, 330, 695, 900, 750, "Picture1", {{"Stretch", "True"}}},
        {"Photo", 0, 6100, 695, 900, 750, "Picture1", {{"Stretch", "True"}}},
        {"PictureOpponent", -1, 390, 1500, 6600, 3700, "Picture1"},
        {"cmdImport", -1, 2040, 3240, 1020, 345, "PictureOpponent", {{"Caption", "Import"}}},
        {"Label1", -1, 5400, 3285, 600, 255, "PictureOpponent", {{"Caption", "ABC"}}},
        {"txtHelp", -1, 15, 5520, 7380, 900, "", {{"MultiLine", "True"}, {"Text", HelpText}, hidden}},
        {"pctKeybrd", -1, 20, 5465, 7405, 2115, "", {{"BackColor", "&H0&"}, hidden}},
    };
    addSide(table, 1, 120);
    addSide(table, 0, 3420);
    for (const KeyRow& row : keyRows())
        for (const Key& k : row.keys)
            table.push_back({"lblKeyboard",
                             k.index,
                             k.left,
                             row.top,
                             k.width,
                             KeyHeight,
                             "pctKeybrd",
                             {{"Caption", k.caption},
                              {"BackColor", "&H404040&"},
                              {"ForeColor", "&HFFFFFF&"},
                              {"FontName", "Arial Narrow"},
                              {"FontSize", "15.75"}}});
    return table;
}
