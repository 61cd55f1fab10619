#include "shell/mainmenu.h"

#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/testkit/program_test.h"
#include "shell/frmstatus.h"
#include "shell/shell_state.h"
#include "team/frmteamsopen.h"
#include "team/team_open.h"

#include <gtest/gtest.h>

namespace {

class MainmenuTest : public testkit::ProgramTest {};

TEST_F(MainmenuTest, LoadingSetsRosterMaxAndTheRecentTeamEntries) {
    team().RosterMax = 0;
    team().RecentTeam1 = dataDir() + "Lions.tm";
    team().RecentTeam2 = dataDir() + "Tigers.tm";
    FrmMainmenu& main = Mainmenu.get();
    EXPECT_EQ(team().RosterMax, 5001);
    EXPECT_EQ(main.OpenFileList.caption(), "1: " + dataDir() + "Lions.tm");
    EXPECT_EQ(main.OpenFileList2.caption(), "2: " + dataDir() + "Tigers.tm");
    EXPECT_TRUE(main.isMdiForm());
}

TEST_F(MainmenuTest, StartsInTheNoTeamOpenState) {
    FrmMainmenu& main = Mainmenu.get();
    EXPECT_TRUE(main.menuOpenFile.enabled());
    EXPECT_EQ(main.menuOpenFile.caption(), "&Open Team");
    EXPECT_EQ(main.menuOpenFile.shortcut(), "Ctrl+O");
    EXPECT_FALSE(main.menuClose.enabled());
    EXPECT_FALSE(main.mnuRename.enabled());
    EXPECT_FALSE(main.mnuCloud.enabled());
    EXPECT_TRUE(main.menuDelete.enabled());
    EXPECT_TRUE(main.menuBackupA[3].enabled());
    EXPECT_FALSE(main.menuChangeWindow[1].visible());
    EXPECT_TRUE(main.GroupPush3D1[0].enabled());
    EXPECT_FALSE(main.GroupPush3D1[1].enabled());
    EXPECT_FALSE(main.Help3D1.value());
}

TEST_F(MainmenuTest, MenuShortcutsAndAWindowMenuOfOpenWindowsOnly) {
    FrmMainmenu& main = Mainmenu.get();
    EXPECT_EQ(main.menuExit.shortcut(), "Ctrl+X");
    EXPECT_EQ(main.menuCalc.shortcut(), "Ctrl+C");
    EXPECT_EQ(main.menuChangeWindow[2].shortcut(), "Ctrl+F5");
    // No window is open yet, so the Window menu names none of them.
    for (int i : {1, 2, 3, 4, 7})
        EXPECT_FALSE(main.menuChangeWindow[i].visible()) << main.menuChangeWindow[i].caption();
}

TEST_F(MainmenuTest, ActivatingWithTheTeamWindowLastKeepsTheSelectionWhenNoTeamTabIsMarked) {
    files::writeFileAtomic(dataDir() + "hawks.tm", "|2024|\r\n|||\r\n");
    team().TeamFile = "hawks.tm";
    std::string folder = dataDir();
    OpenTeamFile(team().TeamFile, folder);
    ASSERT_TRUE(frmTeamsOpen.isLoaded());
    FrmMainmenu& main = Mainmenu.get();
    main.show();
    int16_t tab = 2;
    SelectMenuTab(tab);
    main.lblLast.setCaption("team");
    main.Shape1[1].setVisible(true);
    main.Form_Activate();
    EXPECT_EQ(main.lblTabs[1].tag(), "2");
    EXPECT_EQ(main.lblTabs[2].foreColor(), kTabSelectedColor);
    EXPECT_FALSE(main.Shape1[1].visible());
}

TEST_F(MainmenuTest, TheTeamCaptionFollowsTheSiteFamily) {
    EXPECT_EQ(mainmenuTeamCaption("C:/RIDAZI/Lions.tm"), "ZarvoStats : C:/RIDAZI/Lions.tm");
    shell().SiteFamily = 2;
    EXPECT_EQ(mainmenuTeamCaption("C:/RIDAZI/Lions.tm"), "Zarvo Stats : C:/RIDAZI/Lions.tm");
    shell().SiteFamily = 3;
    EXPECT_EQ(mainmenuTeamCaption("x.tm"), "ZarvoStats : x.tm");
}

}  // namespace

namespace {

using testkit::ProgramTest;

// Placement of the toolbar on a resize: wide or narrow panel, and where the plan-type selector goes.
struct PlacementCase {
    const char* name;
    int width;
    int sketch4Left;
    int typeLeft;
    int typeWidth;
    ToolbarPlacement expected;
};

class ToolbarPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ToolbarPlacementTest, FollowsTheWindowWidth) {
    const PlacementCase& c = GetParam();
    const ToolbarPlacement p = toolbarPlacement(c.width, c.sketch4Left, 540, c.typeLeft, c.typeWidth);
    EXPECT_EQ(p.editLeft, c.expected.editLeft);
    EXPECT_EQ(p.printerArrowLeft, c.expected.printerArrowLeft);
    EXPECT_EQ(p.typeLeft, c.expected.typeLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ToolbarPlacementTest,
    ::testing::Values(
        // Wide: edit buttons 3400 from the right; a selector that fits at 9540 or more stays.
        PlacementCase{"WideTypeStays", 16000, 8000, 10000, 2000, {12600, 13150, 10000}},
        // Exactly the sketch's left plus 4000 still counts as wide.
        PlacementCase{"EdgeCountsAsWide", 12000, 8000, 9540, 2000, {8600, 9150, 6500}},
        PlacementCase{"NarrowOneMoreTwip", 11999, 8000, 9540, 1000, {10999, 11549, 9540}},
        // A selector left of 9540 is pulled up against the edit buttons even when it fits.
        PlacementCase{"FitsButLeftOf9540", 16000, 8000, 3000, 2000, {12600, 13150, 10500}}),
    [](const ::testing::TestParamInfo<PlacementCase>& row) { return std::string(row.param.name); });

class MainmenuWindowTest : public ProgramTest {
protected:
    FrmMainmenu& main() { return Mainmenu.get(); }
};

TEST_F(MainmenuWindowTest, NarrowingHidesSketchesForGoodAndMovesTheEditButtons) {
    FrmMainmenu& m = main();
    for (int i = 0; i <= 4; ++i)
        m.SSSketch[i].setVisible(true);
    // Narrow: the edit buttons land exactly on the right edge of sketch 2.
    m.setWidth(m.SSSketch[2].left() + m.SSSketch[2].width() + 1000);
    const int narrowEdit = m.width() - 1000;
    EXPECT_EQ(m.GroupEdit3D1[0].left(), narrowEdit);
    EXPECT_EQ(m.imgPrinterArrow.left(), m.GroupEdit3D1[4].width() + narrowEdit + 10);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(m.SSSketch[i].visible(), m.SSSketch[i].left() + m.SSSketch[i].width() <= narrowEdit) << i;
    EXPECT_TRUE(m.SSSketch[2].visible());
    EXPECT_FALSE(m.SSSketch[3].visible());

    m.setWidth(30000);
    EXPECT_EQ(m.GroupEdit3D1[0].left(), 30000 - 3400);
    EXPECT_FALSE(m.SSSketch[3].visible());
}

TEST_F(MainmenuWindowTest, ResizeCentresTheStatusWindowUnlessItIsMinimized) {
    FrmMainmenu& m = main();
    FrmStatus& status = frmStatus.get();
    m.move(0, 0, 14000, 10000);
    EXPECT_EQ(status.top(), (10000 - status.height()) / 2);
    EXPECT_EQ(status.left(), (14000 - status.width()) / 2);

    status.setWindowState(forms::vbMinimized);
    const int editLeft = m.GroupEdit3D1[0].left();
    const int statusTop = status.top();
    m.Shape1[1].setVisible(true);
    m.setWidth(9000);
    EXPECT_EQ(m.GroupEdit3D1[0].left(), editLeft);
    EXPECT_EQ(status.top(), statusTop);
    EXPECT_TRUE(m.Shape1[1].visible());
}

// What SelectMenuTab does to the selected tab, the plan-type selector and Print Preview.
struct SelectCase {
    int16_t tab;
    bool typeShown;
    bool previewFromDisabled;
    bool previewFromEnabled;
};

class SelectMenuTabTest : public MainmenuWindowTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectMenuTabTest, MarksOneTabAndSetsItsCompanions) {
    const SelectCase& c = GetParam();
    FrmMainmenu& m = main();
    for (bool previewBefore : {false, true}) {
        m.mnuPrintPreview.setEnabled(previewBefore);
        m.SSSketch[2].setVisible(true);
        m.Shape1[1].setVisible(true);
        int16_t tab = c.tab;
        SelectMenuTab(tab);
        EXPECT_EQ(tab, c.tab);
        EXPECT_EQ(m.lblTabs[1].tag(), std::to_string(c.tab));
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(m.lblTabs[i].foreColor(),
                      i == c.tab ? kTabSelectedColor : rt::syscolor::WindowBackground);
        EXPECT_EQ(m.cmbType.visible(), c.typeShown);
        EXPECT_EQ(m.mnuPrintPreview.enabled(), previewBefore ? c.previewFromEnabled : c.previewFromDisabled);
        EXPECT_FALSE(m.SSSketch[2].visible());
        EXPECT_FALSE(m.Shape1[1].visible());
        const forms::Label& shadow = m.lblButtonShadow[c.tab];
        EXPECT_EQ(m.Shape1[0].left(), shadow.left());
        EXPECT_EQ(m.Shape1[0].width(), shadow.width());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, SelectMenuTabTest,
    ::testing::Values(SelectCase{1, false, false, false}, SelectCase{3, false, false, true},
                      SelectCase{4, true, false, false}, SelectCase{6, false, true, true},
                      SelectCase{7, false, false, false}),
    [](const ::testing::TestParamInfo<SelectCase>& row) { return "Tab" + std::to_string(row.param.tab); });

TEST_F(MainmenuWindowTest, MouseMoveWhitensEveryTabButTheSelectedOne) {
    struct Row {
        const char* tag;
        int kept;  // 0: none
    };
    for (const Row& row : {Row{"", 0}, Row{"x", 0}, Row{"3", 3}, Row{"7", 7}}) {
        FrmMainmenu& m = main();
        for (int i = 1; i <= 7; ++i)
            m.lblTabs[i].setForeColor(rt::syscolor::WindowBackground);
        m.lblTabs[1].setTag(row.tag);
        m.Shape1[1].setVisible(true);
        m.Form_MouseMove(0, 0, 100, 100);
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(m.lblTabs[i].foreColor(),
                      i == row.kept ? rt::syscolor::WindowBackground : kTabHoverColor)
                << "tag '" << row.tag << "' tab " << i;
        EXPECT_FALSE(m.Shape1[1].visible());
    }
}

TEST_F(MainmenuWindowTest, ActivationSelectsTheTabOfTheLastChildKind) {
    struct Row {
        const char* last;
        const char* tag;
    };
    for (const Row& row : {Row{"stats", "6"}, Row{"plan", "4"}, Row{"team", "2"}, Row{"new", "2"}}) {
        FrmMainmenu& m = main();
        m.lblTabs[1].setTag("2");
        m.lblLast.setCaption(row.last);
        m.Shape1[1].setVisible(true);
        m.Form_Activate();
        EXPECT_EQ(m.lblTabs[1].tag(), row.tag) << row.last;
        EXPECT_FALSE(m.Shape1[1].visible());
    }
}

TEST_F(MainmenuWindowTest, ResetMenuTabsLeavesTabSevenAndClearsEveryHighlight) {
    FrmMainmenu& m = main();
    for (int i = 1; i <= 7; ++i)
        m.lblTabs[i].setForeColor(rt::syscolor::WindowBackground);
    m.lblTabs[1].setTag("2");
    HighlightToolbarButton(m.GroupEdit3D1[3]);
    m.Shape1[2].setVisible(true);
    ResetMenuTabs();
    for (int i : {1, 3, 4, 5, 6})
        EXPECT_EQ(m.lblTabs[i].foreColor(), kTabHoverColor) << i;
    EXPECT_EQ(m.lblTabs[2].foreColor(), rt::syscolor::WindowBackground);
    EXPECT_EQ(m.lblTabs[7].foreColor(), rt::syscolor::WindowBackground);
    EXPECT_FALSE(m.isHighlighted(m.GroupEdit3D1[3]));
    EXPECT_FALSE(m.Shape1[2].visible());
}

}  // namespace
