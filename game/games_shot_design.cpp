#include "game/games_shot_controls.h"

#include <array>

// The live entry panel pctStats(1) (5860 x 4320) as the standard live arrangement fills it: on top
// the entry line between the two defence selectors, then the stat-button row and the made/missed
// row, the court picture between the two columns of court labels (laid out in the court table),
// and the shot tools under the court. The shot detail bar and the pop-up panels lie over the court
// and start hidden.
namespace {

using Property = std::pair<std::string_view, std::string_view>;
constexpr Property hidden = {"Visible", "False"};
constexpr Property silver = {"BackColor", "&HC0C0C0&"};
constexpr Property centred = {"Alignment", "2"};
constexpr Property bigFont = {"FontSize", "12"};

// Horizontal band of the court picture inside pctStats(1), shared with the court table.
constexpr int CourtLeft = 645;
constexpr int CourtWidth = 4560;
constexpr int CourtTop = 1260;
constexpr int CourtHeight = 2325;

constexpr int EntryTop = 15;
constexpr int StatRowTop = 345;
constexpr int MadeRowTop = 795;
constexpr int ButtonHeight = 435;
constexpr int ToolRowTop = 3600;
constexpr int PointsRowTop = 3975;
constexpr int SmallHeight = 255;

struct Button {
    std::string_view name;
    int index;
    int width;
    std::string_view caption;
    std::string_view toolTip = {};
};

// A row of buttons from `left`, `gap` twips apart.
void buttonRow(forms::DesignTable& rows, int left, int top, int gap, std::initializer_list<Button> buttons) {
    for (const Button& b : buttons) {
        forms::DesignValues row{
            b.name,        b.index,
            left,          top,
            b.width,       ButtonHeight,
            "pctStats(1)", {{"Caption", b.caption}, silver, centred, bigFont, {"Tag", ""}}};
        if (!b.toolTip.empty()) row.properties.emplace_back("ToolTipText", b.toolTip);
        rows.push_back(std::move(row));
        left += b.width + gap;
    }
}

void entryAndButtons(forms::DesignTable& rows) {
    rows.push_back({"cmbShotType", 4, 15, EntryTop, 615, 315, "pctStats(1)", {{"Text", "Man"}, {"Tag", ""}}});
    rows.push_back(
        {"cmbShotType", 5, 5220, EntryTop, 615, 315, "pctStats(1)", {{"Text", "Man"}, {"Tag", ""}}});
    rows.push_back({"txtEvents",
                    -1,
                    CourtLeft,
                    EntryTop,
                    CourtWidth,
                    315,
                    "pctStats(1)",
                    {{"Text", "Keyboard Entry Here"}, {"Tag", ""}}});
    rows.push_back({"pctShotChart",
                    7,
                    CourtLeft + CourtWidth - 315,
                    EntryTop,
                    315,
                    315,
                    "pctStats(1)",
                    {{"ToolTipText", "Turn on/off keyboard entry"}, {"BorderStyle", "0"}, hidden}});
    // Stat buttons level with the first court label, in the standard order.
    buttonRow(rows, CourtLeft, StatRowTop, 15,
              {{"lblOptions", 3, 465, "Ast"},
               {"lblOptions", 4, 465, "TO"},
               {"lblOptions", 5, 585, "Steal"},
               {"lblOptions", 8, 570, "Foul"},
               {"lblOptions", 11, 435, "Tec"},
               {"lblOptions", 0, 615, "Block"},
               {"lblOptions", 1, 435, "OR"},
               {"lblOptions", 2, 435, "DR"}});
    // "< Reb>" lies over OR and DR while a rebound is asked for; "DPts" belongs to side scoring.
    rows.push_back({"lblOptions",
                    12,
                    4305,
                    StatRowTop,
                    885,
                    ButtonHeight,
                    "pctStats(1)",
                    {{"Caption", "< Reb>"}, silver, centred, bigFont, {"Tag", ""}, hidden}});
    rows.push_back({"lblOptions",
                    13,
                    3675,
                    StatRowTop,
                    615,
                    ButtonHeight,
                    "pctStats(1)",
                    {{"Caption", "DPts"}, silver, centred, bigFont, {"Tag", ""}, hidden}});
    // Made/missed row under it; with uncontested shots off "UA" and "LS" take the two "C" places.
    buttonRow(rows, CourtLeft, MadeRowTop, 75,
              {{"lblMadeMissed", 7, 450, "UA", "UnAssisted Shot Made"},
               {"lblMadeMissed", 0, 780, " Made"},
               {"lblMadeMissed", 3, 480, "P", "Put Back Made"},
               {"lblMadeMissed", 2, 660, "FT"},
               {"lblMadeMissed", 4, 465, "P", "Put Back Missed"},
               {"lblMadeMissed", 1, 780, "Miss"},
               {"lblMadeMissed", 8, 450, "LS", "Last Second Shot Missed"}});
    rows.push_back({"lblMadeMissed",
                    5,
                    CourtLeft,
                    MadeRowTop,
                    450,
                    ButtonHeight,
                    "pctStats(1)",
                    {{"Caption", "C"}, silver, centred, bigFont, {"Tag", ""}, hidden}});
    rows.push_back({"lblMadeMissed",
                    6,
                    CourtLeft + 4110,
                    MadeRowTop,
                    450,
                    ButtonHeight,
                    "pctStats(1)",
                    {{"Caption", "C"}, silver, centred, bigFont, {"Tag", ""}, hidden}});
    rows.push_back(
        {"lblStats", 1, 45, EntryTop, 5760, SmallHeight, "pctStats(1)", {{"Caption", "Possession"}, hidden}});
}

// The court picture and what lies on it (coordinates inside Picture2 from here on).
void court(forms::DesignTable& rows) {
    rows.push_back({"Picture2",
                    -1,
                    CourtLeft,
                    CourtTop,
                    CourtWidth,
                    CourtHeight,
                    "pctStats(1)",
                    {{"AutoRedraw", "True"}, {"BackColor", "&H91B8D5&"}, {"Tag", ""}}});
    struct Zone {
        int left, top, width;
    };
    constexpr std::array<Zone, 10> zones = {{{480, 1350, 450},
                                             {120, 540, 450},
                                             {1830, 2040, 450},
                                             {3375, 1320, 450},
                                             {3735, 540, 450},
                                             {900, 540, 450},
                                             {1830, 570, 450},
                                             {2620, 400, 435},
                                             {1830, 1140, 450},
                                             {1800, 150, 450}}};
    for (int i = 0; i < 10; ++i) {
        const Zone& z = zones[static_cast<std::size_t>(i)];
        rows.push_back({"lblShotPercent",
                        i,
                        z.left,
                        z.top,
                        z.width,
                        285,
                        "Picture2",
                        {{"Caption", "4/8"}, {"ForeColor", "&H404040&"}, centred, hidden}});
    }
    const int selectorTop = CourtHeight - 315 - 90;
    rows.push_back(
        {"cmbShotType", 3, 45, selectorTop, 1155, 315, "Picture2", {{"Text", "Play.."}, {"Tag", ""}}});
    rows.push_back({"Label5", 10, 1245, selectorTop + 20, 195, 255, "Picture2", {{"Caption", "-"}}});
    const int chartLeft = CourtWidth - 300 - 100;
    rows.push_back({"pctShotChart",
                    6,
                    chartLeft,
                    selectorTop + 20,
                    300,
                    255,
                    "Picture2",
                    {{"ToolTipText", "Display Team Shot Chart"}}});
    rows.push_back(
        {"Label5",
         11,
         chartLeft - 195 - 100,
         selectorTop + 80,
         195,
         255,
         "Picture2",
         {{"Caption", "-"}, {"ForeColor", "&H404040&"}, {"ToolTipText", "Tap for Options"}, {"Tag", ""}}});
    rows.push_back({"lblShotValue",
                    0,
                    60,
                    60,
                    255,
                    285,
                    "Picture2",
                    {{"Caption", ""}, {"ToolTipText", ""}, {"Tag", ""}, hidden}});
    rows.push_back({"lblShotValue",
                    1,
                    CourtWidth - 255,
                    60,
                    255,
                    285,
                    "Picture2",
                    {{"Caption", ""}, {"Tag", ""}, hidden}});
    rows.push_back({"lblPopup",
                    -1,
                    CourtWidth / 2 - 600,
                    1020,
                    1200,
                    285,
                    "Picture2",
                    {{"Caption", "Rebound"}, {"BackColor", "&HFFFFFF&"}, centred, hidden}});
    rows.push_back({"lblxy", -1, 60, 360, 1200, 255, "Picture2", {{"Caption", ""}, hidden}});
    rows.push_back({"shpShotLocation", -1, 0, 0, 300, 300, "Picture2", {{"Tag", ""}, hidden}});
    rows.push_back({"shpShotDrag", -1, 0, 0, 300, 300, "Picture2", {hidden}});
    // Free-throw strip under the made/missed buttons, its labels as wide as the buttons above.
    rows.push_back({"pctFouls", -1, 525, 15, 3240, 405, "Picture2", {hidden}});
    constexpr std::array<Button, 5> throws = {{{"lblFreeThrows", 0, 750, "1:1"},
                                               {"lblFreeThrows", 1, 480, "1"},
                                               {"lblFreeThrows", 2, 660, "2"},
                                               {"lblFreeThrows", 3, 480, "3"},
                                               {"lblFreeThrows", 4, 780, "Tech"}}};
    int left = 15;
    for (const Button& b : throws) {
        rows.push_back({b.name,
                        b.index,
                        left,
                        15,
                        b.width,
                        375,
                        "pctFouls",
                        {{"Caption", b.caption}, silver, centred, bigFont, {"Tag", ""}}});
        left += b.width + 15;
    }
    // Period tabs along the court's bottom edge, between the play selector and the chart button.
    for (int i = 1; i <= 9; ++i) {
        static constexpr std::array<std::string_view, 9> tips = {
            "View shots in 1st period",   "View shots in 2nd period",   "View shots in 3rd period",
            "View shots in 4th period",   "View shots in 1st overtime", "View shots in 2nd Overtime",
            "View shots in 3rd Overtime", "Show shots in All Periods",  "Hide all shots"};
        rows.push_back({"ssShotPeriods",
                        i,
                        2145 + (i - 1) * 240,
                        CourtTop + CourtHeight - 255 - 20,
                        225,
                        255,
                        "pctStats(1)",
                        {{"ToolTipText", tips[static_cast<std::size_t>(i - 1)]}}});
    }
}

// The shot detail bar: over the court from the made/missed row down to the shot tools.
void detailBar(forms::DesignTable& rows) {
    constexpr int barWidth = 5820;
    rows.push_back({"lblQuarter",
                    -1,
                    15,
                    MadeRowTop + 15,
                    barWidth,
                    ToolRowTop - MadeRowTop - 15,
                    "pctStats(1)",
                    {{"Tag", ""}, hidden}});
    rows.push_back({"Label9", 0, CourtLeft, 45, 600, SmallHeight, "lblQuarter", {{"Caption", "Shot #:"}}});
    rows.push_back(
        {"lblShotInfo", 0, CourtLeft + 645, 45, 450, SmallHeight, "lblQuarter", {{"Caption", ""}}});
    rows.push_back({"lblShotMadeMiss",
                    0,
                    barWidth / 2 - 600 - 50,
                    15,
                    600,
                    285,
                    "lblQuarter",
                    {{"Caption", "Made"}, silver, centred}});
    rows.push_back({"lblShotMadeMiss",
                    1,
                    barWidth / 2 + 50,
                    15,
                    600,
                    285,
                    "lblQuarter",
                    {{"Caption", "Miss"}, silver, centred}});
    rows.push_back({"Label9", 1, 4320, 70, 420, SmallHeight, "lblQuarter", {{"Caption", "Prd:"}}});
    rows.push_back({"txtPeriod", -1, 4755, 15, 450, 315, "lblQuarter", {{"Text", "1"}}});
    rows.push_back({"Label9",
                    2,
                    barWidth - 195 - 50,
                    MadeRowTop + 30,
                    195,
                    SmallHeight,
                    "pctStats(1)",
                    {{"Caption", "x"}, hidden}});
    // Shot levels in the strip left of the court, shot origins and the sync box right of it.
    constexpr std::array<Button, 4> levels = {{{"lblShotLevel", 0, 0, "UC", "UnContested Shot"},
                                               {"lblShotLevel", 1, 0, "BK", "Blocked Shot"},
                                               {"lblShotLevel", 2, 0, "LS", "Last Second Shot"},
                                               {"lblShotLevel", 3, 0, "BD", "Bad Shot"}}};
    for (const Button& b : levels) {
        forms::DesignValues row{
            b.name,       b.index,
            90,           420 + b.index * 330,
            450,          285,
            "lblQuarter", {{"Caption", b.caption}, {"ToolTipText", b.toolTip}, silver, centred}};
        if (b.index == 3) row.properties.push_back(hidden);
        rows.push_back(std::move(row));
    }
    struct Mode {
        std::string_view caption, toolTip, color;
    };
    constexpr std::array<Mode, 3> modes = {{{"TO", "off Turnover", "&HC00000&"},
                                            {"2C", "2nd Chance", "&H841BDA&"},
                                            {"TR", "in Transition", "&H365A8F&"}}};
    for (int i = 0; i < 3; ++i) {
        const Mode& m = modes[static_cast<std::size_t>(i)];
        rows.push_back(
            {"lblShotMode",
             i,
             5280,
             420 + i * 330,
             450,
             285,
             "lblQuarter",
             {{"Caption", m.caption}, {"ToolTipText", m.toolTip}, {"ForeColor", m.color}, silver, centred}});
    }
    rows.push_back(
        {"chkPost",
         -1,
         5295,
         1410,
         420,
         285,
         "lblQuarter",
         {{"Caption", ">"}, {"ToolTipText", "Sync Shots with Statistics"}, {"Value", "0"}, {"Tag", "0"}}});
    // Play, option and defence filters under the court; hidden until the game type asks for them.
    const int filterTop = 2400;
    rows.push_back(
        {"cmbShotType", 1, CourtLeft, filterTop, 1500, 315, "lblQuarter", {{"Text", "Play"}, hidden}});
    rows.push_back(
        {"cmbShotType", 7, CourtLeft + 1605, filterTop, 1200, 315, "lblQuarter", {{"Text", "Opt"}, hidden}});
    rows.push_back({"cmbShotType",
                    0,
                    CourtLeft + CourtWidth - 1500,
                    filterTop,
                    1500,
                    315,
                    "lblQuarter",
                    {{"Text", "Def"}, hidden}});
    rows.push_back({"cmbShotType", 2, CourtLeft + 45, 2010, 900, 315, "lblQuarter", {{"Text", ""}, hidden}});
    rows.push_back(
        {"cmbShotType", 6, CourtLeft + 1005, 2010, 900, 315, "lblQuarter", {{"Text", ""}, hidden}});
}

// Shot tools under the court: the tool labels with the period and zone switches, then the
// possession points with their captions.
void shotTools(forms::DesignTable& rows) {
    constexpr std::array<Button, 6> tools = {
        {{"lblShotChart", 0, 450, "Edit", "Select and Edit Shots"},
         {"lblShotChart", 1, 450, "Move", "Move Shot Location"},
         {"lblShotChart", 2, 450, "Add", "Add New Made or Missed Shots"},
         {"lblShotChart", 3, 450, "Del", "Delete Shots"},
         {"lblShotChart", 4, 450, "View", "View Shots for One Player by Type"},
         {"lblShotChart", 5, 450, "Team", "View Shots for All Players by Type"}}};
    int left = CourtLeft + 60;
    for (const Button& b : tools) {
        rows.push_back({b.name,
                        b.index,
                        left,
                        ToolRowTop,
                        b.width,
                        SmallHeight,
                        "pctStats(1)",
                        {{"Caption", b.caption}, {"ToolTipText", b.toolTip}, {"Tag", ""}, centred}});
        left += b.width + 135;
    }
    rows.push_back({"cmdShotChart",
                    4,
                    CourtLeft + 585,
                    ToolRowTop - 50,
                    600,
                    345,
                    "pctStats(1)",
                    {{"Caption", "Close"}, {"Tag", ""}, hidden}});
    rows.push_back({"lblPeriod",
                    -1,
                    left,
                    ToolRowTop,
                    360,
                    SmallHeight,
                    "pctStats(1)",
                    {{"Caption", "Prd"}, silver, centred}});
    rows.push_back({"lblShotZones",
                    -1,
                    left + 495,
                    ToolRowTop,
                    420,
                    SmallHeight,
                    "pctStats(1)",
                    {{"Caption", "Zone"}, {"ToolTipText", "Display shots made by zone"}, silver, centred}});
    struct Pair {
        std::string_view caption;
        int captionWidth;
    };
    constexpr std::array<Pair, 4> pairs = {{{"   Paint:", 600}, {"TO:", 330}, {"2nd:", 360}, {"Tran:", 390}}};
    left = CourtLeft + 60;
    for (int i = 0; i < 4; ++i) {
        const Pair& p = pairs[static_cast<std::size_t>(i)];
        rows.push_back({"Label4",
                        i,
                        left,
                        PointsRowTop,
                        p.captionWidth,
                        SmallHeight,
                        "pctStats(1)",
                        {{"Caption", p.caption}, {"Alignment", "1"}}});
        left += p.captionWidth + 15;
        rows.push_back({"lblShotPts",
                        i,
                        left,
                        PointsRowTop,
                        330,
                        SmallHeight,
                        "pctStats(1)",
                        {{"Caption", "000"}, {"Tag", ""}}});
        left += 330 + 195;
    }
    // The fifth pair and the sixth value show only in the wide arrangement.
    rows.push_back(
        {"Label4", 4, left, PointsRowTop, 300, SmallHeight, "pctStats(1)", {{"Caption", ""}, hidden}});
    rows.push_back({"lblShotPts",
                    4,
                    left + 315,
                    PointsRowTop,
                    330,
                    SmallHeight,
                    "pctStats(1)",
                    {{"Caption", "000"}, {"Tag", ""}, hidden}});
    rows.push_back({"lblShotPts",
                    5,
                    left + 315,
                    PointsRowTop,
                    330,
                    SmallHeight,
                    "pctStats(1)",
                    {{"Caption", "000"}, {"Tag", ""}, hidden}});
}

// Pop-up panels over the court: the kind of a turnover, and the user stat / defensive points panel.
void popUps(forms::DesignTable& rows) {
    constexpr int cellWidth = 990, cellHeight = 405, gap = 30;
    constexpr int panelWidth = 3 * cellWidth + 4 * gap, panelHeight = 2 * cellHeight + 3 * gap;
    rows.push_back({"pictureTurnovers",
                    -1,
                    CourtLeft + (CourtWidth - panelWidth) / 2,
                    CourtTop + (CourtHeight - panelHeight) / 2,
                    panelWidth,
                    panelHeight,
                    "pctStats(1)",
                    {hidden}});
    constexpr std::array<std::string_view, 6> kinds = {"Traveling", "Stolen",   "Bad Pass",
                                                       "Other",     "Off Foul", "User"};
    for (int i = 0; i < 6; ++i)
        rows.push_back({"lblTurnovers",
                        i,
                        gap + (i % 3) * (cellWidth + gap),
                        gap + (i / 3) * (cellHeight + gap),
                        cellWidth,
                        cellHeight,
                        "pictureTurnovers",
                        {{"Caption", kinds[static_cast<std::size_t>(i)]}, silver, centred, {"Tag", ""}}});

    rows.push_back({"PictureCustom", -1, CourtLeft, CourtTop, CourtWidth, 1380, "pctStats(1)", {hidden}});
    for (int i = 0; i < 6; ++i)
        rows.push_back({"lblCustom",
                        i,
                        60 + i * 735,
                        60,
                        690,
                        420,
                        "PictureCustom",
                        {{"Caption", "User 1"}, silver, {"ForeColor", "&H80000008&"}, centred, {"Tag", ""}}});
    rows.push_back(
        {"lblScoredOn", -1, 60, 600, 990, 255, "PictureCustom", {{"Caption", "Scored On"}, {"Tag", ""}}});
    rows.push_back({"txtDPts", -1, 1080, 570, 510, 315, "PictureCustom", {{"Text", "0"}}});
    rows.push_back(
        {"vscrollScoredOn",
         -1,
         1590,
         570,
         255,
         315,
         "PictureCustom",
         {{"Min", "1"}, {"Max", "-1"}, {"SmallChange", "1"}, {"LargeChange", "1"}, {"Value", "0"}}});
    rows.push_back({"Check2", -1, 2010, 585, 1110, 285, "PictureCustom", {{"Caption", "Auto On"}}});
    rows.push_back({"cmdDpts", 0, 3300, 540, 900, 375, "PictureCustom", {{"Caption", "Done"}, {"Tag", ""}}});
    rows.push_back(
        {"Label6", -1, 60, 1020, 2700, 255, "PictureCustom", {{"Caption", "[   ] Don't ask me again"}}});
}

}  // namespace

forms::DesignTable gamesShotDesign() {
    forms::DesignTable rows;
    entryAndButtons(rows);
    court(rows);
    detailBar(rows);
    shotTools(rows);
    popUps(rows);
    return rows;
}
