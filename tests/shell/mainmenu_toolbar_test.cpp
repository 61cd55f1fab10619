#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/forms/screen.h"
#include "platform/testkit/program_test.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class ToolbarTest : public testkit::ProgramTest {
protected:
    FrmMainmenu& main() { return Mainmenu.get(); }
    std::vector<forms::RibbonButton*> allButtons() {
        FrmMainmenu& m = main();
        std::vector<forms::RibbonButton*> all;
        for (int i = 0; i <= 5; ++i)
            all.push_back(&m.GroupPushForm[i]);
        for (int i = 0; i <= 3; ++i)
            all.push_back(&m.GroupPush3D1[i]);
        for (int i = 0; i <= 4; ++i)
            all.push_back(&m.GroupEdit3D1[i]);
        all.push_back(&m.Help3D1);
        return all;
    }
};

TEST_F(ToolbarTest, MovingAcrossButtonsLeavesOnlyTheOneUnderTheMouseHighlighted) {
    FrmMainmenu& m = main();
    const std::vector<forms::RibbonButton*> all = allButtons();
    for (forms::RibbonButton* target : all) {
        if (target->name() == "GroupPushForm")
            m.GroupPushForm_MouseMove(target->index(), 0, 0, 0, 0);
        else if (target->name() == "GroupPush3D1")
            m.GroupPush3D1_MouseMove(target->index(), 0, 0, 0, 0);
        else if (target->name() == "GroupEdit3D1")
            m.GroupEdit3D1_MouseMove(target->index(), 0, 0, 0, 0);
        else
            m.Help3D1_MouseMove(0, 0, 0, 0);
        for (forms::RibbonButton* b : all)
            EXPECT_EQ(m.isHighlighted(*b), b == target)
                << target->name() << target->index() << " vs " << b->name() << b->index();
    }
}

// With no team open the hints go to the status window, and only while hover help is on.
TEST_F(ToolbarTest, HintsGoToTheStatusLineWhileHelpIsOnAndNoTeamIsOpen) {
    struct Row {
        const char* group;
        int index;
        const char* tag;
        bool gameDown;
        const char* hint;
    };
    const std::vector<Row> rows = {
        {"GroupPushForm", 1, "", false, "Display the Team Form"},
        {"GroupPushForm", 4, "", false, "Display the Stat Filter dialogue window"},
        {"GroupPushForm", 0, "", false, ""},
        {"GroupPush3D1", 0, "", false, "Open an existing team file for edit"},
        {"GroupPush3D1", 3, "", false, "Create a new team"},
        {"GroupEdit3D1", 0, "", false, "Print current form to the printer"},
        {"GroupEdit3D1", 0, "red", true,
         "Printer contains unprinted data.  Move to the Team form or Stat Viewer to eject page"},
        {"GroupEdit3D1", 0, "red", false,
         "Printer contains unprinted data.  Click to print the current form. <ctrl-e> formfeed"},
        {"GroupEdit3D1", 3, "", false, "Paste current clipboard text to the active cell"},
        {"GroupEdit3D1", 4, "", false, ""},
    };
    FrmMainmenu& m = main();
    forms::Panel3D& line = frmStatus->lblStatusLine;
    for (const Row& row : rows) {
        m.GroupPushForm[2].setValue(row.gameDown);
        m.GroupEdit3D1[0].setTag(row.tag);
        auto move = [&] {
            const std::string group = row.group;
            if (group == "GroupPushForm") m.GroupPushForm_MouseMove(row.index, 0, 0, 0, 0);
            if (group == "GroupPush3D1") m.GroupPush3D1_MouseMove(row.index, 0, 0, 0, 0);
            if (group == "GroupEdit3D1") m.GroupEdit3D1_MouseMove(row.index, 0, 0, 0, 0);
        };
        m.Help3D1.setValue(false);
        line.setCaption("untouched");
        move();
        EXPECT_EQ(line.caption(), "untouched") << row.group << row.index;
        m.Help3D1.setValue(true);
        move();
        EXPECT_EQ(line.caption(), row.hint) << row.group << row.index;
    }
}

TEST_F(ToolbarTest, HelpButtonHintFollowsItsStateAndItsClickNeedsAnOpenTeam) {
    FrmMainmenu& m = main();
    forms::Panel3D& line = frmStatus->lblStatusLine;
    m.Help3D1_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(line.caption(), "Use the ? button to turn on auto help");
    line.setCaption("");
    m.Help3D1.setValue(true);  // no team open: the click writes nothing
    EXPECT_EQ(line.caption(), "");
    m.Help3D1_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(line.caption(), "The ? button turns on/off auto help");
}

TEST_F(ToolbarTest, HelpClickWritesIntoEveryWindowWhoseButtonIsDown) {
    FrmMainmenu& m = main();
    m.GroupPushForm[1].setVisible(true);  // a team is open
    m.GroupPushForm[1].setTag("1");       // keeps the click from bringing the window forward
    FrmTeamsOpen& teamWindow = frmTeamsOpen.get();
    FrmGames& gameWindow = frmGames.get();
    teamWindow.setWindowState(forms::vbMinimized);
    m.GroupPushForm[1].setValue(true);
    m.Help3D1.setValue(true);
    EXPECT_EQ(teamWindow.lblStatusLine.caption(),
              "Auto Help is on.  Move the mouse pointer over any object on form for help.");
    EXPECT_EQ(gameWindow.lblStatusLine.caption(), "");
    m.Help3D1.setValue(false);
    EXPECT_EQ(teamWindow.lblStatusLine.caption(), "Auto Help is now off");
}

TEST_F(ToolbarTest, ImportFlagSwallowsTheNextFormButtonClick) {
    FrmMainmenu& m = main();
    m.GroupPushForm[5].setTag("Y");
    m.GroupPushForm[2].setValue(true);
    EXPECT_EQ(m.GroupPushForm[5].tag(), "");
    EXPECT_FALSE(frmGames.isLoaded());
    EXPECT_EQ(m.lblForm.caption(), "");
}

TEST_F(ToolbarTest, MinimizedTeamWindowWithItsFlagOnlyClearsTheFlag) {
    FrmMainmenu& m = main();
    FrmTeamsOpen& w = frmTeamsOpen.get();
    w.setWindowState(forms::vbMinimized);
    m.GroupPushForm[1].setTag("1");
    m.GroupPushForm[1].setValue(true);
    EXPECT_EQ(m.GroupPushForm[1].tag(), "");
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(m.lblForm.caption(), "Team");
    m.GroupPushForm[1].setValue(false);
    m.GroupPushForm[1].setValue(true);
    EXPECT_TRUE(w.visible());
}

TEST_F(ToolbarTest, GameButtonShowsTheGameWindowAndTellsTheStatusLine) {
    FrmMainmenu& m = main();
    frmTeamsOpen.get();  // a team is open
    m.GroupPushForm[2].setValue(true);
    ASSERT_TRUE(frmGames.isLoaded());
    EXPECT_TRUE(frmGames->visible());
    EXPECT_EQ(m.lblForm.caption(), "Game");
    EXPECT_EQ(frmTeamsOpen->cmdSavePlayer.tag(), "N");
    EXPECT_EQ(frmStatus->lblStatusLine.caption(), "Loading Game Form please wait ....");
    EXPECT_EQ(forms::screen().mousePointer(), 0);
}

TEST_F(ToolbarTest, DoubleStateIsRepairedTowardTheButtonUnderTheMouse) {
    FrmMainmenu& m = main();
    for (int over : {1, 2}) {
        m.GroupPushForm[5].setTag("Y");  // the two presses below bring no window forward
        m.GroupPushForm[1].setValue(true);
        m.GroupPushForm[5].setTag("Y");
        m.GroupPushForm[2].setValue(true);
        m.GroupPushForm_MouseMove(over, 0, 0, 0, 0);
        EXPECT_EQ(m.GroupPushForm[1].value(), over == 1);
        EXPECT_EQ(m.GroupPushForm[2].value(), over == 2);
        m.GroupPushForm[1].setValue(false);
        m.GroupPushForm[2].setValue(false);
    }
}

TEST_F(ToolbarTest, FormButtonsNameTheirWindowInThePanel) {
    FrmMainmenu& m = main();
    const std::vector<std::pair<int, std::string>> rows = {{0, "Planner"}, {3, "Stats"}, {5, "Graph"}};
    for (const auto& [index, panel] : rows) {
        m.lblForm.setCaption("");
        m.GroupPushForm[index].setValue(true);
        EXPECT_EQ(m.lblForm.caption(), panel) << index;
        m.GroupPushForm[index].setValue(false);
    }
}

TEST_F(ToolbarTest, StatFilterShowsTheReportOptionsThenBringsTheViewerButtonDown) {
    FrmMainmenu& m = main();
    std::string caption, panel;
    driver().answerModal("frmSorttype", [&](forms::Form& w) {
        caption = w.caption();
        panel = Mainmenu->lblForm.caption();
    });
    m.GroupPushForm[4].setValue(true);
    EXPECT_EQ(caption, "Stat Filter");
    EXPECT_EQ(panel, "Filter");
    EXPECT_TRUE(m.GroupPushForm[3].value());
    EXPECT_EQ(m.lblForm.caption(), "Stats");
}

}  // namespace
