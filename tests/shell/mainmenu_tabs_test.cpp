#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "reports/frmsorttype.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class TabsTest : public testkit::ProgramTest {
protected:
    FrmMainmenu& main() { return Mainmenu.get(); }
};

TEST_F(TabsTest, HoverFrameSitsAboveAnUnselectedTabAndHidesOnTheSelectedOne) {
    FrmMainmenu& m = main();
    m.lblTabs[1].setTag("2");
    m.lblTabs[3].setForeColor(rt::syscolor::WindowBackground);
    m.lblTabs_MouseMove(3, 0, 0, 0, 0);
    const forms::Label& tab = m.lblTabs[3];
    EXPECT_TRUE(m.Shape1[1].visible());
    EXPECT_EQ(m.Shape1[1].left(), tab.left());
    EXPECT_EQ(m.Shape1[1].top(), tab.top() - 50);
    EXPECT_EQ(m.Shape1[1].width(), tab.width());
    EXPECT_EQ(m.Shape1[1].height(), tab.height() + 30);
    EXPECT_EQ(m.lblTabs[3].foreColor(), kTabHoverColor);

    m.lblTabs_MouseMove(2, 0, 0, 0, 0);
    EXPECT_FALSE(m.Shape1[1].visible());
}

TEST_F(TabsTest, LastTeamWithoutARememberedTeamOnlySelectsItsTab) {
    FrmMainmenu& m = main();
    team().RecentTeam1.clear();
    m.lblTabs_Click(2);
    EXPECT_EQ(m.lblTabs[1].tag(), "2");
    EXPECT_EQ(m.lblTabs[2].foreColor(), kTabSelectedColor);
    EXPECT_EQ(m.lblForm.caption(), "Team");
    EXPECT_TRUE(team().TeamFile.empty());
    // No team window is loaded empty just to take the command word.
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
}

TEST_F(TabsTest, GamesAnsweredWithCancelStillSelectsTheTab) {
    FrmMainmenu& m = main();
    team().TeamChanged = "Y";
    team().TeamFile = "Lions.tm";
    driver().answerMsgBox(forms::vbCancel);
    driver().answerMsgBox(forms::vbOK);
    m.lblTabs_Click(5);
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].prompt, "OK To Save Changes To Lions.tm");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKCancel);
    EXPECT_EQ(
        driver().messages()[1].prompt,
        "To add players click the [Add] button in the Team Form or the [Lineup] tab in Live Scoring mode.");
    EXPECT_FALSE(frmGames.isLoaded() && frmGames->visible());
    EXPECT_EQ(m.lblTabs[1].tag(), "5");
    EXPECT_EQ(m.lblTabs[5].foreColor(), kTabSelectedColor);
    EXPECT_EQ(team().TeamChanged, "Y");
}

TEST_F(TabsTest, GamesForATeamWithoutPlayersWarnsAndStillOpensTheGameWindow) {
    FrmMainmenu& m = main();
    team().TeamChanged = "n";
    driver().answerMsgBox(forms::vbOK);
    m.lblTabs_Click(5);
    ASSERT_EQ(driver().messages().size(), 1u);
    ASSERT_TRUE(frmGames.isLoaded());
    EXPECT_TRUE(frmGames->visible());
    EXPECT_EQ(m.lblForm.caption(), "Game");
    EXPECT_EQ(frmStatus->lblStatusLine.caption(), "Loading Game Form please wait ....");
    EXPECT_EQ(m.lblTabs[1].tag(), "5");
}

struct TabCaptionCase {
    const char* name;
    int tab;
    const char* selectedBefore;
    const char* panel;       // lblForm afterwards
    const char* optionsTag;  // the report options window's Tag afterwards
};

class TabCaptions : public TabsTest, public ::testing::WithParamInterface<TabCaptionCase> {};

TEST_P(TabCaptions, TheWindowNamePanelFollowsTheTab) {
    const TabCaptionCase& c = GetParam();
    FrmMainmenu& m = main();
    m.lblTabs[1].setTag(c.selectedBefore);
    m.lblTabs_Click(c.tab);
    EXPECT_EQ(m.lblForm.caption(), c.panel);
    EXPECT_EQ(frmSorttype.isLoaded() ? frmSorttype->tag() : "(not loaded)", c.optionsTag);
    EXPECT_EQ(m.lblTabs[1].tag(), std::to_string(c.tab));
    if (c.tab == 6) {
        EXPECT_TRUE(m.mnuPrintPreview.enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabCaptions,
                         ::testing::Values(TabCaptionCase{"Planner", 4, "", "Planner", "(not loaded)"},
                                           TabCaptionCase{"StatsAfterTeams", 6, "1", "Stats", "1"},
                                           TabCaptionCase{"StatsAfterStats", 6, "6", "Stats", "1"},
                                           TabCaptionCase{"StatsAfterPlaybook", 6, "3", "Stats",
                                                          "(not loaded)"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TabsTest, ReportOptionsRunOnTheTeamWhenTheViewerNamesNoSubject) {
    FrmMainmenu& m = main();
    m.show();
    m.lblTabs[7].setCaption("REPORT OPTIONS");
    m.lblTabs[7].setVisible(true);
    std::string caption, tag;
    driver().answerModal("frmSorttype", [&](forms::Form& w) {
        caption = w.caption();
        tag = w.tag();
    });
    ASSERT_TRUE(m.lblTabs[7].userClick());
    EXPECT_EQ(caption, "Stat Filter for TEAM");
    EXPECT_EQ(tag, "Y");
    EXPECT_EQ(m.lblForm.caption(), "Filter");
    EXPECT_EQ(m.lblTabs[1].tag(), "7");
}

TEST(ReportOptionsSubject, ASelectionOfTheListOrElseTheTeam) {
    const std::vector<std::string> entries = {"  Select Player", "Lions ",      "Career",     "All Players",
                                              "Game Schedule",   "-----------", "Team Totals"};
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Lions", "Lions"},  // an entry, once trimmed
        {"Select Player", "Select Player"},
        {"Team Totals", "Team Totals"},
        {"Tigers", "TEAM"},       // not in the list
        {"", "TEAM"},             // nothing chosen and no empty entry
        {" Lions", "TEAM"},       // the selection itself is not trimmed
        {"All Players", "TEAM"},  // summaries work on the team
        {"Game Schedule", "TEAM"},
        {"-----------", "TEAM"},
    };
    for (const auto& [selection, subject] : rows)
        EXPECT_EQ(reportOptionsSubject(selection, entries), subject) << "'" << selection << "'";
    EXPECT_EQ(reportOptionsSubject("Lions", {}), "TEAM");
}

}  // namespace
