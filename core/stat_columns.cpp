#include "core/stat_columns.h"

#include "core/stat_column_names.h"
#include "core/stat_headings.h"
#include "core/stat_options.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

// How a column's default texts are made.
enum class TextKind { Plain, Empty, Rate, Recent, User };

struct DefaultText {
    const char* abbreviation;
    const char* description;
    TextKind kind;
};

constexpr DefaultText P(const char* a, const char* d) { return {a, d, TextKind::Plain}; }
constexpr DefaultText Rate(const char* a, const char* d) { return {a, d, TextKind::Rate}; }
constexpr DefaultText User() { return {"", "", TextKind::User}; }

// Rate columns get the rate suffixes appended; column 20 is built from RecentGames.
constexpr std::array<DefaultText, StatColumnLast + 1> DefaultTexts = {{
    {"", "", TextKind::Empty},
    P("Min", "Min Played"),
    P("Prd", "Periods"),
    P("PF", "Personal Fouls"),
    P("2FGA", "2 Pt Attempts"),
    P("2PM", "2pt Made"),
    P("3PA", "3pt Attempts"),
    P("3PM", "3pt Made"),
    P("FTA", "Free Throw Attempts"),
    P("FTM", "Free Throws Made"),
    P("AST", "Assists"),
    P("OReb", "Off Rebounds"),
    P("DReb", "Def Rebounds"),
    P("Disq", "Disqualified"),
    P("2P%", "2pt %"),
    P("3P%", "3pt %"),
    P("FT%", "Free Throw %"),
    P("PTS", "Total Points"),
    Rate("PTS", "Points"),
    Rate("Min", "Min"),
    {"avg", "Game Avg", TextKind::Recent},
    P("FGA", "Field Goal Attempts"),
    P("FGM", "Field Goals Made"),
    P("FG%", "Field Goal percent"),
    P("OReb%", "Off Rebs/ORebs Available"),
    P("REB", "Total Rebounds"),
    P("HI", "Hi Game"),
    Rate("AST", "Assists"),
    P("+/-", "+/- Pts"),
    P("Ast/TO", "Assist/Turnover Ratio"),
    P("Eff", "Efficiency"),
    P("GS", "Games Started"),
    P("DE", "Defensive Effort"),
    P("LSS", "Last Sec Shot"),
    P("ORA", "Off Reb Available"),
    P("DRA", "Def Reb Available"),
    P("Ast3", "Ast3"),
    P("UNA2", "UnAst2FG"),
    P("UNA3", "UnAst3FG"),
    P("ePOS", "Estimated Team Possessions"),
    P("iPOS", "individual Poss = (Poss + Ast)"),
    P("TS%", "True Shooting%"),
    User(),
    User(),
    User(),
    User(),
    P("Trav", "Traveling"),
    P("Stol", "Stolen From"),
    P("DD", "Double Dribble"),
    P("OF", "Off Foul"),
    P("BP", "Bad Pass"),
    Rate("TO", "Turnovers"),
    P("TO", "Total Turnovers"),
    P("STL", "Steals"),
    P("TK", "Charges Drew"),
    P("BLK", "Blocked Shots"),
    P("DPts", "Defensive Pts"),
    User(),
    User(),
    User(),
    P("GP", "Games"),
    Rate("REB", "Rebounds"),
    P("Usg", "Usage Rate"),
    Rate("STL", "Steals"),
    P("Eff/Min", "Efficiency per min"),
    Rate("BLK", "Blocks"),
    Rate("Eff", "Efficiency"),
    Rate("PF", "Fouls"),
    P("eFG%", "Effective Field Goal%"),
    P("PPP", "(Points/ePOS)"),
    P("NET", "Normalized Efficiency Total"),
    P("AST%", "Assists/iPoss"),
    P("TO%", "(Turnovers)/iPoss"),
    P("FTM/FGA", "Free Throw Made/FGA"),
    P("DPts/Min", "Defensive Points Given Up/Min"),
    P("DReb%", "Def Rebs/DRebs Available"),
    P("Pts", "Total Points"),
    P("?", "?"),
    P("?", "?"),
}};

// The averages' suffixes: long (descriptions), short ("Display as") and slash (abbreviations).
struct RateSuffixes {
    std::string RateSuffixLong;
    std::string RateSuffixShort;
    std::string RateSuffixSlash;
};

class ColumnTexts {
public:
    explicit ColumnTexts(StatDefsTable& defs) : defs_(defs) {}

    void abbreviation(int c, std::string text) { set(c, StatAbbreviation, std::move(text)); }
    void description(int c, std::string text) { set(c, StatDescription, std::move(text)); }
    void both(int c, std::string a, std::string d) {
        abbreviation(c, std::move(a));
        description(c, std::move(d));
    }
    void prefix(int c, int field, const std::string& text) {
        step_([&] { defs_(c, field) = text + defs_(c, field); });
    }
    bool abbreviationIs(int c, std::string_view text) const { return defs_(c, StatAbbreviation) == text; }
    rt::ResumeNext& step() { return step_; }

private:
    void set(int c, int field, std::string text) {
        step_([&] { defs_(c, field) = std::move(text); });
    }

    StatDefsTable& defs_;
    rt::ResumeNext step_;
};

void writeDefaultTexts(const ReportOptions& o, ColumnTexts& texts, const RateSuffixes& suffixes,
                       std::int16_t recentGames) {
    const std::string n = rt::cstr(recentGames);
    for (int c = 0; c <= StatColumnLast; ++c) {
        const DefaultText& d = DefaultTexts[static_cast<size_t>(c)];
        switch (d.kind) {
            case TextKind::Empty: break;
            case TextKind::Plain: texts.both(c, d.abbreviation, d.description); break;
            case TextKind::Rate:
                texts.both(c, d.abbreviation + suffixes.RateSuffixSlash,
                           d.description + suffixes.RateSuffixLong);
                break;
            case TextKind::Recent: texts.both(c, n + d.abbreviation, n + d.description); break;
            case TextKind::User: {
                std::string caption;
                if (texts.step()([&] { caption = o.markCaption(c); })) texts.both(c, caption, caption);
                break;
            }
        }
    }
}

void writeReboundTexts(const ReportOptions& o, ColumnTexts& texts) {
    if (testHolds([&] { return o.markCaption(OREB_PCT) == "eORR"; })) {
        texts.both(OREB_PCT, "eORR", "Offensive Rebs/Est Off Rebs Available");
        texts.both(DREB_PCT, "eDRR", "Defensive Rebounds/Est Def RebS Available");
        texts.both(ORA, "eORA", "Estimated Off Reb Available");
        texts.both(DRA, "eDRA", "Estimated Def Reb Available");
        return;
    }
    for (int c : {OREB_PCT, DREB_PCT, ORA, DRA}) {
        const DefaultText& d = DefaultTexts[static_cast<size_t>(c)];
        texts.both(c, d.abbreviation, d.description);
    }
}

void writeCollegeTexts(ColumnTexts& texts, const std::string& slash) {
    const std::initializer_list<std::pair<int, const char*>> plain = {
        {PF, "PF"},          {FGA2, "2FGA"},  {FGM2, "2FG"},     {FGA3, "3FGA"}, {FGM3, "3FG"},
        {FTA, "FTA"},        {AST, "AST"},    {OREB, "OR"},      {DREB, "DR"},   {FG2_PCT, "2FG%"},
        {FG3_PCT, "3FG%"},   {FT_PCT, "FT%"}, {PTS, "PTS"},      {FGA, "FGA"},   {FGM, "FG"},
        {FG_PCT, "FG%"},     {REB, "REB"},    {EFG_PCT, "eFG%"}, {STL, "STL"},   {BLK, "BLK"},
        {EFF_MIN, "EFF/Min"}};
    for (const auto& [c, a] : plain)
        texts.abbreviation(c, a);
    const std::initializer_list<std::pair<int, const char*>> rates = {
        {PTS_RATE, "PTS"}, {MIN_RATE, "MIN"}, {AST_RATE, "AST"}, {TO_RATE, "TO"}, {REB_RATE, "REB"},
        {STL_RATE, "STL"}, {BLK_RATE, "BLK"}, {EFF_RATE, "EFF"}, {PF_RATE, "PF"}};
    for (const auto& [c, a] : rates)
        texts.abbreviation(c, a + slash);
    texts.description(AST3, "A3");
}

void writeRuleModeTexts(ColumnTexts& texts) {
    if (testHolds([&] { return texts.abbreviationIs(USER6, "4FG"); })) {
        const std::initializer_list<std::pair<int, const char*>> shooting = {
            {FGA2, "2FGA"}, {FGM2, "2FG"},     {FGA3, "3FGA"},
            {FGM3, "3FG"},  {FG2_PCT, "2FG%"}, {FG3_PCT, "3FG%"}};
        for (const auto& [c, a] : shooting)
            texts.abbreviation(c, a);
    }
    if (testHolds([&] { return texts.abbreviationIs(USER1, "FT4"); })) {
        texts.abbreviation(PRD, "FT2A");
        texts.abbreviation(DISQ, "FT2");
        texts.abbreviation(FTM, "FTPT");
    }
}

void writeShortRateTexts(ColumnTexts& texts, const std::string& k) {
    const std::initializer_list<std::pair<int, const char*>> rates = {
        {PTS_RATE, "P"}, {MIN_RATE, "M"}, {PF_RATE, "PF"}, {AST_RATE, "A"}, {REB_RATE, "R"},
        {STL_RATE, "S"}, {BLK_RATE, "B"}, {TO_RATE, "TO"}, {EFF_RATE, "E"}};
    for (const auto& [c, a] : rates)
        texts.abbreviation(c, a + k);
    texts.abbreviation(EFF_MIN, "EPM");
    texts.abbreviation(IPOS, "iPOS");
}

void writeNetTexts(const ReportOptions& o, ColumnTexts& texts) {
    if (testHolds([&] { return o.optionChecked(38); }))
        texts.both(NET, "NETu", "Normalized Efficiency Total with Usage Adjustment");
    if (testHolds([&] { return o.optionChecked(42); })) {
        texts.prefix(NET, StatAbbreviation, "Adj");
        texts.prefix(NET, StatDescription, "Adjusted ");
    }
}

void writePossessionTexts(ColumnTexts& texts) {
    if (stats().MinutesKind == "EST") {
        texts.both(EPOS, "ePOS", "Estimated Team Possessions");
        texts.both(PPP, "PPP", "(Points/ePOS)");
        texts.both(TEAM_PTS, "Pts", "Total Points");
    } else {
        texts.both(EPOS, "aPOS", "Actual Team Possessions Used");
        texts.both(PPP, "iQ", "iQ (TPts/aPos)*100");
        texts.both(TEAM_PTS, "TPts", "Team Points");
    }
}

// The user columns take their captions once more, then the captions' special meanings.
void writeUserColumnTexts(const ReportOptions& o, ColumnTexts& texts) {
    for (int c : UserStatColumns) {
        std::string caption;
        if (texts.step()([&] { caption = o.markCaption(c); })) texts.both(c, caption, caption);
    }
    if (testHolds([&] { return rt::ucase(o.markCaption(USER5)) == "OTHER TURNOVERS"; }))
        texts.abbreviation(USER5, "OTurn");
    if (testHolds([&] { return texts.abbreviationIs(USER6, "4FG"); })) texts.abbreviation(FTM_FGA, "4FG%");
    for (int c : UserStatColumns) {
        std::string u;
        const bool read = texts.step()([&] { u = rt::ucase(o.markCaption(c)); });
        // An unreadable caption passes every test, as a failed test does.
        if (!read || u == "PB+" || u == "PB +") texts.description(c, "Put Backs Made");
        if (!read || u == "PB-" || u == "PB -") texts.description(c, "Put Backs Missed");
        if (!read || u == "DIVE4" || u == "DIVE 4") texts.description(c, "Dive for Ball");
        if (!read || u == "GWS") texts.description(c, "Game Winning Shots");
    }
}

RateSuffixes rateSuffixes(const ReportOptions& o) {
    const std::string& m = o.minutesText;
    if (testHolds([&] { return o.optionChecked(35) && (o.optionChecked(0) || o.optionChecked(18)); }))
        return {" per " + m + " min", "P" + m, "/" + m};
    return {" per Game", "PG", "/G"};
}

bool userCaptionIs(const StatDefsTable& defs, int column, std::string_view caption) {
    return defs.rowUpper() >= column && defs.entryUpper() >= StatAbbreviation &&
           defs(column, StatAbbreviation) == caption;
}

}  // namespace

bool fourPointMode(const StatDefsTable& defs) { return userCaptionIs(defs, USER6, "4FG"); }
bool threeByThreeMode(const StatDefsTable& defs) { return userCaptionIs(defs, USER6, "1FG"); }
bool freeThrowPointsMode(const StatDefsTable& defs) { return userCaptionIs(defs, USER1, "FT4"); }

StatColumnsOutcome defineStatColumns(const ReportOptions& o, StatDefsTable& defs, std::int16_t& recentGames,
                                     std::int16_t& percentScale, std::string& statusText) {
    rt::ResumeNext step;
    defs.redim(StatColumnLast, StatDefFieldLast);
    step([&] { recentGames = rt::cint(rt::val(o.averagesText(1))); });
    if (recentGames < 1) recentGames = 1;
    percentScale = testHolds([&] { return o.optionChecked(5); }) ? 100 : 1;
    const RateSuffixes suffixes = rateSuffixes(o);

    ColumnTexts texts(defs);
    writeDefaultTexts(o, texts, suffixes, recentGames);
    writeReboundTexts(o, texts);
    if (testHolds([&] { return o.optionChecked(39); }))
        texts.both(TO_PCT, "TTO%", "(Turnovers + 1/2 Miss FG)/iPoss");
    else
        texts.both(TO_PCT, "TO%", "(Turnovers)/iPoss");
    if (testHolds([&] { return o.optionChecked(17); })) writeCollegeTexts(texts, suffixes.RateSuffixSlash);
    writeRuleModeTexts(texts);
    if (testHolds([&] { return o.optionChecked(3); })) writeShortRateTexts(texts, suffixes.RateSuffixShort);
    writeNetTexts(o, texts);
    showAlwaysShownColumns(o, defs);
    writePossessionTexts(texts);
    StatColumnsOutcome outcome;
    const int switchedOn = applyReportKinds(o, defs);
    writeUserColumnTexts(o, texts);
    if (switchedOn == 0) {
        statusText = "0";
        outcome.noneSwitchedOn = true;
    }

    normalizeProgramDir();
    outcome.headings = applyHeadingsFile(defs, testHolds([&] { return o.optionChecked(14); }));
    return outcome;
}
