#include "game/games_header_controls.h"

#include <string>

namespace {

using Property = std::pair<std::string_view, std::string_view>;

// Line score in Panel3D1: headings on the first row, the opponent on the second, the own team on
// the third; columns date/type, side marker, team name, final score, then the seven periods.
constexpr int HeadingTop = 60, HeadingHeight = 225;
constexpr int UpperTop = 330, LowerTop = 705, RowHeight = 315;
constexpr int NameLeft = 2580, NameWidth = 1500;
constexpr int FinalLeft = 4140, FinalWidth = 480;
constexpr int PeriodLeft = 4680, PeriodPitch = 450, PeriodWidth = 420;
constexpr int Periods = 7;
// Right of the periods: the site, the import buttons and the web picture.
constexpr int SideLeft = 7860, SideWidth = 840, ButtonWidth = 390;

// Sizes of the window's client picture and of the factors strip.
constexpr int WindowWidth = 15300, Picture1Height = 9330, StripWidth = 6240;

// Game factors strip in SSPanel3: six columns of two boxes under one heading.
constexpr int FactorLeft = 300, FactorPitch = 645, FactorWidth = 600, FactorHeight = 300;
constexpr int FactorUpperTop = 285, FactorLowerTop = 615;
constexpr int Factors = 6;

const Property hidden = {"Visible", "False"};
const Property centred = {"Alignment", "2"};
const Property white = {"BackColor", "&H00FFFFFF&"};

// The period columns: a ribbon button over the opponent's box (odd index) and the own box (even).
void addPeriodColumns(forms::DesignTable& t) {
    for (int k = 1; k <= Periods; ++k) {
        const int left = PeriodLeft + (k - 1) * PeriodPitch;
        t.push_back({"Periods3D2",
                     k,
                     left,
                     HeadingTop,
                     PeriodWidth,
                     HeadingHeight,
                     "Panel3D1",
                     {{"Value", "False"}}});
        t.push_back({"txtRunsGiven",
                     2 * k + 1,
                     left,
                     UpperTop,
                     PeriodWidth,
                     RowHeight,
                     "Panel3D1",
                     {centred, white}});
        t.push_back({"txtRunsGiven",
                     2 * k + 2,
                     left,
                     LowerTop,
                     PeriodWidth,
                     RowHeight,
                     "Panel3D1",
                     {centred, white}});
    }
}

// The factor columns: opponent on the upper row (odd index), own team below (even).
void addFactorColumns(forms::DesignTable& t) {
    for (int j = 0; j < Factors; ++j) {
        const int left = FactorLeft + j * FactorPitch;
        t.push_back({"txtRunsGiven",
                     17 + 2 * j,
                     left,
                     FactorUpperTop,
                     FactorWidth,
                     FactorHeight,
                     "SSPanel3",
                     {centred}});
        t.push_back({"txtRunsGiven",
                     18 + 2 * j,
                     left,
                     FactorLowerTop,
                     FactorWidth,
                     FactorHeight,
                     "SSPanel3",
                     {centred}});
    }
}

forms::DesignTable lineScore() {
    forms::DesignTable t = {
        {"lblDate", -1, 90, HeadingTop, 1020, HeadingHeight, "Panel3D1", {{"Caption", "Date"}}},
        {"Label21", -1, 1200, HeadingTop, 885, HeadingHeight, "Panel3D1", {{"Caption", "Time"}}},
        {"lblGameNumber", -1, NameLeft, HeadingTop, NameWidth, HeadingHeight, "Panel3D1"},
        {"Label2",
         20,
         FinalLeft,
         HeadingTop,
         FinalWidth,
         HeadingHeight,
         "Panel3D1",
         {{"Caption", "Final"}, centred}},
        {"txtRunsGiven", 1, 90, UpperTop, 1020, RowHeight, "Panel3D1", {{"Text", "11/24/09"}}},
        {"txtRunsGiven", 2, 1170, UpperTop, 915, RowHeight, "Panel3D1"},
        {"lblWhoisHome", 3, 2340, UpperTop + 45, 210, HeadingHeight, "Panel3D1", {{"Caption", "V"}, centred}},
        {"txtTeam",
         -1,
         NameLeft,
         UpperTop,
         NameWidth,
         RowHeight,
         "Panel3D1",
         {{"Style", "0"}, {"Sorted", "True"}, {"Text", "Opponent"}}},
        {"txtRunsGiven", 0, FinalLeft, UpperTop, FinalWidth, RowHeight, "Panel3D1", {centred}},
        {"cmbGameType", -1, 90, LowerTop, 1995, RowHeight, "Panel3D1", {{"Style", "0"}, {"Sorted", "False"}}},
        {"Label3", -1, 2100, LowerTop + 45, 180, HeadingHeight, "Panel3D1", {{"Caption", ">"}, centred}},
        {"lblWhoisHome", 2, 2340, LowerTop + 45, 210, HeadingHeight, "Panel3D1", {{"Caption", "H"}, centred}},
        // Label27 takes the own team's row only for a totals record; it is not shown otherwise.
        {"Label27", -1, NameLeft, LowerTop + 45, NameWidth, HeadingHeight, "Panel3D1", {hidden}},
        {"lblUsScore", 0, NameLeft, LowerTop + 45, NameWidth, HeadingHeight, "Panel3D1", {{"Caption", "Us"}}},
        {"lblRunsScored",
         -1,
         FinalLeft,
         LowerTop + 45,
         FinalWidth,
         HeadingHeight,
         "Panel3D1",
         {{"Caption", "0"}, centred}},
        {"imgWeb", -1, SideLeft, HeadingTop, ButtonWidth, HeadingHeight, "Panel3D1", {hidden}},
        {"cmbSite",
         -1,
         SideLeft,
         UpperTop,
         SideWidth,
         RowHeight,
         "Panel3D1",
         {{"Style", "0"}, {"Sorted", "False"}}},
        {"cmdImportGame",
         -1,
         SideLeft,
         LowerTop,
         ButtonWidth,
         RowHeight,
         "Panel3D1",
         {{"Caption", ""}, {"Style", "1"}}},
        {"cmdImportPalm",
         -1,
         SideLeft + SideWidth - ButtonWidth,
         LowerTop,
         ButtonWidth,
         RowHeight,
         "Panel3D1",
         {{"Caption", ""}, {"Style", "1"}}},
        // The spinner is moved beside the box under the pointer; it starts hidden beside the final.
        {"vscrollRunsGiven",
         0,
         60 + FinalLeft + FinalWidth - 50,
         30 + UpperTop,
         225,
         RowHeight,
         "Picture1",
         {hidden}},
    };
    addPeriodColumns(t);
    return t;
}

// The information view's fields above its notes: location and rating, site, attendance, the video
// link and its start time, the link identifier and the linked console game. They take the
// panel's top 1500 twips; the notes box fills the panel below them.
forms::DesignTable informationFields() {
    return {
        {"cmbField", -1, 60, 60, 2400, RowHeight, "pctStats(2)", {{"Style", "0"}, {"Sorted", "False"}}},
        {"lblWeather",
         -1,
         2580,
         105,
         1020,
         HeadingHeight,
         "pctStats(2)",
         {{"Caption", "Team Rating:"}, {"Alignment", "1"}}},
        {"cmbWeather", -1, 3660, 60, 2100, RowHeight, "pctStats(2)", {{"Style", "0"}, {"Sorted", "False"}}},
        {"OptHomeAway", 0, 60, 435, 780, RowHeight, "pctStats(2)", {{"Caption", "Home"}}},
        {"OptHomeAway", 1, 900, 435, 780, RowHeight, "pctStats(2)", {{"Caption", "Away"}}},
        {"OptHomeAway", 2, 1740, 435, 900, RowHeight, "pctStats(2)", {{"Caption", "Neutral"}}},
        {"Label55", 0, 2760, 480, 960, HeadingHeight, "pctStats(2)", {{"Caption", "Attendance:"}}},
        {"txtNew", 0, 3780, 435, 1980, RowHeight, "pctStats(2)"},
        {"Label55", 1, 60, 855, 1860, HeadingHeight, "pctStats(2)", {{"Caption", "Video/HTML Game Link:"}}},
        {"txtNew",
         1,
         1980,
         810,
         2400,
         RowHeight,
         "pctStats(2)",
         {{"Text", "http://"}, {"ToolTipText", "link to game video or webpage"}}},
        {"txtNew", 2, 4440, 810, 1320, RowHeight, "pctStats(2)", {{"ToolTipText", "UTC Video Start Time"}}},
        {"txtPlovik",
         -1,
         60,
         1185,
         2880,
         RowHeight,
         "pctStats(2)",
         {{"ToolTipText", "Tallmark Game File Location"}}},
        {"txtQuillet", -1, 3000, 1185, 2760, RowHeight, "pctStats(2)"},
    };
}

// The game factors strip: heading, side markers, the twelve boxes, the panel's two commands at
// its top right and the four factors grid right of the boxes, under the commands.
forms::DesignTable factorsStrip() {
    const int gridLeft = FactorLeft + (Factors - 1) * FactorPitch + FactorWidth + 50;
    forms::DesignTable t = {
        {"Label2",
         0,
         FactorLeft,
         30,
         3870,
         HeadingHeight,
         "SSPanel3",
         {{"Caption", "     Paint     off-TO  2nd-Ch   Trans   Bench     Ucst "}}},
        {"lblWhoisHome",
         5,
         60,
         FactorUpperTop + 30,
         210,
         HeadingHeight,
         "SSPanel3",
         {{"Caption", "V"}, centred}},
        {"lblWhoisHome",
         4,
         60,
         FactorLowerTop + 30,
         210,
         HeadingHeight,
         "SSPanel3",
         {{"Caption", "H"}, centred}},
        {"lblFactors", 0, StripWidth - 480 - 100, 30, 480, HeadingHeight, "SSPanel3", {{"Caption", "Close"}}},
        {"lblFactors",
         1,
         StripWidth - 480 - 100 - 300 - 645,
         30,
         645,
         HeadingHeight,
         "SSPanel3",
         {{"Caption", "Scoring"}}},
        {"GridFourFactors",
         -1,
         gridLeft,
         HeadingHeight + 35,
         StripWidth - gridLeft - 50,
         1140 - HeadingHeight - 35 - 15,
         "SSPanel3",
         {{"ForeColor", "&H00333639&"}}},
    };
    addFactorColumns(t);
    return t;
}

// A selected player card: picture at the left, the name across the top, the NET figure and the
// points beside each other, then field goals and three-pointers, then free throws.
void addCard(forms::DesignTable& t, std::string_view card, std::string_view stats, std::string_view photo,
             int labelBase) {
    const int width = 3600, nameLeft = 30 + 780;
    t.push_back({photo, 6, 30, 30, 780, 990, card});
    t.push_back({"lblHomeStatsLabel",
                 labelBase + 1,
                 nameLeft,
                 30,
                 width - 780 - 30 - 55,
                 HeadingHeight,
                 card,
                 {{"Caption", labelBase == 0 ? "GAMES:" : "GAMES"}, {"FontBold", "True"}}});
    t.push_back(
        {"lblHomeStatsLabel", labelBase, nameLeft, 285, 450, HeadingHeight, card, {{"Caption", "NET"}}});
    const Property zero = {"Caption", "0"};
    t.push_back({stats, 0, 1290, 285, 600, HeadingHeight, card, {zero}});
    t.push_back({stats, 4, 1950, 285, 1500, HeadingHeight, card, {zero}});
    t.push_back({stats, 1, nameLeft, 540, 1320, HeadingHeight, card, {zero}});
    t.push_back({stats, 2, 2190, 540, 1320, HeadingHeight, card, {zero}});
    t.push_back({stats, 3, nameLeft, 795, 1320, HeadingHeight, card, {zero}});
}

forms::DesignTable statusRow() {
    // The widen/narrow pictures sit 170 above Picture1's bottom, right of the status line.
    constexpr int pictureWidth = 240, pictureHeight = 190;
    constexpr int top = Picture1Height - pictureHeight - 170;
    constexpr int widerLeft = WindowWidth - pictureWidth - 270;
    constexpr int narrowerLeft = widerLeft - pictureWidth;
    return {
        {"imgWider", 0, widerLeft, top, pictureWidth, pictureHeight, "Picture1"},
        {"imgWider", 1, narrowerLeft, top, pictureWidth, pictureHeight, "Picture1"},
        {"lblStatusLine", -1, 0, top, narrowerLeft - 50, pictureHeight, "Picture1", {{"Caption", ""}}},
    };
}

}  // namespace

forms::DesignTable gamesHeaderDesign() {
    forms::DesignTable t = lineScore();
    for (auto part : {informationFields(), factorsStrip(), statusRow()})
        t.insert(t.end(), part.begin(), part.end());
    addCard(t, "panelPlayer(0)", "lblHomeStats", "PhotoHome", 0);
    addCard(t, "panelPlayer(1)", "lblVisitorStats", "PhotoVisitor", 7);
    return t;
}
