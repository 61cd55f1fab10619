// What the team window's load and unload do to the main window: the team's tabs and toolbar
// buttons come with the window and go with it, however the window is closed.
#include "core/team_state.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"
#include "team/team_open.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class TeamWindowMainTest : public testkit::ProgramTest {
protected:
    void openLions() {
        testkit::copyFolder(std::string(TAVRIX_FIXTURES) + "/team", dataDir());
        TeamState& t = team();
        t.TeamFile = "Lions.tm";
        t.DataDir = dataDir();
        OpenTeamFile(t.TeamFile, t.DataDir);
        ASSERT_EQ(t.TeamChanged, "n") << "the fixture team did not open";
    }
};

void expectTeamShown(FrmMainmenu& m) {
    EXPECT_EQ(m.lblTabs[1].caption(), "ROSTER");
    EXPECT_EQ(m.lblTabs[2].caption(), "LINEUPS");
    EXPECT_EQ(m.lblTabs[1].tag(), "1");
    EXPECT_EQ(m.lblTabs[1].foreColor(), kTabSelectedColor);
    for (int i = 2; i <= 6; ++i)
        EXPECT_TRUE(m.lblTabs[i].visible()) << "tab " << i;
    EXPECT_TRUE(m.GroupPushForm[1].visible());
    EXPECT_TRUE(m.GroupPush3D1[1].visible());
    EXPECT_TRUE(m.GroupPush3D1[1].enabled());
    EXPECT_FALSE(m.GroupPush3D1[0].enabled());
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(m.GroupEdit3D1[i].visible()) << "edit button " << i;
        EXPECT_TRUE(m.GroupEdit3D1[i].enabled()) << "edit button " << i;
    }
    EXPECT_TRUE(m.imgPrinterArrow.visible());
}

void expectNoTeam(FrmMainmenu& m) {
    EXPECT_EQ(m.lblTabs[1].caption(), "TEAMS");
    EXPECT_EQ(m.lblTabs[2].caption(), "LAST TEAM");
    EXPECT_EQ(m.lblTabs[1].foreColor(), kTabHoverColor);
    for (int i = 5; i <= 7; ++i)
        EXPECT_FALSE(m.lblTabs[i].visible()) << "tab " << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(m.GroupPushForm[i].visible()) << "form button " << i;
    EXPECT_TRUE(m.GroupPush3D1[0].enabled());
    EXPECT_FALSE(m.GroupPush3D1[1].enabled());
    EXPECT_TRUE(m.menuOpenFile.enabled());
    EXPECT_FALSE(m.menuChangeWindow[1].visible());
    EXPECT_EQ(m.lblLast.caption(), "new");
    EXPECT_EQ(m.caption(), "ZarvoStats");
}

struct CloseCase {
    const char* label;
    std::function<void()> close;
};

class TeamWindowClosed : public TeamWindowMainTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(TeamWindowClosed, PutsTheMainWindowBackIntoItsNoTeamState) {
    FrmMainmenu& m = Mainmenu.get();
    // Buttons a report or the sketch left off come back with the team window.
    m.GroupEdit3D1[2].setEnabled(false);
    m.imgPrinterArrow.setVisible(false);
    openLions();
    expectTeamShown(m);
    m.lblLast.setCaption("team");
    GetParam().close();
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
    expectNoTeam(m);
}

INSTANTIATE_TEST_SUITE_P(Ways, TeamWindowClosed,
                         ::testing::Values(CloseCase{"CloseBox", [] { frmTeamsOpen->userClose(); }},
                                           CloseCase{"CloseTeamMenu", [] { Mainmenu->menuClose_Click(); }},
                                           CloseCase{"Code", [] { frmTeamsOpen.unload(); }}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(TeamWindowMainTest, AFailedOpeningLeavesNoTeamOnTheMainWindow) {
    FrmMainmenu& m = Mainmenu.get();
    driver().answerMsgBox(forms::vbOK);
    TeamState& t = team();
    t.TeamFile = "Ghost.tm";
    t.DataDir = dataDir();
    OpenTeamFile(t.TeamFile, t.DataDir);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
    expectNoTeam(m);
}

}  // namespace
