// DefineStatColumns as the program calls it: the options come from the report options window,
// and what the stat model leaves to the window (game length, Totals fallback, a broken headings
// file) is done here.
#include "reports/report_options.h"

#include "core/stat_column_names.h"
#include "core/stat_state.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "reports/frmsorttype.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class DefineFromWindowTest : public testkit::ProgramTest {
protected:
    struct Defined {
        std::int16_t recentGames = 0;
        std::int16_t percentScale = 0;
        std::string status = "TEAM";
    };
    static Defined define() {
        Defined d;
        rt::Variant unused;
        DefineStatColumns(stats().StatDefs, d.recentGames, d.percentScale, unused, d.status);
        return d;
    }
    static void check(int option, bool on) {
        frmSorttype->chkStats[option].setValue(on ? forms::vbChecked : forms::vbUnchecked);
    }
};

TEST_F(DefineFromWindowTest, ReadsEveryKindOfControlOfTheWindow) {
    frmSorttype->txtAverages[1].setText("12");
    frmSorttype->txtInnings.setText("32");
    check(5, true);
    check(35, true);
    frmSorttype->lblOptStats[USER5].setCaption("Other Turnovers");
    frmSorttype->lblOptStats[PTS].setTag("0");
    frmSorttype->lblWhichUser[USER1].setCaption("T");
    check(4, true);
    const Defined d = define();
    EXPECT_EQ(d.recentGames, 12);
    EXPECT_EQ(d.percentScale, 100);
    const StatDefsTable& defs = stats().StatDefs;
    EXPECT_EQ(defs(RECENT_AVG, StatAbbreviation), "12avg");
    EXPECT_EQ(defs(PTS_RATE, StatAbbreviation), "PTS/32");
    EXPECT_EQ(defs(PTS_RATE, StatDescription), "Points per 32 min");
    EXPECT_EQ(defs(USER5, StatAbbreviation), "OTurn");
    EXPECT_EQ(defs(PTS, StatShown), "") << "its mark is off";
    EXPECT_EQ(defs(USER1, StatShown), "ON") << "a user column of the Totals page";
}

struct LengthCase {
    const char* label;
    const char* minutes;
    bool corrected;
};

class GameLengthTest : public DefineFromWindowTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(GameLengthTest, ShortGamesBecome32InBothWindows) {
    frmTeamsOpen->txtInnings.setText("36");
    frmSorttype->txtInnings.setText(GetParam().minutes);
    if (GetParam().corrected) driver().answerMsgBox(forms::vbOK);
    define();
    if (GetParam().corrected) {
        EXPECT_EQ(frmSorttype->txtInnings.text(), "32");
        EXPECT_EQ(frmTeamsOpen->txtInnings.text(), "32");
        ASSERT_EQ(driver().messages().size(), 1u);
        EXPECT_EQ(
            driver().messages()[0].prompt,
            "Setting the number of minutes in an official game to 32.  You can change it in the Team Form.");
        EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
        EXPECT_EQ(stats().StatDefs(PTS_RATE, StatDescription), "Points per Game");
    } else {
        EXPECT_EQ(frmSorttype->txtInnings.text(), GetParam().minutes);
        EXPECT_EQ(frmTeamsOpen->txtInnings.text(), "36");
        EXPECT_TRUE(driver().messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Minutes, GameLengthTest,
                         ::testing::Values(LengthCase{"Nine", "9", true}, LengthCase{"Empty", "", true},
                                           LengthCase{"TenStays", "10", false}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(DefineFromWindowTest, CorrectedLengthIsTheOneThePerMinutesTextsUse) {
    frmSorttype->txtInnings.setText("8");
    check(35, true);
    driver().answerMsgBox(forms::vbOK);
    define();
    EXPECT_EQ(stats().StatDefs(PTS_RATE, StatDescription), "Points per 32 min");
}

TEST_F(DefineFromWindowTest, NothingShownChecksTheTotalsPage) {
    for (int page : {0, 1, 2, 18})
        check(page, false);
    EXPECT_EQ(define().status, "0");
    EXPECT_EQ(frmSorttype->chkStats[0].value(), forms::vbChecked);
}

TEST_F(DefineFromWindowTest, BrokenHeadingsOkDeletesTheFile) {
    const std::string path = programDir() + "headings.inf";
    testkit::writeBytes(path, "A1,D1\r\n");
    driver().answerMsgBox(forms::vbOK);
    EXPECT_TRUE(askToReplaceBrokenHeadings(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "An error occured reading your header file (header.inf).\r\rOK to create a new file now ?");
    EXPECT_EQ(driver().messages()[0].title, "Problem with file (headings.inf)");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKCancel);
}

TEST_F(DefineFromWindowTest, BrokenHeadingsCancelKeepsTheFile) {
    const std::string path = programDir() + "headings.inf";
    testkit::writeBytes(path, "A1,D1\r\n");
    driver().answerMsgBox(forms::vbCancel);
    EXPECT_FALSE(askToReplaceBrokenHeadings(path));
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
