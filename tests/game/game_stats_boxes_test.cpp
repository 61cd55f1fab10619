// The game window's stat boxes: the reader into StatValues, the entry check before a save and
// the boxes' help texts.
#include "core/game_stats_state.h"
#include "core/stat_column_names.h"
#include "core/stat_state.h"
#include "core/team_state.h"
#include "game/entry_validation.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "game/stat_box_reader.h"
#include "game/stat_box_text.h"
#include "platform/rt/color.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class StatBoxesTest : public testkit::ProgramTest {
protected:
    FrmGames& games() { return *frmGames; }
    void boxes(const std::map<int, std::string>& texts) {
        for (const auto& [b, t] : texts)
            games().txtAtBats[b].setText(t);
    }
    const StatLine& line() { return stats().StatValues; }
    void multiPointFreeThrows() {
        stats().StatDefs.redim(78, 4);
        stats().StatDefs(USER1, StatAbbreviation) = "FT4";
    }
    // The "2,3,4 Pt Free Throws" preference, stored (set as the settings load sets it).
    void setFreeThrowPref(bool on) {
        frmPrefs->LoadingSettings = true;
        frmPrefs->chkLiveSettings[63].setValue(on ? forms::vbChecked : forms::vbUnchecked);
        frmPrefs->LoadingSettings = false;
    }
};

// Minutes: label lblPercent(21) and box 0.
struct MinutesCase {
    const char* name;
    const char* label;
    const char* box;
    float minutes;
};

class MinutesTest : public StatBoxesTest, public ::testing::WithParamInterface<MinutesCase> {};

TEST_P(MinutesTest, ColumnOne) {
    const MinutesCase& c = GetParam();
    games().lblPercent[21].setCaption(c.label);
    games().txtAtBats[0].setText(c.box);
    ReadStatBoxes("H");
    EXPECT_EQ(line()[MINS], c.minutes);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinutesTest,
                         ::testing::Values(MinutesCase{"LabelCommaHalf", "12,5", "12", 12.5f},
                                           MinutesCase{"BoxCommaWhenLabelZero", "0", "12,75", 12.7f},
                                           MinutesCase{"BoxCommaWhenLabelEmpty", "", "12,75", 12.7f},
                                           MinutesCase{"PointKeepsHundredths", "14.25", "3", 14.25f},
                                           MinutesCase{"CommaTenthOnly", "12,57", "", 12.5f},
                                           MinutesCase{"CommaLeadingZeroDigit", "12,05", "", 12.0f},
                                           MinutesCase{"CommaZero", "12,0", "", 12.0f},
                                           MinutesCase{"CommaInLabelAlwaysDecides", "0,5", "12", 0.5f},
                                           MinutesCase{"BoxWhenLabelEmpty", "", "14", 14.0f},
                                           MinutesCase{"LabelBeforeBox", "9", "14", 9.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

struct DisqCase {
    const char* name;
    const char* text;
    float column13;
};

class DisqualificationTest : public StatBoxesTest, public ::testing::WithParamInterface<DisqCase> {};

TEST_P(DisqualificationTest, ColumnThirteen) {
    games().txtDisq.setText(GetParam().text);
    games().txtAtBats[30].setText("3");
    ReadStatBoxes("H");
    EXPECT_EQ(line()[DISQ], GetParam().column13);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisqualificationTest,
                         ::testing::Values(DisqCase{"ExactTrue", "True", 1}, DisqCase{"One", "1", 1},
                                           DisqCase{"UpperTrue", "TRUE", 0}, DisqCase{"LowerTrue", "true", 0},
                                           DisqCase{"Empty", "", 0}, DisqCase{"Zero", "0", 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StatBoxesTest, MultiPointFreeThrowsTakeColumnThirteenFromBoxThirty) {
    multiPointFreeThrows();
    games().txtDisq.setText("1");
    boxes({{30, "3"}});
    ReadStatBoxes("H");
    EXPECT_EQ(line()[DISQ], 3);
}

TEST_F(StatBoxesTest, EveryBoxLandsInItsColumnAndNothingElseSurvives) {
    stats().StatValues.fill(99);
    std::map<int, std::string> texts;
    for (int b = 1; b <= 39; ++b)
        texts[b] = std::to_string(b + 100);
    boxes(texts);
    boxes({{5, "5 fouls"}, {6, "abc"}, {7, ""}, {8, "1E40"}});
    games().lblStats[0].setToolTipText("00042");
    ReadStatBoxes("V");

    const std::map<int, float> expected = {
        {PRD, 101},   {PF, 102},    {FGA2, 103},  {FGM2, 104},       {FGA3, 5},    {FGM3, 0},
        {FTA, 0},     {FTM, 0},     {AST, 109},   {OREB, 110},       {DREB, 111},  {STL, 112},
        {BLK, 113},   {DD, 114},    {OF, 115},    {BP, 116},         {TRAV, 117},  {STOLEN, 118},
        {TK, 119},    {DPTS, 120},  {USER5, 121}, {USER6, 122},      {USER7, 123}, {USER1, 124},
        {USER2, 125}, {USER3, 126}, {USER4, 127}, {PLUS_MINUS, 128}, {GS, 131},    {DE, 132},
        {LSS, 133},   {ORA, 134},   {DRA, 135},   {AST3, 136},       {UNA2, 137},  {UNA3, 138},
        {EPOS, 139}};
    for (int c = 0; c <= 78; ++c) {
        if (c == MINS || c == DISQ) continue;
        auto it = expected.find(c);
        EXPECT_EQ(line()[static_cast<std::size_t>(c)], it == expected.end() ? 0.0f : it->second)
            << "column " << c;
    }
    EXPECT_EQ(gameStats().GridRowKey, "00042");

    games().lblStats[0].setToolTipText("");
    ReadStatBoxes("H");
    EXPECT_EQ(gameStats().GridRowKey, "");
}

// Entry validation: the stat line, the preference and what the check shows and marks.
struct RuleCase {
    const char* name;
    std::map<int, std::string> boxes;
    bool freeThrowPref;
    std::vector<std::string> messages;
    std::vector<int> marked;
};

class ValidationTest : public StatBoxesTest, public ::testing::WithParamInterface<RuleCase> {};

const rt::Color Rose = rt::rgb(245, 213, 207);

TEST_P(ValidationTest, WarningsAndMarks) {
    const RuleCase& c = GetParam();
    setFreeThrowPref(c.freeThrowPref);
    rosterLists().CurrentPlayerName = "Ann Lee";
    boxes(c.boxes);
    const rt::Color before = games().txtAtBats[3].backColor();
    for (std::size_t i = 0; i < c.messages.size(); ++i)
        driver().answerMsgBox(forms::vbOK);
    std::int16_t flag = 0;
    ValidateGameStats(flag);

    EXPECT_EQ(games().lblStatusLine.caption(), "Checking ..");
    ASSERT_EQ(driver().messages().size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(driver().messages()[i].prompt, c.messages[i]);
        EXPECT_EQ(driver().messages()[i].title, "Warning: Stat Input Error for Ann Lee");
        EXPECT_EQ(driver().messages()[i].flags, forms::vbOKOnly);
    }
    EXPECT_EQ(flag, c.messages.empty() ? 0 : 1);
    for (int b = 0; b < 40; ++b) {
        const bool marked = std::find(c.marked.begin(), c.marked.end(), b) != c.marked.end();
        EXPECT_EQ(games().txtAtBats[b].backColor(), marked ? Rose : before) << "box " << b;
    }
}

const char* Rule1 = "Two Point shots made can't be greater than shot attempts";
const char* Rule2 = "Three Point shots made can't be greater than shot attempts";
const char* Rule3 = "Free Throws made can't be greater than shot attempts";
const char* Rule4 = "UnAssisted Shots made can't be greater than 2pt FGM";
const char* Rule5 = "UnAssisted 3pt Shots made can't be greater than 3pt FGM";
const char* Rule6 =
    "Assists for 3Pt Shots cannot be greater than overall Assists\r\rAST = AST3 + AST2 so we don't change "
    "the "
    "value of a traditional Assist";

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidationTest,
    ::testing::Values(
        RuleCase{"TwoMadeOverAttempts", {{3, "5"}, {4, "6"}}, false, {Rule1}, {3}},
        RuleCase{
            "EqualCountsPass", {{3, "5"}, {4, "5"}, {5, "2"}, {6, "2"}, {9, "1"}, {36, "1"}}, false, {}, {}},
        RuleCase{"FreeThrowsOverWithPrefOn", {{7, "2"}, {8, "3"}}, true, {}, {}},
        RuleCase{"FreeThrowsOverWithPrefOff", {{7, "2"}, {8, "3"}}, false, {Rule3}, {7}},
        RuleCase{"EmptyAttemptsCountZero", {{7, ""}, {8, "1"}}, false, {Rule3}, {7}},
        RuleCase{"UnassistedTwos", {{3, "3"}, {4, "3"}, {37, "4"}}, false, {Rule4}, {37}},
        RuleCase{"UnassistedThrees", {{5, "1"}, {6, "1"}, {38, "2"}}, false, {Rule5}, {38}},
        RuleCase{"AssistsOnThrees", {{9, "1"}, {36, "2"}}, false, {Rule6}, {36}},
        RuleCase{"EveryRuleInOrder",
                 {{3, "1"},
                  {4, "2"},
                  {5, "1"},
                  {6, "2"},
                  {7, "1"},
                  {8, "2"},
                  {37, "3"},
                  {38, "3"},
                  {9, "0"},
                  {36, "1"}},
                 false,
                 {Rule1, Rule2, Rule3, Rule4, Rule5, Rule6},
                 {3, 5, 7, 37, 38, 36}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StatBoxesTest, ABoxThatIsNoNumberEndsTheCheckThroughTheErrorReporter) {
    setFreeThrowPref(false);
    for (const char* twoMade : {"abc", ""}) {
        SCOPED_TRACE(twoMade);
        driver().clearAnswers();
        const std::size_t shownBefore = driver().messages().size();
        boxes({{3, "0"}, {4, twoMade}, {37, "9"}, {36, "9"}, {9, "0"}});
        driver().answerMsgBox(forms::vbOK);
        std::int16_t flag = 0;
        ValidateGameStats(flag);
        // Rules 1 to 3 read it as 0 and pass; rule 4's strict reading fails: only the advice shows.
        ASSERT_EQ(driver().messages().size(), shownBefore + 1);
        EXPECT_EQ(driver().messages().back().prompt, "Type mismatch");
        EXPECT_EQ(driver().messages().back().title, "Warning ! Error #  13 encountered during execution");
        EXPECT_EQ(flag, 0);
        EXPECT_NE(games().txtAtBats[37].backColor(), Rose);
        EXPECT_NE(games().txtAtBats[36].backColor(), Rose);
    }
}

TEST_F(StatBoxesTest, AnOpponentsLineIsNamedByTheOpponentPlayer) {
    rosterLists().CurrentPlayerName = "Ann Lee";
    team().CurrentOppPlayerName = "Bo Diaz";
    games().lblHomeVisitor.setCaption("V");
    boxes({{3, "1"}, {4, "2"}});
    driver().answerMsgBox(forms::vbOK);
    std::int16_t flag = 0;
    ValidateGameStats(flag);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].title, "Warning: Stat Input Error for Bo Diaz");
}

// Help texts of the stat boxes.
struct DescriptionCase {
    const char* name;
    int box;
    int userDefLabel;  // 0: none set
    const char* caption;
    const char* text;
};

class DescriptionTest : public StatBoxesTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(DescriptionTest, Text) {
    const DescriptionCase& c = GetParam();
    if (c.userDefLabel) games().lblUserDef[c.userDefLabel].setCaption(c.caption);
    std::string text = "before";
    GetStatDescription(c.box, text);
    EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionTest,
    ::testing::Values(
        DescriptionCase{"Minutes", 0, 0, "", "Total Minutes Played (all periods)"},
        DescriptionCase{"StealsKeepTheirBlank", 12, 0, "", "Total Steals (defensive): "},
        DescriptionCase{
            "Possessions", 39, 0, "",
            "Actual Possessions Used (.5*AstFG + UAstFg + .5*Asts + MissFG + LastFT + Turn - LSS - "
            ".5*OReb)"},
        DescriptionCase{"FouledOutEvenInMultiPointMode", 30, 0, "",
                        "Total times a player Fouled Out of a game"},
        DescriptionCase{"GwsLower", 23, 1, "gws", "Total number of Game Winning Shots"},
        DescriptionCase{"GwsMixed", 23, 1, "Gws", "Total number of Game Winning Shots"},
        DescriptionCase{"Layup", 23, 1, "Layup", "Total number of (Layup)"},
        DescriptionCase{"DiveFor", 24, 4, "Dive For", "Total number of times a player dove for a loose ball"},
        DescriptionCase{"Dive4", 24, 4, "dive4", "Total number of times a player dove for a loose ball"},
        DescriptionCase{"Dive", 24, 4, "Dive", "Total number of (Dive)"},
        DescriptionCase{
            "PutBackMade", 26, 6, "pb +",
            "Total number of Put Backs Made (Offensive Rebound followed by a quick made shot without "
            "a pass)"},
        DescriptionCase{"PutBackMissedOnBox26", 26, 6, "PB-", "Total number of (PB-)"},
        DescriptionCase{"PutBackMissed", 27, 7, "PB-",
                        "Total number of Put Backs Missed (Offensive Rebound followed by a quick missed shot "
                        "without a pass)"},
        DescriptionCase{"EmptyCaption", 25, 5, "", "Total number of ()"},
        DescriptionCase{"GwsOnlyKnownToBox23", 21, 3, "GWS", "Total number of (GWS)"},
        DescriptionCase{"Box22ReadsLabel2", 22, 2, "4FG", "Total number of (4FG)"},
        DescriptionCase{"RelabelledFreeThrows", 24, 4, "FT4", "Total number of (FT4)"},
        DescriptionCase{"OutOfRangeHigh", 40, 0, "", "before"},
        DescriptionCase{"OutOfRangeLow", -1, 0, "", "before"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
