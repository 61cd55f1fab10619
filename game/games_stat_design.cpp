#include "game/games_stat_controls.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Properties = std::vector<std::pair<std::string_view, std::string_view>>;

constexpr const char* Page = "pctStats(0)";
constexpr const char* Panel = "Picture4(1)";

// The stat page: eight columns of cells, each a heading over a stat box (400 wide, with its two
// counters beside it) or over a figured value. Rows of cells run down from under the tabs, with a
// line of group headings before the defense and turnover row and before the user-defined row.
// Inside its border the page is 5250 x 4260 twips.
constexpr int PageWidth = 5250;
constexpr int FirstColumn = 60;
constexpr int ColumnPitch = 650;
constexpr int BoxWidth = 400;
constexpr int CounterWidth = 195;
constexpr int CounterHeight = 150;
constexpr int HeadingHeight = 180;
constexpr int BoxHeight = 285;
constexpr int RowPitch = HeadingHeight + BoxHeight + 15;
constexpr int GroupLine = 180;
constexpr int BodyTop = 765;
constexpr int ValueWidth = 555;

enum class Kind { Box, Field, Disq, Percent, Points };

struct Cell {
    Kind kind;
    int index;            // txtAtBats, txtFG, lblPercent or lblPoints index
    const char* heading;  // Label13, lblDef or lblUserDef
    int headingIndex;
    const char* caption;
};

using Row = std::array<Cell, 8>;

// Headings read as the stat columns are abbreviated; the Label13 indexes that no handler names
// are this table's own.
constexpr std::array<Row, 6> Rows = {{
    {{{Kind::Box, 0, "Label13", 0, "MIN"},
      {Kind::Box, 1, "Label13", 1, "PRD"},
      {Kind::Field, 0, "Label13", 40, "FG"},
      {Kind::Field, 1, "Label13", 41, "FGA"},
      {Kind::Box, 4, "Label13", 4, "2FG"},
      {Kind::Box, 3, "Label13", 5, "2FGA"},
      {Kind::Box, 6, "Label13", 2, "3FG"},
      {Kind::Box, 5, "Label13", 3, "3FGA"}}},
    {{{Kind::Box, 8, "Label13", 8, "FT"},
      {Kind::Box, 7, "Label13", 9, "FTA"},
      {Kind::Percent, 1, "Label13", 10, "FG%"},
      {Kind::Percent, 6, "Label13", 11, "3PT%"},
      {Kind::Percent, 8, "lblDef", 10, "FT%"},
      {Kind::Points, 0, "lblDef", 12, "PTS"},
      {Kind::Box, 9, "Label13", 13, "AST"},
      {Kind::Box, 29, "Label13", 14, "TO"}}},
    {{{Kind::Box, 10, "Label13", 15, "OR"},
      {Kind::Box, 11, "Label13", 16, "DR"},
      {Kind::Percent, 10, "Label13", 17, "REB"},
      {Kind::Box, 34, "Label13", 18, "ORa"},
      {Kind::Box, 35, "Label13", 19, "DRa"},
      {Kind::Percent, 13, "Label13", 21, "REBa"},
      {Kind::Box, 2, "Label13", 22, "PF"},
      {Kind::Disq, 30, "Label13", 12, "FO"}}},
    {{{Kind::Box, 28, "Label13", 7, "+/-"},
      {Kind::Box, 31, "Label13", 23, "GS"},
      {Kind::Box, 32, "Label13", 24, "DE"},
      {Kind::Box, 33, "Label13", 25, "LSS"},
      {Kind::Box, 39, "lblDef", 13, "aPoss"},
      {Kind::Box, 36, "Label13", 26, "Ast3"},
      {Kind::Box, 37, "Label13", 27, "UNA2"},
      {Kind::Box, 38, "Label13", 29, "UNA3"}}},
    {{{Kind::Box, 12, "Label13", 30, "STL"},
      {Kind::Box, 13, "Label13", 31, "BLK"},
      {Kind::Box, 19, "Label13", 20, "T-CHG"},
      {Kind::Box, 17, "Label13", 32, "Trav"},
      {Kind::Box, 18, "Label13", 33, "Stol"},
      {Kind::Box, 16, "Label13", 34, "BP"},
      {Kind::Box, 15, "Label13", 35, "OF"},
      {Kind::Box, 14, "Label13", 36, "DD"}}},
    {{{Kind::Box, 21, "lblUserDef", 3, "User 3"},
      {Kind::Box, 22, "lblUserDef", 2, "Tech"},
      {Kind::Box, 23, "lblUserDef", 1, "Layup"},
      {Kind::Box, 24, "lblUserDef", 4, "Dunk"},
      {Kind::Box, 25, "lblUserDef", 5, "Tie Up"},
      {Kind::Box, 26, "lblUserDef", 6, "User 1"},
      {Kind::Box, 27, "lblUserDef", 7, "User 1"},
      {Kind::Box, 20, "Label13", 37, "DPts"}}},
}};

// Group headings: row they stand over, first and last column, lblDef index, caption.
struct Group {
    int row;
    int first;
    int last;
    int index;
    const char* caption;
};
constexpr std::array<Group, 3> Groups = {{
    {4, 0, 2, 16, "Defense"},
    {4, 3, 7, 11, "Turnover Types"},
    {5, 0, 6, 15, "User Defined Stats"},
}};

int rowTop(int row) {
    int top = BodyTop + RowPitch * row;
    for (int r : {4, 5})
        if (row >= r) top += GroupLine;
    return top;
}

int columnLeft(int column) { return FirstColumn + ColumnPitch * column; }

// A heading's caption with its tooltip and, for the metric captions of the page, their colour
// (the free-throw caption is a switch, drawn blue).
Properties headingProperties(const Cell& cell) {
    Properties props = {{"Caption", cell.caption}};
    const std::string_view heading = cell.heading;
    if (heading == "Label13" && cell.headingIndex == 25)
        props.emplace_back(
            "ToolTipText",
            "Last Second 3pt Shots (will be subtracted from 3PA in 3PT% and Efficiency Stats)");
    if (heading != "lblDef") return props;
    switch (cell.headingIndex) {
        case 10:
            props.insert(props.end(), {{"ToolTipText", "Free Throw% FT/FTA"}, {"ForeColor", "&HC00000&"}});
            break;
        case 12:
            props.insert(props.end(), {{"ToolTipText", "Total Points Scored"}, {"ForeColor", "&H0&"}});
            break;
        case 13:
            props.insert(props.end(),
                         {{"ToolTipText", "Actual % of Team Possessions Used"}, {"ForeColor", "&H0&"}});
            break;
    }
    return props;
}

// The counters of a box, hidden until the first click on a box lays them out, and its entry
// order check box, shown in the box's place while the entry order is edited.
void addCounters(forms::DesignTable& rows, int index, int left, int top) {
    const Properties hidden = {{"Visible", "False"}};
    rows.push_back({"cmdSpinUp", index, left + BoxWidth, top, CounterWidth, CounterHeight, Page, hidden});
    rows.push_back({"cmdSpinDn", index, left + BoxWidth, top + CounterHeight, CounterWidth, CounterHeight,
                    Page, hidden});
    if (index < 40) rows.push_back({"Check1", index, left + 100, top + 45, 255, 195, Page, hidden});
}

void addBox(forms::DesignTable& rows, const char* name, int index, int left, int top, Properties props) {
    props.emplace_back("BackColor", "&HF4F4F4&");
    rows.push_back({name, index, left, top, BoxWidth, BoxHeight, Page, std::move(props)});
}

// A value figured from the boxes: black on the page's grey.
void addValue(forms::DesignTable& rows, const char* name, int index, int left, int top, bool visible) {
    Properties props = {{"Alignment", "2"}, {"BackColor", "&HC0C0C0&"}, {"ForeColor", "&H0&"}};
    if (!visible) props.emplace_back("Visible", "False");
    rows.push_back({name, index, left, top, ValueWidth, BoxHeight, Page, std::move(props)});
}

void addCell(forms::DesignTable& rows, const Cell& cell, int left, int top) {
    rows.push_back({cell.heading, cell.headingIndex, left, top, BoxWidth + CounterWidth, HeadingHeight, Page,
                    headingProperties(cell)});
    const int boxTop = top + HeadingHeight;
    switch (cell.kind) {
        case Kind::Box:
            if (cell.index == 0) {
                // The minutes with the current stint on court show through when the box is hidden.
                rows.push_back({"lblPercent",
                                21,
                                left,
                                boxTop,
                                BoxWidth,
                                BoxHeight,
                                Page,
                                {{"Alignment", "2"},
                                 {"BackColor", "&H404040&"},
                                 {"ForeColor", "&HFFFFFF&"},
                                 {"ToolTipText", "In Game: Sub out Player to edit minutes"}}});
            }
            addBox(rows, "txtAtBats", cell.index, left, boxTop, {{"Text", "0"}});
            addCounters(rows, cell.index, left, boxTop);
            break;
        case Kind::Field:
            addBox(rows, "txtFG", cell.index, left, boxTop, {{"Text", ""}});
            addCounters(rows, 50 + cell.index, left, boxTop);
            break;
        case Kind::Disq:
            // Box 30 is kept for the line; the user sees it in txtDisq in the same place.
            addBox(rows, "txtAtBats", 30, left, boxTop, {{"Text", "0"}, {"Visible", "False"}});
            addBox(rows, "txtDisq", -1, left, boxTop, {{"Text", ""}});
            addCounters(rows, 30, left, boxTop);
            break;
        case Kind::Percent:
            addValue(rows, "lblPercent", cell.index, left, boxTop, true);
            // Team points share the place of the free-throw percentage.
            if (cell.index == 8) addValue(rows, "lblPoints", 1, left, boxTop, false);
            break;
        case Kind::Points: addValue(rows, "lblPoints", cell.index, left, boxTop, true); break;
    }
}

// Captions of lblDef by index: place (page or panel), caption, tooltip, colours.
constexpr const char* DarkBlue = "&H800000&";
constexpr const char* WindowText = "&H80000008&";
constexpr const char* HeadingBack = "&HDDDDDD&";

// The metrics panel: three columns of values (555 x 285, white on dark grey) with their captions
// 240 above them; "Stats by Possession" heads the last two rows.
struct Metric {
    int captionTop;
    int column;   // 0..2
    int value;    // lblPercent index
    int caption;  // lblDef index; -1 where a caption spans two columns
    const char* text;
    const char* captionTip;
    const char* valueTip;
};
constexpr std::array<Metric, 18> Metrics = {{
    {60, 0, 9, 3, "iQ", "TPts/aPos", ""},
    {60, 1, 0, 1, "eFG%", "Effective FG%", ""},
    {60, 2, 14, 0, "TS%", "True Shooting%", ""},
    {660, 0, 16, 4, "USG", "Usage Rate", ""},
    {660, 1, 18, -1, "", "", ""},
    {660, 2, 19, -1, "", "", ""},
    {1260, 0, 3, -1, "", "", "Off Reb% OF/OFA"},
    {1260, 1, 12, -1, "", "", "Def Reb% DF/DFA"},
    {1260, 2, 17, 17, "REB%", "Actual Total Rebound%", ""},
    {1860, 0, 22, 8, "EFF", "Set Efficiency", "Efficiency"},
    {1860, 1, 23, 24, "EFPM ", "Eff Per Minute", "Efficiency/Min"},
    {1860, 2, 11, 19, "NET", "Normalized Efficiency Total",
     "Normalized Efficiency Total (Proprietary Researched Formula)"},
    {2760, 0, 2, 20, "iPoss", "Est Individual Possessions (FGA  + .44FTA + AST + TO - LSS)",
     "Estimated  Individual Possessions"},
    {2760, 1, 4, 21, "FGA%", "Field Goal Attempts per IPossession", "Field Goal Attempts / IPoss"},
    {2760, 2, 7, 9, "Ftm/fga", "Free Throws made per Field Goal Att.", ""},
    {3360, 0, 20, 22, "DPPM", "Defensive Points Given Up/Min", "Def Pts Given Up Per Min"},
    {3360, 1, 15, 18, "Ast%", "", ""},
    {3360, 2, 5, 5, "TTO%", "Turnovers Rate", ""},
}};
constexpr std::array<int, 3> MetricLeft = {90, 750, 1410};
constexpr int MetricWidth = 555;
constexpr int CaptionHeight = 225;

bool switchCaption(int index) { return index == 5 || index == 8 || index == 19 || index == 24; }

void addMetricsPanel(forms::DesignTable& rows) {
    rows.push_back({"Picture4",
                    1,
                    3235,
                    750,
                    1995,
                    4035,
                    Page,
                    {{"Visible", "False"}, {"Tag", ""}, {"BorderStyle", "0"}}});
    rows.push_back({"Shape5", 1, 15, 15, 1965, 4005, Panel});
    for (const Metric& m : Metrics) {
        const int left = MetricLeft[static_cast<std::size_t>(m.column)];
        if (m.caption >= 0) {
            rows.push_back({"lblDef",
                            m.caption,
                            left,
                            m.captionTop,
                            m.column < 2 ? 600 : 570,  // a little wider than the value, inside the panel
                            CaptionHeight,
                            Panel,
                            {{"Caption", m.text},
                             {"ToolTipText", m.captionTip},
                             {"ForeColor", switchCaption(m.caption) ? DarkBlue : "&H0&"}}});
        }
        rows.push_back({"lblPercent",
                        m.value,
                        left,
                        m.captionTop + 240,
                        MetricWidth,
                        285,
                        Panel,
                        {{"Alignment", "2"},
                         {"BackColor", "&H404040&"},
                         {"ForeColor", "&HFFFFFF&"},
                         {"ToolTipText", m.valueTip}}});
    }
    // Captions over two columns.
    rows.push_back(
        {"lblDef",
         7,
         MetricLeft[1],
         660,
         MetricLeft[2] + MetricWidth - MetricLeft[1],
         CaptionHeight,
         Panel,
         {{"Caption", " eFGM     eFGA"}, {"ToolTipText", "FG converted to eFG"}, {"ForeColor", "&H0&"}}});
    rows.push_back({"Label13",
                    28,
                    MetricLeft[0],
                    1260,
                    MetricLeft[1] + MetricWidth - MetricLeft[0],
                    CaptionHeight,
                    Panel,
                    {{"Caption", "OR%     DR% "}, {"ToolTipText", "Actual Rebound%"}}});
    rows.push_back({"lblDef",
                    14,
                    30,
                    2490,
                    1935,
                    CaptionHeight,
                    Panel,
                    {{"Caption", "Stats by Possession"},
                     {"Alignment", "2"},
                     {"BackColor", HeadingBack},
                     {"ForeColor", WindowText}}});
}

// The box score option row under the text box score, two to a line beside the print buttons.
void addBoxScoreOptions(forms::DesignTable& rows) {
    struct Option {
        int index;
        int left, top, width;
        const char* caption;
        const char* tip;
    };
    constexpr std::array<Option, 4> Options = {{
        {23, 3690, 4850, 570, "Min #", "Change Minute Format or turn off"},
        {25, 4320, 4850, 960, "Add Basics", "Add Player Metrics to BoxScore"},
        {27, 3330, 5030, 960, "Add Factors", "Add Shooting Factors"},
        {26, 4320, 5030, 960, "Shot Charts", "Print/view Shot Charts"},
    }};
    for (const Option& o : Options)
        rows.push_back({"lblDef",
                        o.index,
                        o.left,
                        o.top,
                        o.width,
                        180,
                        "pctStats(3)",
                        {{"Caption", o.caption}, {"ToolTipText", o.tip}, {"ForeColor", DarkBlue}}});
}

// The page's head: the view caption panel (placed with the view tabs), the side of the shown
// player and the page title; under them the "Game Data" and "Metrics" tabs in their frames.
void addHead(forms::DesignTable& rows) {
    rows.push_back({"Shape5", 2, 20, 420, PageWidth - 40, 315, Page});
    rows.push_back({"Shape5", 3, 45, 435, 4185, 300, Page});
    rows.push_back({"Shape5", 0, 4255, 435, 990, 300, Page});
    rows.push_back({"Shape5", 4, 20, 720, PageWidth - 40, 3285, Page});
    rows.push_back({"lblHomeVisitor", -1, 900, 60, 270, 240, Page, {{"Caption", "H"}, {"Alignment", "2"}}});
    rows.push_back({"lblStats", 0, 1200, 60, PageWidth - 1230, 240, Page, {{"Caption", "Basic"}}});
    rows.push_back({"lblDef",
                    2,
                    75,
                    450,
                    4125,
                    270,
                    Page,
                    {{"Caption", "Game Data"},
                     {"Alignment", "2"},
                     {"BackColor", "&HBDBDBD&"},
                     {"ForeColor", WindowText}}});
    rows.push_back({"lblDef",
                    6,
                    4280,
                    450,
                    975,
                    270,
                    Page,
                    {{"Caption", "Metrics"},
                     {"Alignment", "2"},
                     {"BackColor", "&HB5B5B5&"},
                     {"ForeColor", WindowText}}});
}

}  // namespace

forms::DesignTable gamesStatDesign() {
    forms::DesignTable rows;
    addHead(rows);
    for (const Group& g : Groups)
        rows.push_back({"lblDef",
                        g.index,
                        columnLeft(g.first),
                        rowTop(g.row) - GroupLine,
                        columnLeft(g.last) + BoxWidth + CounterWidth - columnLeft(g.first),
                        GroupLine - 15,
                        Page,
                        {{"Caption", g.caption}, {"BackColor", HeadingBack}, {"ForeColor", WindowText}}});
    for (std::size_t r = 0; r < Rows.size(); ++r)
        for (std::size_t c = 0; c < Rows[r].size(); ++c)
            addCell(rows, Rows[r][c], columnLeft(static_cast<int>(c)), rowTop(static_cast<int>(r)));
    // The description line across the bottom of the page.
    rows.push_back({"Label4",
                    5,
                    30,
                    4020,
                    5190,
                    225,
                    Page,
                    {{"Caption", ""}, {"Alignment", "2"}, {"BackColor", "&HB5B5B5&"}}});
    addMetricsPanel(rows);
    addBoxScoreOptions(rows);
    return rows;
}
