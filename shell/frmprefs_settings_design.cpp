#include "shell/frmprefs_frame_controls.h"

namespace {

// chkLiveSettings(index): caption and default value (1 on, 0 off). 89, 90, 91 and 93 do not exist.
struct LiveSwitch {
    int index;
    std::string_view caption;
    std::string_view value;
};

constexpr LiveSwitch LiveSwitches[] = {
    {0, "Tablet Mode", "0"},
    {1, "Do Not Use", "0"},
    {2, "Left/Right Mouse for Made/Miss", "0"},
    {3, "Large events", "0"},
    {4, "Player Photos On", "0"},
    {5, "On", "1"},
    {6, "Select Separate Turnover Types", "1"},
    {7, "Stop for free throws / fouls", "0"},
    {8, "Prompt for Defensive Pts (Home)", "0"},
    {9, "Prompt for Defensive Pts (Opponent)", "0"},
    {10, "On", "1"},
    {11, "AutoComplete Mode On/Off", "1"},
    {12, "Show Player Career Statistics", "1"},
    {13, "Click Statistics Box to Add +1 ", "0"},
    {14, "Tap on court starts clock", "0"},
    {15, "Default to Miss on Court Tap", "1"},
    {16, "Draw College 3pt Line (men's)", "1"},
    {17, "Track Uncontested Shots", "0"},
    {18, "Stop only in final ", "0"},
    {19, "Start after missed free throw", "1"},
    {20, "Status bar", "0"},
    {21, "After Block Prompt for Rebounds", "1"},
    {22, "Prompt for Ast (Home)", "1"},
    {23, "Prompt for Off Foul after Take Charge", "1"},
    {24, "Lock to Bottom", "0"},
    {25, "Display Pop Up for [< Assist by], TO ..", "1"},
    {26, "Game Factors Stat Grid", "1"},
    {27, "Prompt for Ast (Opponent)", "1"},
    {28, "Click Player Points Selects Player", "1"},
    {29, "Maximum Shot Chart", "0"},
    {30, "Double Tap Player # for Def Effort", "1"},
    {31, "Ast, Stl, Block, Reb on Bottom", "0"},
    {32, "Hide after Selection", "0"},
    {33, "Silhouette", "1"},
    {34, "Clear Team Fouls at Half", "1"},
    {35, "Show Actual Rebound% vs Totals", "0"},
    {36, "Auto Sub First 5 as Starters", "1"},
    {37, "Track Stats for Point Guards", "0"},
    {38, "Double Tap Made/Miss for In-Transition Ridazis", "1"},
    {39, "AutoSave", "1"},
    {40, "Summarize \"Opponent\" on Exit", "1"},
    {41, "Prompt for Turnover after Jump Ball", "1"},
    {42, "Tap on scoreboard to start", "0"},
    {43, "Game Factors in Box Score", "1"},
    {44, "Control clock with Tab key", "0"},
    {45, "Reset Clip Timer each period", "0"},
    {46, "Replace NET Rating with FG%", "0"},
    {47, "Vornel On", "0"},
    {48, "Show Check-In Sub Bar", "1"},
    {49, "Bold Font", "1"},
    {50, "Select with wireless keypad (1-99)", "0"},
    {51, "Auto In-Transition Ridazis (sec)", "1"},
    {52, "Made Shots", "1"},
    {53, "Missed Shots", "1"},
    {54, "Fouls", "1"},
    {55, "Turnovers", "1"},
    {56, "Include Bench Players", "1"},
    {57, "X-Large X-O", "1"},
    {58, "Large Shots X-O", "0"},
    {59, "Automatically Chart Putbacks", "1"},
    {60, "Abrv", "1"},
    {61, "4 Point Shot Mode", "0"},
    {62, "Show 3pt Attempts in Blue", "1"},
    {63, "2,3,4 Pt Free Throws", "0"},
    {64, "No Clock Reset at Half", "0"},
    {65, "Track Team Poss vs  Efficiency", "1"},
    {66, "XML includes Metrics", "1"},
    {67, "Turn off end of period Horn", "1"},
    {68, "Show Player Photos", "1"},
    {69, "Auto Maximize With [ ^ ]", "1"},
    {70, "Autostart Video Clip Timer", "1"},
    {71, "Offensive Fouls in Bonus", "1"},
    {72, "Reset Timeouts at Half", "0"},
    {73, " 3's=2pts /  2's= 1 pt", "0"},
    {74, "Show Play-by-Play", "1"},
    {75, "Show Sub events in Play List", "0"},
    {76, "2 files", "0"},
    {77, "Shots", "1"},
    {78, "Large Shot Chart Mode", "0"},
    {79, "2 Click Chartless Scoring Mode", "0"},
    {80, "Large Shot Chart Mode", "0"},
    {81, "Allow white text", "0"},
    {82, "Last", "1"},
    {83, " Subs", "0"},
    {84, "No Miss", "1"},
    {85, "Large Shot Chart Mode", "0"},
    {86, " Stats", "1"},
    {87, "OBS", "1"},
    {88, "PPP", "0"},
    {92, "Logos", "1"},
    {94, "Clear Team Fouls at Qtr", "0"},
};

// txtLiveSettings(0..33): default text, by index.
constexpr std::string_view LiveTexts[] = {
    "4", "8",  "3", "2", "7", "10", "5",        "7", "2", "6", "12",           "3",  "",   "8", "",   "",
    "5", "",   "",  "8", "",  "",   "username", "",  "1", "",  "C:\\RIDAZI\\", "30", "14", "0", "10", "5",
    "5", "20",
};

// lblLiveSettings(index): the captions of the game-rule and video settings.
struct SettingCaption {
    int index;
    std::string_view caption;
};

constexpr SettingCaption SettingCaptions[] = {
    {0, "Periods per game"},
    {1, "Minutes per Period"},
    {2, "Ruva Timeouts"},
    {3, "Partial Timeouts"},
    {4, "Fouls to Bonus"},
    {5, "Fouls to 2b Bonus"},
    {6, "Default Event Clip Length (secs)"},
    {7, "# Players in game"},
    {8, "Minutes per OT"},
    {9, "Video Folder"},
    {11, "Stream Start Time (optional)"},
    {12, "Video Clip Delay (secs)"},
};

}  // namespace

forms::DesignTable prefsSettingsDesign() {
    using forms::Keep;
    forms::DesignTable table;
    for (const LiveSwitch& s : LiveSwitches)
        table.push_back({"chkLiveSettings",
                         s.index,
                         Keep,
                         Keep,
                         Keep,
                         Keep,
                         "",
                         {{"Caption", s.caption}, {"Value", s.value}}});
    int index = 0;
    for (std::string_view text : LiveTexts)
        table.push_back({"txtLiveSettings", index++, Keep, Keep, Keep, Keep, "", {{"Text", text}}});
    for (const SettingCaption& c : SettingCaptions)
        table.push_back({"lblLiveSettings", c.index, Keep, Keep, Keep, Keep, "", {{"Caption", c.caption}}});
    return table;
}
