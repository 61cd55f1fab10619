// The 3 on 3 rule switches and the quarter fouls question: what a confirmed switch writes into the
// team's user stat definitions, the game window's captions and box score headings, and what a
// refusal, a missing or short definitions file and the settings load do. The boxes are switched
// as the scorer switches them.
#include "core/stat_column_names.h"
#include "core/stat_state.h"
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "reports/frmdefault.h"
#include "reports/frmsorttype.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int FourPoint = 61, FreeThrows = 63, TwosAndOnes = 73, NoClockReset = 64, ClearFouls = 94;

constexpr const char* Question =
    "Changing these settings requires a complete exit from the stat program to reset calculations.\r\r"
    "Do you want to continue?";
constexpr const char* Conflict = "You can't have 3s=2pt and 2s=1pt mode on with 4pt shooting also on";
constexpr const char* ExitNotice =
    "After you finish setting your 3x3 preferences you must end live scoring and exit completely out of the "
    "stat "
    "program to reset calculations.";
constexpr const char* CustomDefs =
    "Charge\r\nTech\r\nTeam Rating\r\nLayup\r\nDunk\r\nTie Up\r\nPB+\r\nPB-\r\n";

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

std::vector<std::string> headingRow(const forms::Grid& grid) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.cols(); ++c)
        row.push_back(grid.textMatrix(0, c));
    return row;
}

std::vector<std::string> headings(const std::string& rating, std::initializer_list<const char*> extra) {
    std::vector<std::string> h = {"#",    "Name", "GS",  "Min", "FG-A", "FG%", "3P-A", "3P%",
                                  "FT-A", "FT%",  "OR",  "DR",  "REB",  "Ast", "Stl",  "Blk",
                                  "TO",   "PF",   "Pts", "Eff", rating, "+/-"};
    h.insert(h.end(), extra.begin(), extra.end());
    return h;
}

class RuleSwitchTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        openTeam();
    }

    // The team "Lions" open, its stat columns defined.
    void openTeam() {
        team().DataDir = dataDir();
        team().TeamFile = "Lions.tm";
        team().TeamBase = "Lions";
        stats().StatDefs.redim(78, 4);
    }

    void startAgain() {
        testkit::resetProgram();
        openTeam();
    }

    std::string defPath() const { return dataDir() + "Lions.def"; }

    // Boxes set as the settings load sets them, so that no switch of theirs runs.
    void given(const std::vector<int>& checkedBoxes) {
        frmPrefs->LoadingSettings = true;
        for (int index : checkedBoxes)
            frmPrefs->chkLiveSettings[index].setValue(forms::vbChecked);
        frmPrefs->LoadingSettings = false;
    }

    // The scorer switches a rule box.
    void switchRule(int index, int value) { frmPrefs->chkLiveSettings[index].setValue(value); }

    std::vector<std::string> prompts() {
        std::vector<std::string> shown;
        for (const testkit::MsgBoxRecord& m : driver().messages())
            shown.push_back(m.prompt);
        return shown;
    }
};

TEST_F(RuleSwitchTest, ConfirmedSwitchRewritesDefinitionsCaptionsAndGrids) {
    struct Case {
        const char* name;
        std::vector<int> before;
        const char* defs;
        int index;
        int value;
        std::vector<std::string> lines;
        bool freeThrowCaptions;
        std::vector<std::string> grid;
        bool noClockReset;
        std::vector<std::string> messages;
    };
    const std::string fourPointDefs =
        "Charge\r\n4FG\r\nTeam Rating\r\nLayup\r\nDunk\r\n4FGA\r\nPB+\r\nPB-\r\n";
    const std::string freeThrowDefs =
        "Charge\r\nTech\r\nTeam Rating\r\nFT4A\r\nFT4\r\nTie Up\r\nFT3\r\nFT3A\r\n";
    const std::vector<Case> cases = {
        {"4-point shots on",
         {},
         CustomDefs,
         FourPoint,
         1,
         {"Charge", "4FG", "Team Rating", "Layup", "Dunk", "4FGA", "PB+", "PB-"},
         false,
         headings("NET", {"4P-A"}),
         true,
         {Question, ExitNotice}},
        {"4-point shots on with 2,3,4 point free throws",
         {FreeThrows},
         CustomDefs,
         FourPoint,
         1,
         {"Charge", "4FG", "Team Rating", "FT4A", "FT4", "4FGA", "FT3", "FT3A"},
         true,
         headings("NET", {"4P-A", "3FT", "4FT"}),
         true,
         {Question, ExitNotice}},
        {"3s=2 on while 4-point shots are on",
         {FourPoint, NoClockReset},
         fourPointDefs.c_str(),
         TwosAndOnes,
         1,
         {"Charge", "4FG", "Team Rating", "Layup", "Dunk", "4FGA", "PB+", "PB-"},
         false,
         headings("NET", {"4P-A"}),
         true,
         {Question, Conflict, ExitNotice}},
        {"4-point shots off while 3s=2 is on",
         {FourPoint, TwosAndOnes, NoClockReset},
         fourPointDefs.c_str(),
         FourPoint,
         0,
         {"Charge", "1FG", "Team Rating", "Layup", "Dunk", "4FGA", "PB+", "PB-"},
         false,
         headings("NET", {}),
         false,
         {Question, ExitNotice}},
        {"free throws off with every rule off",
         {FreeThrows},
         freeThrowDefs.c_str(),
         FreeThrows,
         0,
         {"Charge", "Tech", "Team Rating", "Layup", "Dunk", "Tie Up", "PB+", "PB-"},
         false,
         headings("NET", {}),
         false,
         {Question, ExitNotice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::writeBytes(defPath(), c.defs);
        given(c.before);
        FrmGames& g = frmGames.get();
        g.Label13[8].setCaption("FT PTS");
        g.Label13[12].setForeColor(64);
        const std::size_t shownBefore = driver().messages().size();
        driver().answerMsgBox(forms::vbOK);
        for (std::size_t k = 1; k < c.messages.size(); ++k)
            driver().answerMsgBox(forms::vbOK);
        switchRule(c.index, c.value);

        EXPECT_EQ(frmPrefs->chkLiveSettings[c.index].value(), c.value);
        EXPECT_EQ(frmPrefs->chkLiveSettings[c.index].tag(), "");
        EXPECT_EQ(splitLines(testkit::readBytes(defPath())), c.lines);
        const std::vector<std::string>& l = c.lines;
        EXPECT_EQ(g.lblUserDef[3].caption(), l[0]);
        EXPECT_EQ(g.lblUserDef[2].caption(), l[1]);
        EXPECT_EQ(g.lblWeather.caption(), l[2]);
        EXPECT_EQ(g.lblUserDef[1].caption(), l[3]);
        EXPECT_EQ(g.lblUserDef[4].caption(), l[4]);
        EXPECT_EQ(g.lblUserDef[5].caption(), l[5]);
        EXPECT_EQ(g.lblUserDef[6].caption(), l[6]);
        EXPECT_EQ(g.lblUserDef[7].caption(), l[7]);
        EXPECT_EQ(stats().StatDefs(USER6, StatAbbreviation), l[1]) << "column 58";
        EXPECT_EQ(stats().StatDefs(USER1, StatAbbreviation), l[4]) << "column 42";
        EXPECT_EQ(g.lblFreeThrows[4].caption(), c.freeThrowCaptions ? "4" : "Tech");
        EXPECT_EQ(g.Label13[12].caption(), c.freeThrowCaptions ? "FT2" : "FO");
        EXPECT_EQ(g.Label13[12].foreColor(), 64u) << "dark red, or left as it was";
        EXPECT_EQ(g.Label13[1].caption(), c.freeThrowCaptions ? "FT2A" : "PRD");
        EXPECT_EQ(g.Label13[8].caption(), "FT PTS") << "set, or left as it was";
        EXPECT_EQ(g.lblStatusLine.caption(), "Change to current user defined stat fields");
        EXPECT_EQ(frmPrefs->chkLiveSettings[NoClockReset].value(), c.noClockReset ? 1 : 0);
        for (int side = 0; side <= 1; ++side) {
            forms::Grid& grid = g.StatGrid[side];
            EXPECT_EQ(headingRow(grid), c.grid) << "StatGrid(" << side << ")";
            EXPECT_EQ(grid.rows(), 2);
            EXPECT_EQ(grid.fixedRows(), 0);
            EXPECT_EQ(grid.fixedCols(), 0);
            EXPECT_TRUE(grid.visible());
            EXPECT_EQ(grid.textMatrix(1, 0), "");
        }
        EXPECT_EQ(g.cmdPrintCurrentGame.tag(), "");
        EXPECT_TRUE(frmPrefs->visible()) << "code 6 showed the preferences window again";
        EXPECT_FALSE(frmDefault.isLoaded());
        const std::vector<std::string> all = prompts();
        const std::vector<std::string> shown(all.begin() + static_cast<long>(shownBefore), all.end());
        EXPECT_EQ(shown, c.messages);
        const testkit::MsgBoxRecord& question = driver().messages()[shownBefore];
        EXPECT_EQ(question.title, "Exit Program Required");
        EXPECT_EQ(question.flags, forms::vbOKCancel);
        const testkit::MsgBoxRecord& notice = driver().messages().back();
        EXPECT_EQ(notice.title, "Exit Stat Program Required");
        EXPECT_EQ(notice.flags, forms::vbOKOnly | forms::vbInformation);
        startAgain();
    }
}

TEST_F(RuleSwitchTest, CancelPutsTheBoxBackAndTouchesNothing) {
    testkit::writeBytes(defPath(), CustomDefs);
    driver().answerMsgBox(forms::vbCancel);
    switchRule(FourPoint, 1);
    EXPECT_EQ(frmPrefs->chkLiveSettings[FourPoint].value(), 0);
    EXPECT_EQ(frmPrefs->chkLiveSettings[FourPoint].tag(), "");
    EXPECT_EQ(prompts(), std::vector<std::string>{Question});
    EXPECT_EQ(testkit::readBytes(defPath()), CustomDefs);
    EXPECT_EQ(frmPrefs->chkLiveSettings[NoClockReset].value(), 0);
    EXPECT_FALSE(frmDefault.isLoaded());
}

TEST_F(RuleSwitchTest, DefinitionsFileMissingOrShortIsWrittenAnewFromTheRules) {
    struct Case {
        const char* name;
        const char* defs;  // nullptr: no file
        const char* written;
    };
    for (const Case& c :
         {Case{"no file", nullptr, "\r\n4FG\r\n\r\nLayup\r\nDunk\r\n4FGA\r\nPB+\r\nPB-\r\n"},
          Case{"three lines", "A\r\nB\r\nC\r\n", "\r\n4FG\r\n\r\nLayup\r\nDunk\r\n4FGA\r\nPB+\r\nPB-\r\n"},
          Case{"five lines", "A\r\nB\r\nC\r\nD\r\nE\r\n",
               "A\r\n4FG\r\nC\r\nLayup\r\nDunk\r\n4FGA\r\nPB+\r\nPB-\r\n"}}) {
        SCOPED_TRACE(c.name);
        if (c.defs) testkit::writeBytes(defPath(), c.defs);
        driver().answerMsgBox(forms::vbOK);
        driver().answerMsgBox(forms::vbOK);
        switchRule(FourPoint, 1);
        EXPECT_EQ(testkit::visible(testkit::readBytes(defPath())), testkit::visible(c.written));
        startAgain();
        std::remove(defPath().c_str());
    }
}

TEST_F(RuleSwitchTest, DefinitionsFileKeepsTheTeamsOwnLetterCase) {
    team().TeamFile = "LadyLions.tm";
    team().TeamBase = "LadyLions";
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    switchRule(FourPoint, 1);
    EXPECT_EQ(splitLines(testkit::readBytes(dataDir() + "LadyLions.def"))[1], "4FG");
}

TEST_F(RuleSwitchTest, RatingHeadingFollowsTheSettings) {
    struct Case {
        bool fgInPlaceOfNet;
        bool netu;
        const char* heading;
    };
    for (const Case& c : {Case{true, true, "eFG"}, Case{false, true, "NETu"}, Case{false, false, "NET"}}) {
        if (c.fgInPlaceOfNet) given({46});
        frmSorttype->chkStats[38].setValue(c.netu ? forms::vbChecked : forms::vbUnchecked);
        driver().answerMsgBox(forms::vbOK);
        driver().answerMsgBox(forms::vbOK);
        switchRule(FourPoint, 1);
        EXPECT_EQ(frmGames->StatGrid[0].textMatrix(0, 20), c.heading);
        EXPECT_EQ(frmGames->StatGrid[1].textMatrix(0, 20), c.heading);
        startAgain();
    }
}

TEST_F(RuleSwitchTest, LoadingAppliesTheStoredRuleWithoutAskingOrWriting) {
    testkit::writeBytes(defPath(), CustomDefs);
    given({FourPoint, FreeThrows});
    EXPECT_TRUE(driver().messages().empty());
    EXPECT_EQ(testkit::readBytes(defPath()), CustomDefs);
    EXPECT_EQ(frmPrefs->chkLiveSettings[FourPoint].value(), 1);
    EXPECT_EQ(frmPrefs->chkLiveSettings[FreeThrows].value(), 1);
    EXPECT_FALSE(frmDefault.isLoaded());
}

TEST_F(RuleSwitchTest, QuarterFoulsOffersTheFiveFoulBonus) {
    struct Case {
        const char* name;
        bool on;
        bool loading;
        const char* bonus;
        const char* doubleBonus;
        int answer;  // 0: no question expected
        const char* bonusAfter;
        const char* doubleBonusAfter;
    };
    for (const Case& c : {Case{"yes", true, false, "7", "10", forms::vbYes, "5", "5"},
                          Case{"no", true, false, "7", "10", forms::vbNo, "7", "10"},
                          Case{"one already five", true, false, "6", "5", forms::vbYes, "5", "5"},
                          Case{"both already five", true, false, "5", "5", 0, "5", "5"},
                          Case{"switched off", false, false, "7", "10", 0, "7", "10"},
                          Case{"while loading", true, true, "7", "10", 0, "7", "10"}}) {
        SCOPED_TRACE(c.name);
        const std::size_t shown = driver().messages().size();
        frmPrefs->txtLiveSettings[4].setText(c.bonus);
        frmPrefs->txtLiveSettings[5].setText(c.doubleBonus);
        if (!c.on) given({ClearFouls});
        if (c.answer) driver().answerMsgBox(c.answer);
        frmPrefs->LoadingSettings = c.loading;
        frmPrefs->chkLiveSettings[ClearFouls].setValue(c.on ? forms::vbChecked : forms::vbUnchecked);
        frmPrefs->LoadingSettings = false;
        EXPECT_EQ(frmPrefs->txtLiveSettings[4].text(), c.bonusAfter);
        EXPECT_EQ(frmPrefs->txtLiveSettings[5].text(), c.doubleBonusAfter);
        ASSERT_EQ(driver().messages().size(), shown + (c.answer ? 1 : 0));
        if (c.answer) {
            EXPECT_EQ(
                driver().messages().back().prompt,
                "Do you want to set the # of fouls to bonus and double bonus to 5 per new 2023 NFHS rules?");
            EXPECT_EQ(driver().messages().back().title, "Set Fouls to Bonus");
            EXPECT_EQ(driver().messages().back().flags, forms::vbYesNo);
        }
        startAgain();
    }
}

}  // namespace
