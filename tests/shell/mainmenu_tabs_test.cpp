#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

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

}  // namespace
