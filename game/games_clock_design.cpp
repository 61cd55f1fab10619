#include "game/games_clock_controls.h"

namespace {

using Property = std::pair<std::string_view, std::string_view>;

const Property hidden = {"Visible", "False"};
const Property disabled = {"Enabled", "False"};
const Property centred = {"Alignment", "2"};
const Property clear = {"BackStyle", "0"};
const Property grey = {"BackColor", "&H00C0C0C0&"};
const Property graphical = {"Style", "1"};

// The scoreboard is lit figures on a dark panel: counters green, period yellow, captions white.
const Property green = {"ForeColor", "&H0000C000&"};
const Property yellow = {"ForeColor", "&H0000C0C0&"};
const Property white = {"ForeColor", "&H00FFFFFF&"};
const Property unlit = {"ForeColor", "&H00808080&"};
const Property small = {"FontSize", "6"};
const Property bold = {"FontBold", "True"};

// panelGameClock (4185 x 1100): the team names on top; the scores at both edges 40 inside, the
// clock in the middle between its spinners; foul and time-out groups between score and clock,
// the visitor's mirroring the home one; the period under the clock. Lefts follow the standard
// scoreboard arrangement; each row keeps controls that share a column apart.
constexpr int W = 4185;
constexpr int NameTop = 15, NameHeight = 180, ClockTop = 200, ClockHeight = 390;
constexpr int Row3 = 595, Row4 = 750, Row5 = 905, SmallHeight = 150;
constexpr int TimeWidth = 1275, TimeLeft = W / 2 - TimeWidth / 2;
constexpr int SpinWidth = 225;
constexpr int ScoreWidth = 555, HomeScore = 40, VisitorScore = W - ScoreWidth - 40;
constexpr int FoulsLeft = 630, FoulsWidth = 405, FoulWidth = 285;
constexpr int TolLeft = FoulsLeft + 420, TolWidth = 315, HalfTol = TolWidth / 2;
constexpr int VisitorTol = W - TolLeft - TolWidth;
constexpr int VisitorFouls = VisitorScore + ScoreWidth - FoulsLeft - FoulWidth - 50;
constexpr int FWidth = 150, ArrowWidth = 180, PeriodWidth = 195;
constexpr int HomeF = TolLeft + TolWidth + 20;  // right of the full time-outs
constexpr int VisitorF = VisitorTol - FWidth - 40;
constexpr int CounterWidth = 400;

forms::DesignTable scoreboard() {
    const std::string_view p = "panelGameClock";
    const int visitorSpin = TimeLeft + TimeWidth;
    const int periodLeft = TimeLeft + TimeWidth / 2 - PeriodWidth / 2;
    return {
        {"panelGameClock",
         -1,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         "Picture1",
         {{"BackColor", "&H00000000&"}}},
        {"lblTeam", 0, 40, NameTop, 1190, 180, p, {{"Caption", "Home Team"}, {"Tag", ""}, clear, white}},
        {"Label22",
         5,
         TimeLeft + TimeWidth / 2 - 225,
         NameTop,
         450,
         NameHeight,
         p,
         {{"Caption", "Poss"}, {"Tag", ""}, clear, white, centred}},
        {"lblTeam",
         1,
         visitorSpin - 20,
         NameTop,
         W - visitorSpin - 40,
         NameHeight,
         p,
         {{"Caption", "Visitor"}, {"Tag", ""}, clear, white, {"Alignment", "1"}}},
        {"lblScoreboard",
         0,
         HomeScore,
         ClockTop,
         ScoreWidth,
         ClockHeight,
         p,
         {{"Caption", "100"}, clear, yellow, {"FontSize", "14"}, bold, centred}},
        {"lblScoreboard",
         1,
         VisitorScore,
         ClockTop,
         ScoreWidth,
         ClockHeight,
         p,
         {{"Caption", "0"}, clear, yellow, {"FontSize", "14"}, bold, centred}},
        {"Shape1",
         -1,
         TimeLeft,
         ClockTop - 10,
         TimeWidth,
         ClockHeight + 20,
         p,
         {{"BorderColor", "&H00808080&"}}},
        {"VScroll2", -1, TimeLeft - SpinWidth, ClockTop, SpinWidth, ClockHeight, p},
        {"lblTime",
         -1,
         TimeLeft,
         ClockTop,
         TimeWidth,
         ClockHeight,
         p,
         {{"Caption", "20:00"},
          {"Tag", ""},
          clear,
          {"ForeColor", "&H000000FF&"},
          {"FontSize", "18"},
          bold,
          centred}},
        {"VScroll1", -1, visitorSpin, ClockTop, SpinWidth, ClockHeight, p},
        // Foul captions over the foul counts, both between a score and the clock.
        {"Label22",
         0,
         FoulsLeft,
         ClockTop,
         FoulsWidth,
         SmallHeight,
         p,
         {{"Caption", "FOULS"}, clear, white, small}},
        {"Label14",
         0,
         FoulsLeft + 30,
         ClockTop + 180,
         FoulWidth,
         210,
         p,
         {{"Caption", "0"}, clear, green, bold, centred}},
        {"Label22",
         1,
         VisitorFouls,
         ClockTop,
         FoulsWidth,
         SmallHeight,
         p,
         {{"Caption", "FOULS"}, clear, white, small}},
        {"Label14",
         1,
         VisitorFouls + 50,
         ClockTop + 180,
         FoulWidth,
         210,
         p,
         {{"Caption", "0"}, clear, green, bold, centred}},
        {"lblBonusText",
         1,
         VisitorFouls + 50 - 250,
         ClockTop,
         ArrowWidth,
         SmallHeight,
         p,
         {{"Caption", "-"}, clear, white, centred}},
        // Under the scores: the scoring runs, the last fouls, the time-out captions and the period.
        {"lblScoreboard",
         2,
         HomeScore,
         Row3,
         ScoreWidth,
         SmallHeight,
         p,
         {{"Caption", "0"}, clear, yellow, centred}},
        {"Label30",
         0,
         FoulsLeft + 30 + FoulWidth / 2 - CounterWidth / 2,
         Row3,
         CounterWidth,
         SmallHeight,
         p,
         {{"Caption", "0"}, clear, white, centred}},
        {"Label22",
         2,
         TolLeft,
         Row3,
         TolWidth,
         SmallHeight,
         p,
         {{"Caption", "TOL"}, clear, white, small, centred}},
        {"Label14",
         4,
         periodLeft,
         Row3,
         PeriodWidth,
         SmallHeight,
         p,
         {{"Caption", "0"}, {"Tag", ""}, clear, yellow, centred}},
        {"Label22",
         4,
         periodLeft + PeriodWidth + 50,
         Row3,
         450,
         SmallHeight,
         p,
         {{"Caption", "Period"}, clear, white, small}},
        {"Label22",
         3,
         VisitorTol,
         Row3,
         TolWidth,
         SmallHeight,
         p,
         {{"Caption", "TOL"}, clear, white, small, centred}},
        {"Label30",
         1,
         VisitorFouls + 50 + FoulWidth / 2 - CounterWidth / 2,
         Row3,
         CounterWidth,
         SmallHeight,
         p,
         {{"Caption", "0"}, clear, white, centred}},
        {"lblScoreboard",
         3,
         VisitorScore,
         Row3,
         ScoreWidth,
         SmallHeight,
         p,
         {{"Caption", "0"}, clear, yellow, centred}},
        // Time-outs left, the home bonus mark and the possession arrows.
        {"lblBonusText",
         0,
         FoulsLeft + 30 + 170,
         Row4,
         ArrowWidth,
         SmallHeight,
         p,
         {{"Caption", "-"}, clear, white, centred}},
        {"Label14", 2, TolLeft, Row4, TolWidth, SmallHeight, p, {{"Caption", "5"}, clear, green, centred}},
        {"lblBonus",
         0,
         HomeF + FWidth + 10,
         Row4,
         ArrowWidth,
         SmallHeight,
         p,
         {{"Caption", "<"}, clear, unlit, bold}},
        {"lblBonus",
         1,
         VisitorF - ArrowWidth,
         Row4,
         ArrowWidth,
         SmallHeight,
         p,
         {{"Caption", ">"}, clear, unlit, bold}},
        {"Label14", 3, VisitorTol, Row4, TolWidth, SmallHeight, p, {{"Caption", "0"}, clear, green, centred}},
        // Full and partial time-outs of each side, with their "F" captions.
        {"Label14", 6, TolLeft, Row5, HalfTol, SmallHeight, p, {{"Caption", "2"}, clear, green, centred}},
        {"Label14",
         5,
         TolLeft + TolWidth - HalfTol,
         Row5,
         HalfTol,
         SmallHeight,
         p,
         {{"Caption", "3"}, clear, green, centred}},
        {"Label22", 6, HomeF, Row5, FWidth, SmallHeight, p, {{"Caption", "F"}, clear, white, small}},
        {"Label22", 7, VisitorF, Row5, FWidth, SmallHeight, p, {{"Caption", "F"}, clear, white, small}},
        {"Label14", 7, VisitorTol, Row5, HalfTol, SmallHeight, p, {{"Caption", "3"}, clear, green, centred}},
        {"Label14",
         8,
         VisitorTol + TolWidth - HalfTol,
         Row5,
         HalfTol,
         SmallHeight,
         p,
         {{"Caption", "2"}, clear, green, centred}},
        // The fold label in the bottom right corner opens the panel to 1470 and shows the two
        // clock buttons below 1100; the first-half counters are kept there, hidden.
        {"lblSettings",
         -1,
         W - 195 - 20,
         1100 - 240 - 20,
         195,
         240,
         p,
         {{"Caption", "v"}, clear, white, {"FontSize", "10"}, bold, centred}},
        {"cmdClock",
         1,
         W / 2 - 50 - 1200,
         1130,
         1200,
         300,
         p,
         {{"Caption", "Next Period"}, grey, graphical, hidden}},
        {"cmdClock",
         2,
         W / 2 + 50,
         1130,
         1200,
         300,
         p,
         {{"Caption", "ReSet Clock"}, grey, graphical, hidden}},
        {"txtFirstHalfFoul", 0, 40, 1130, 255, 285, p, {hidden}},
        {"txtFirstHalfTime", 0, 310, 1130, 255, 285, p, {hidden}},
        {"txtFirstHalfTime", 2, 580, 1130, 255, 285, p, {hidden}},
        {"txtFirstHalfTime", 3, 3360, 1130, 255, 285, p, {hidden}},
        {"txtFirstHalfTime", 1, 3630, 1130, 255, 285, p, {hidden}},
        {"txtFirstHalfFoul", 1, 3900, 1130, 255, 285, p, {hidden}},
    };
}

// panelBackDrop (6240 x 1140) shows at both ends of the clock panel that lies over its middle
// (1027 to 5212): the home side name, picture and camera button at the left, the visitor's with
// the big clock button at the right.
forms::DesignTable backdrop() {
    const std::string_view p = "panelBackDrop";
    return {
        {"lblWhoisHome", 0, 60, 45, 540, 225, p, {{"Caption", "HOME"}, centred}},
        {"PhotoHome", 0, 60, 300, 540, 510, p},
        // The two time-out buttons beside the home picture, in their narrow form.
        {"lblOptions",
         10,
         630,
         300,
         390,
         270,
         p,
         {{"Caption", "30"}, {"Tag", ""}, grey, centred, {"FontSize", "11"}}},
        {"lblOptions",
         9,
         630,
         585,
         390,
         270,
         p,
         {{"Caption", "60"}, {"Tag", ""}, grey, centred, {"FontSize", "11"}}},
        {"cmdClock", 3, 60, 855, 930, 255, p, {{"Caption", "Camera"}, grey, graphical}},
        {"lblWhoisHome", 1, 5267, 45, 720, 225, p, {{"Caption", "VISITOR"}, centred}},
        {"PhotoVisitor", 0, 5267, 300, 540, 510, p},
        // The charge and jump ball buttons beside the visitor picture, mirroring the time-outs.
        {"lblOptionTChrg", 3, 5837, 300, 390, 270, p, {{"Caption", "TC"}, grey, centred, {"FontSize", "11"}}},
        {"lblOptionTChrg", 4, 5837, 585, 390, 270, p, {{"Caption", "JB"}, grey, centred, {"FontSize", "11"}}},
        {"cmdClockLarge", -1, 5267, 855, 930, 255, p, {{"Caption", "Clock"}, grey, graphical}},
    };
}

forms::DesignTable looseControls() {
    return {
        // Right of the game list's exit button (Panel3D3 at 60, 1200; the button at 60, 7185,
        // 750 x 435), as wide as the rest of the game list's width (1500).
        {"cmdLiveExit",
         -1,
         60 + 60 + 750 + 10,
         1200 + 7185,
         1500 - 750 - 25,
         435,
         "Picture1",
         {{"Caption", "LiveScore"}, {"FontSize", "7"}}},
        // The live output marker: a small circle in the status row, shown while live output runs.
        {"shpXML",
         -1,
         14300,
         8970,
         195,
         195,
         "Picture1",
         {{"Shape", "3"}, {"FillStyle", "0"}, {"BorderColor", "&H0000C000&"}, hidden}},
        // The shot entry panel's period, at the right end of its detail bar.
        {"lblQtr", -1, 5820 - 480 - 100, 45, 480, 225, "lblQuarter", {{"Caption", "-"}, centred}},
        {"Timer1",
         -1,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         {},
         {{"Interval", "100"}, disabled}},
        {"TimerCamera",
         -1,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         {},
         {{"Interval", "1000"}, disabled}},
        {"SpinTimerUp",
         -1,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         {},
         {{"Interval", "200"}, disabled, {"Tag", ""}}},
        {"SpinTimerDn",
         -1,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         forms::Keep,
         {},
         {{"Interval", "200"}, disabled, {"Tag", ""}}},
    };
}

}  // namespace

forms::DesignTable gamesClockDesign() {
    forms::DesignTable t = scoreboard();
    for (auto part : {backdrop(), looseControls()})
        t.insert(t.end(), part.begin(), part.end());
    return t;
}
