#include "game/games_shot_controls.h"

#include <array>
#include <utility>
#include <vector>

// The live entry panel pctStats(1) as the standard live arrangement fills it: on top the entry
// line between the two defence selectors, then the stat-button row and the made/missed row, the
// court picture between the two columns of court labels (laid out in the court table), and the
// shot tools under the court. The shot detail bar and the pop-up panels lie over the court and
// start hidden. A picture box's 3-D border takes 30 twips on each side, so pctStats(1) (7065 x
// 5310) leaves 7005 x 5250 inside.
namespace {

using Property = std::pair<std::string_view, std::string_view>;
constexpr Property hidden = {"Visible", "False"};
constexpr Property silver = {"BackColor", "&HC0C0C0&"};
constexpr Property centred = {"Alignment", "2"};
constexpr Property bigFont = {"FontSize", "12"};
constexpr Property noTag = {"Tag", ""};

struct Place {
    int left, top, width, height;
};

void add(forms::DesignTable& rows, std::string_view name, int index, std::string_view container, Place at,
         std::vector<Property> properties = {}) {
    rows.push_back({name, index, at.left, at.top, at.width, at.height, container, std::move(properties)});
}

// The court picture inside pctStats(1), between the two court label columns.
constexpr int CourtLeft = 615;
constexpr int CourtTop = 1260;
constexpr int CourtWidth = 5775;
constexpr int CourtHeight = 3330;
constexpr int CourtInnerWidth = CourtWidth - 60;

constexpr int EntryTop = 15;
constexpr int ComboHeight = 315;
constexpr int StatRowTop = 345;
constexpr int MadeRowTop = 795;
constexpr int ButtonHeight = 435;
constexpr int ToolRowTop = CourtTop + CourtHeight + 15;
constexpr int PointsRowTop = ToolRowTop + 375;
constexpr int SmallHeight = 255;

struct Button {
    std::string_view name;
    int index;
    int width;
    std::string_view caption;
    std::string_view toolTip = {};
};

// A row of buttons from `left`, `gap` twips apart; returns the Left of each button.
std::vector<int> buttonRow(forms::DesignTable& rows, int left, int top, int gap,
                           std::initializer_list<Button> buttons) {
    std::vector<int> lefts;
    for (const Button& b : buttons) {
        std::vector<Property> properties = {{"Caption", b.caption}, silver, centred, bigFont, noTag};
        if (!b.toolTip.empty()) properties.emplace_back("ToolTipText", b.toolTip);
        add(rows, b.name, b.index, "pctStats(1)", {left, top, b.width, ButtonHeight}, std::move(properties));
        lefts.push_back(left);
        left += b.width + gap;
    }
    return lefts;
}

void hiddenButton(forms::DesignTable& rows, std::string_view name, int index, std::string_view caption,
                  Place at) {
    add(rows, name, index, "pctStats(1)", at,
        {{"Caption", caption}, silver, centred, bigFont, noTag, hidden});
}

void entryAndButtons(forms::DesignTable& rows) {
    const std::vector<Property> man = {{"Text", "Man"}, noTag};
    add(rows, "cmbShotType", 4, "pctStats(1)", {0, EntryTop, 600, ComboHeight}, man);
    add(rows, "cmbShotType", 5, "pctStats(1)", {CourtLeft + CourtWidth + 15, EntryTop, 600, ComboHeight},
        man);
    add(rows, "txtEvents", -1, "pctStats(1)", {CourtLeft, EntryTop, CourtWidth, ComboHeight},
        {{"Text", "Keyboard Entry Here"}, noTag});
    // The keyboard entry switch stands on the entry line while keyboard entry is offered.
    add(rows, "pctShotChart", 7, "pctStats(1)", {CourtLeft + CourtWidth - 315, EntryTop, 315, ComboHeight},
        {{"ToolTipText", "Turn on/off keyboard entry"}, {"BorderStyle", "0"}, hidden});
    // Stat buttons level with the first court label, in the standard order.
    const std::vector<int> stat = buttonRow(rows, CourtLeft, StatRowTop, 15,
                                            {{"lblOptions", 3, 465, "Ast"},
                                             {"lblOptions", 4, 465, "TO"},
                                             {"lblOptions", 5, 570, "Steal"},
                                             {"lblOptionTChrg", 2, 405, "Off"},
                                             {"lblOptions", 8, 570, "Foul"},
                                             {"lblOptions", 11, 435, "Tec"},
                                             {"lblOptions", 0, 600, "Block"},
                                             {"lblOptions", 1, 435, "OR"},
                                             {"lblOptions", 2, 435, "DR"}});
    // "< Reb>" lies over OR and DR while a rebound is asked for; "DPts" serves side scoring.
    hiddenButton(rows, "lblOptions", 12, "< Reb>", {stat[7], StatRowTop, 885, ButtonHeight});
    hiddenButton(rows, "lblOptions", 13, "DPts", {stat[6], StatRowTop, 615, ButtonHeight});
    // Made/missed row under it; with uncontested shots off "UA" and "LS" take the two "C" places.
    const std::vector<int> made = buttonRow(rows, CourtLeft, MadeRowTop, 60,
                                            {{"lblMadeMissed", 7, 450, "UA", "UnAssisted Shot Made"},
                                             {"lblMadeMissed", 0, 780, " Made"},
                                             {"lblMadeMissed", 3, 480, "P", "Put Back Made"},
                                             {"lblMadeMissed", 2, 660, "FT"},
                                             {"lblMadeMissed", 4, 465, "P", "Put Back Missed"},
                                             {"lblMadeMissed", 1, 780, "Miss"},
                                             {"lblMadeMissed", 8, 450, "LS", "Last Second Shot Missed"}});
    hiddenButton(rows, "lblMadeMissed", 5, "C", {made.front(), MadeRowTop, 450, ButtonHeight});
    hiddenButton(rows, "lblMadeMissed", 6, "C", {made.back(), MadeRowTop, 450, ButtonHeight});
    // The chart title over the court, shown outside live scoring.
    add(rows, "lblStats", 1, "pctStats(1)", {15, EntryTop, 5700, SmallHeight},
        {{"Caption", "Possession"}, hidden});
}

// The court picture and what lies on it (coordinates inside Picture2).
void court(forms::DesignTable& rows) {
    add(rows, "Picture2", -1, "pctStats(1)", {CourtLeft, CourtTop, CourtWidth, CourtHeight},
        {{"AutoRedraw", "True"}, {"BackColor", "&H91B8D5&"}, noTag});
    // Zone labels at the zones of the design court; shown by the zone switch.
    constexpr std::array<Place, 10> zones = {{{480, 1350, 450, 285},
                                              {120, 540, 450, 285},
                                              {1830, 2040, 450, 285},
                                              {3375, 1320, 450, 285},
                                              {3735, 540, 450, 285},
                                              {900, 540, 450, 285},
                                              {1830, 570, 450, 285},
                                              {2620, 400, 435, 285},
                                              {1830, 1140, 450, 285},
                                              {1800, 150, 450, 285}}};
    for (int i = 0; i < 10; ++i)
        add(rows, "lblShotPercent", i, "Picture2", zones[static_cast<std::size_t>(i)],
            {{"Caption", "4/8"}, {"ForeColor", "&H404040&"}, centred, hidden});
    // Along the bottom edge: the play selector with its option grade, the play option tag and the
    // team chart button at the right.
    const int selectorTop = CourtHeight - ComboHeight - 90;
    add(rows, "cmbShotType", 3, "Picture2", {45, selectorTop, 1155, ComboHeight},
        {{"Text", "Play.."}, noTag});
    add(rows, "Label5", 10, "Picture2", {1245, selectorTop + 20, 195, SmallHeight}, {{"Caption", "-"}});
    const int chartLeft = CourtWidth - 300 - 100;
    add(rows, "pctShotChart", 6, "Picture2", {chartLeft, selectorTop + 20, 300, SmallHeight},
        {{"ToolTipText", "Display Team Shot Chart"}});
    add(rows, "Label5", 11, "Picture2", {chartLeft - 195 - 100, selectorTop + 80, 195, SmallHeight},
        {{"Caption", "-"}, {"ForeColor", "&H404040&"}, {"ToolTipText", "Tap for Options"}, noTag});
    // Run-time marks: shot values, the follow-up prompt, the pointer readout, the shot markers.
    add(rows, "lblShotValue", 0, "Picture2", {60, 60, 255, 285},
        {{"Caption", ""}, {"ToolTipText", ""}, noTag, hidden});
    add(rows, "lblShotValue", 1, "Picture2", {CourtInnerWidth - 255, 60, 255, 285},
        {{"Caption", ""}, noTag, hidden});
    add(rows, "lblPopup", -1, "Picture2", {CourtInnerWidth / 2 - 600, 1020, 1200, 285},
        {{"Caption", "Rebound"}, {"BackColor", "&HFFFFFF&"}, centred, hidden});
    add(rows, "lblxy", -1, "Picture2", {60, 360, 1200, SmallHeight}, {{"Caption", ""}, hidden});
    add(rows, "shpShotLocation", -1, "Picture2", {0, 0, 300, 300}, {noTag, hidden});
    add(rows, "shpShotDrag", -1, "Picture2", {0, 0, 300, 300}, {hidden});
    // Free-throw strip under the made/missed row, its labels as wide as the buttons above them.
    add(rows, "pctFouls", -1, "Picture2", {525, 15, 3300, 450}, {hidden});
    constexpr std::array<Button, 5> throws = {{{"lblFreeThrows", 0, 750, "1:1"},
                                               {"lblFreeThrows", 1, 480, "1"},
                                               {"lblFreeThrows", 2, 660, "2"},
                                               {"lblFreeThrows", 3, 480, "3"},
                                               {"lblFreeThrows", 4, 780, "Tech"}}};
    int left = 0;
    for (const Button& b : throws) {
        add(rows, b.name, b.index, "pctFouls", {left, 0, b.width, 375},
            {{"Caption", b.caption}, silver, centred, bigFont, noTag});
        left += b.width + 15;
    }
    // Period tabs over the court's bottom edge, between the play selector and the option tag.
    constexpr std::array<std::string_view, 9> tips = {
        "View shots in 1st period",   "View shots in 2nd period",   "View shots in 3rd period",
        "View shots in 4th period",   "View shots in 1st overtime", "View shots in 2nd Overtime",
        "View shots in 3rd Overtime", "Show shots in All Periods",  "Hide all shots"};
    for (int i = 1; i <= 9; ++i)
        add(rows, "ssShotPeriods", i, "pctStats(1)",
            {CourtLeft + 1500 + (i - 1) * 240, CourtTop + CourtHeight - SmallHeight - 20, 225, SmallHeight},
            {{"ToolTipText", tips[static_cast<std::size_t>(i - 1)]}});
}

// The shot detail bar: over the court from the made/missed row down to the shot tools.
void detailBar(forms::DesignTable& rows) {
    constexpr int barWidth = 5730;
    add(rows, "lblQuarter", -1, "pctStats(1)", {0, MadeRowTop + 15, barWidth, ToolRowTop - MadeRowTop - 15},
        {noTag, {"BorderStyle", "0"}, hidden});
    add(rows, "Label9", 0, "lblQuarter", {CourtLeft, 45, 600, SmallHeight}, {{"Caption", "Shot #:"}});
    add(rows, "lblShotInfo", 0, "lblQuarter", {CourtLeft + 645, 45, 450, SmallHeight}, {{"Caption", ""}});
    add(rows, "lblShotMadeMiss", 0, "lblQuarter", {barWidth / 2 - 600 - 50, 15, 600, 285},
        {{"Caption", "Made"}, silver, centred});
    add(rows, "lblShotMadeMiss", 1, "lblQuarter", {barWidth / 2 + 50, 15, 600, 285},
        {{"Caption", "Miss"}, silver, centred});
    add(rows, "Label9", 1, "lblQuarter", {4320, 70, 420, SmallHeight}, {{"Caption", "Prd:"}});
    add(rows, "txtPeriod", -1, "lblQuarter", {4755, 15, 450, ComboHeight}, {{"Text", "1"}});
    // The close mark of the shot options, at the bar's top right corner.
    add(rows, "Label9", 2, "pctStats(1)", {barWidth - 195 - 50, MadeRowTop + 30, 195, SmallHeight},
        {{"Caption", "x"}, hidden});
    // Shot levels in the strip left of the court; shot origins and the sync box right of it.
    constexpr std::array<Button, 4> levels = {{{"lblShotLevel", 0, 450, "UC", "UnContested Shot"},
                                               {"lblShotLevel", 1, 450, "BK", "Blocked Shot"},
                                               {"lblShotLevel", 2, 450, "LS", "Last Second Shot"},
                                               {"lblShotLevel", 3, 450, "BD", "Bad Shot"}}};
    for (const Button& b : levels) {
        std::vector<Property> properties = {
            {"Caption", b.caption}, {"ToolTipText", b.toolTip}, silver, centred};
        if (b.index == 3) properties.push_back(hidden);
        add(rows, b.name, b.index, "lblQuarter", {90, 420 + b.index * 330, b.width, 285},
            std::move(properties));
    }
    struct Mode {
        std::string_view caption, toolTip, color;
    };
    constexpr std::array<Mode, 3> modes = {{{"TO", "off Turnover", "&HC00000&"},
                                            {"2C", "2nd Chance", "&H841BDA&"},
                                            {"TR", "in Transition", "&H365A8F&"}}};
    for (int i = 0; i < 3; ++i) {
        const Mode& m = modes[static_cast<std::size_t>(i)];
        add(rows, "lblShotMode", i, "lblQuarter", {5250, 420 + i * 330, 450, 285},
            {{"Caption", m.caption}, {"ToolTipText", m.toolTip}, {"ForeColor", m.color}, silver, centred});
    }
    add(rows, "chkPost", -1, "lblQuarter", {5265, 1410, 420, 285},
        {{"Caption", ">"}, {"ToolTipText", "Sync Shots with Statistics"}, {"Value", "0"}, {"Tag", "0"}});
    // Play, option and defence filters under the court; shown when the game type asks for them.
    const int filterTop = 2400;
    add(rows, "cmbShotType", 1, "lblQuarter", {CourtLeft, filterTop, 1500, ComboHeight},
        {{"Text", "Play"}, hidden});
    add(rows, "cmbShotType", 7, "lblQuarter", {CourtLeft + 1605, filterTop, 1200, ComboHeight},
        {{"Text", "Opt"}, hidden});
    add(rows, "cmbShotType", 0, "lblQuarter", {CourtLeft + CourtWidth - 1500, filterTop, 1500, ComboHeight},
        {{"Text", "Def"}, hidden});
    add(rows, "cmbShotType", 2, "lblQuarter", {CourtLeft + 45, 2010, 900, ComboHeight},
        {{"Text", ""}, hidden});
    add(rows, "cmbShotType", 6, "lblQuarter", {CourtLeft + 1005, 2010, 900, ComboHeight},
        {{"Text", ""}, hidden});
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
        add(rows, b.name, b.index, "pctStats(1)", {left, ToolRowTop, b.width, SmallHeight},
            {{"Caption", b.caption}, {"ToolTipText", b.toolTip}, noTag, centred});
        left += b.width + 135;
    }
    add(rows, "cmdShotChart", 4, "pctStats(1)", {CourtLeft + 645, ToolRowTop - 50, 600, 345},
        {{"Caption", "Close"}, noTag, hidden});
    add(rows, "lblPeriod", -1, "pctStats(1)", {left, ToolRowTop, 360, SmallHeight},
        {{"Caption", "Prd"}, silver, centred});
    add(rows, "lblShotZones", -1, "pctStats(1)", {left + 495, ToolRowTop, 420, SmallHeight},
        {{"Caption", "Zone"}, {"ToolTipText", "Display shots made by zone"}, silver, centred});
    struct Pair {
        std::string_view caption;
        int captionWidth;
    };
    constexpr std::array<Pair, 4> pairs = {{{"   Paint:", 600}, {"TO:", 330}, {"2nd:", 360}, {"Tran:", 390}}};
    left = CourtLeft + 60;
    for (int i = 0; i < 4; ++i) {
        const Pair& p = pairs[static_cast<std::size_t>(i)];
        add(rows, "Label4", i, "pctStats(1)", {left, PointsRowTop, p.captionWidth, SmallHeight},
            {{"Caption", p.caption}, {"Alignment", "1"}});
        left += p.captionWidth + 15;
        add(rows, "lblShotPts", i, "pctStats(1)", {left, PointsRowTop, 330, SmallHeight},
            {{"Caption", "000"}, noTag});
        left += 330 + 195;
    }
    // The fifth pair and the sixth value show only in the wide arrangement.
    add(rows, "Label4", 4, "pctStats(1)", {left, PointsRowTop, 300, SmallHeight}, {{"Caption", ""}, hidden});
    for (int i = 4; i <= 5; ++i)
        add(rows, "lblShotPts", i, "pctStats(1)", {left + 315, PointsRowTop, 330, SmallHeight},
            {{"Caption", "000"}, noTag, hidden});
}

// Pop-up panels over the court: the kind of a turnover, and the user stat / defensive points panel.
void popUps(forms::DesignTable& rows) {
    constexpr int cellWidth = 990, cellHeight = 405, gap = 30, border = 60;
    constexpr int panelWidth = 3 * cellWidth + 4 * gap + border,
                  panelHeight = 2 * cellHeight + 3 * gap + border;
    add(rows, "pictureTurnovers", -1, "pctStats(1)",
        {CourtLeft + (CourtWidth - panelWidth) / 2, CourtTop + (CourtHeight - panelHeight) / 2, panelWidth,
         panelHeight},
        {hidden});
    constexpr std::array<std::string_view, 6> kinds = {"Traveling", "Stolen",   "Bad Pass",
                                                       "Other",     "Off Foul", "User"};
    for (int i = 0; i < 6; ++i)
        add(rows, "lblTurnovers", i, "pictureTurnovers",
            {gap + (i % 3) * (cellWidth + gap), gap + (i / 3) * (cellHeight + gap), cellWidth, cellHeight},
            {{"Caption", kinds[static_cast<std::size_t>(i)]}, silver, centred, noTag});

    add(rows, "PictureCustom", -1, "pctStats(1)", {CourtLeft, CourtTop, CourtWidth, 1380}, {hidden});
    for (int i = 0; i < 6; ++i)
        add(rows, "lblCustom", i, "PictureCustom", {60 + i * 735, 60, 690, 420},
            {{"Caption", "User 1"}, silver, {"ForeColor", "&H80000008&"}, centred, noTag});
    add(rows, "lblScoredOn", -1, "PictureCustom", {60, 600, 990, SmallHeight},
        {{"Caption", "Scored On"}, noTag});
    add(rows, "txtDPts", -1, "PictureCustom", {1080, 570, 510, ComboHeight}, {{"Text", "0"}});
    add(rows, "vscrollScoredOn", -1, "PictureCustom", {1590, 570, 255, ComboHeight},
        {{"Min", "1"}, {"Max", "-1"}, {"SmallChange", "1"}, {"LargeChange", "1"}, {"Value", "0"}});
    add(rows, "Check2", -1, "PictureCustom", {2010, 585, 1110, 285}, {{"Caption", "Auto On"}});
    add(rows, "cmdDpts", 0, "PictureCustom", {3300, 540, 900, 375}, {{"Caption", "Done"}, noTag});
    add(rows, "Label6", -1, "PictureCustom", {60, 1020, 2700, SmallHeight},
        {{"Caption", "[   ] Don't ask me again"}});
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
