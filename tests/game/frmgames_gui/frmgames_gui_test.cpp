// The game window as a user sees it inside the main window: at its design size on a 1024 x 768
// screen and in a 1920 x 1080 window, in the live arrangement and in each view that takes the
// court's or the event log's place. Every picture is written as a PNG for people to look at, and
// the audit must find no control outside its holder, none covering another, no caption cut.
#include "game/frmgames.h"
#include "shell/mainmenu.h"
#include "tests/platform/qtview/gui_fixture.h"
#include "tests/platform/qtview/layout_audit.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <set>
#include <string>
#include <utility>

namespace qtview::testing {
namespace {

// Pairs laid on one another by design: the clock over the middle of the live header, the exit
// button's partner over the body beside it, the period tabs over the court's bottom edge.
const std::set<std::pair<std::string, std::string>> DesignedOverlaps = {
    {"panelGameClock", "panelBackDrop"},
    {"cmdLiveExit", "Panel3D3"},
};

bool designedOverlap(const forms::Control& a, const forms::Control& b) {
    if (DesignedOverlaps.count({a.name(), b.name()})) return true;
    // The minutes box lies over the minutes figure, which shows when the box is hidden.
    if (a.name() == "txtAtBats" && a.index() == 0 && b.name() == "lblPercent" && b.index() == 21) return true;
    // The small shot qualifiers sit on the side scoring "Made" (3, 5, 7) and "Shot Missed" (4, 6, 8),
    // touching one another.
    if (a.name() == "lblRight" && b.name() == "lblRight" && a.index() >= 3 && a.index() <= 8) {
        const int big = a.index() % 2 == 1 ? 0 : 1;
        if (b.index() == big || (b.index() >= 3 && b.index() % 2 == a.index() % 2)) return true;
    }
    // A low box score panel holds one grid rectangle: the opponent's grid lies behind the own team's.
    if (a.name() == "StatGrid" && b.name() == "StatGrid") return true;
    return a.name() == "ssShotPeriods" && b.name() == "Picture2";
}

// Whether the control is declared in the panel group Group of the window (an array element by its array).
template <class Group>
bool declaredIn(const FrmGames& g, const forms::Control& c) {
    const auto* begin = reinterpret_cast<const char*>(static_cast<const Group*>(&g));
    const void* member = c.array() ? static_cast<const void*>(c.array()) : static_cast<const void*>(&c);
    const auto* at = static_cast<const char*>(member);
    return at >= begin && at < begin + sizeof(Group);
}

// The panel groups whose layout is finished and audited; a group joins when its region is laid out.
bool audited(const forms::Control& c) {
    const FrmGames& g = frmGames.get();
    return declaredIn<GamesFrameControls>(g, c) || declaredIn<GamesHeaderControls>(g, c) ||
           declaredIn<GamesClockControls>(g, c) || declaredIn<GamesRosterControls>(g, c) ||
           declaredIn<GamesEntryControls>(g, c) || declaredIn<GamesStatControls>(g, c) ||
           declaredIn<GamesViewControls>(g, c) || declaredIn<GamesLogControls>(g, c) ||
           declaredIn<GamesBoxControls>(g, c) || declaredIn<GamesPlaysControls>(g, c) ||
           declaredIn<GamesCourtControls>(g, c) || declaredIn<GamesShotControls>(g, c) ||
           declaredIn<GamesMenus>(g, c);
}

// A view shown in place of another, as the view tabs will show it.
struct ViewCase {
    const char* name;
    int shown;   // pctStats element shown
    int hidden;  // pctStats element it replaces
};

class FrmGamesGuiTest : public GuiTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    // The main window fills the screen; the game window opens in it at its design size.
    QWidget* showInMainWindow(int mainWidth, int mainHeight) {
        Mainmenu->move(0, 0, mainWidth, mainHeight);
        Mainmenu->show();
        FrmGames& g = frmGames.get();
        g.show();
        GuiTest::settle();
        QWidget* main = view().window(Mainmenu.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        return main;
    }

    void auditAndSave(const std::string& picture) {
        LayoutAuditRules rules;
        rules.mayOverlap = designedOverlap;
        rules.audited = audited;
        for (const std::string& problem : auditLayout(view(), frmGames.get(), rules))
            ADD_FAILURE() << problem;
        QWidget* main = view().window(Mainmenu.get());
        ASSERT_NE(main, nullptr);
        const std::string path = outputPath(picture);
        EXPECT_TRUE(main->grab().toImage().save(QString::fromStdString(path)));
        std::printf("wrote %s\n", path.c_str());
    }
};

TEST_F(FrmGamesGuiTest, OpensAsAChildOfTheMainWindow) {
    showInMainWindow(15360, 11520);
    EXPECT_TRUE(frmGames->mdiChild());
    QWidget* games = view().window(frmGames.get());
    QWidget* main = view().window(Mainmenu.get());
    ASSERT_NE(games, nullptr);
    EXPECT_NE(games->window(), games) << "a child window, not a top-level window of its own";
    EXPECT_EQ(games->window(), main);
}

TEST_F(FrmGamesGuiTest, DesignSizeOnA1024By768Screen) {
    showInMainWindow(15360, 11520);
    auditAndSave("frmgames-design-1024x768.png");
}

TEST_F(FrmGamesGuiTest, FullHdWindow) {
    showInMainWindow(28800, 16200);
    frmGames->move(0, 0, 28800 - 300, 16200 - 2400);
    GuiTest::settle();
    auditAndSave("frmgames-1920x1080.png");
}

// Side scoring: the two columns of scoring buttons in the place of the line-up and opponent lists.
TEST_F(FrmGamesGuiTest, SideScoringColumns) {
    showInMainWindow(15360, 11520);
    FrmGames& g = frmGames.get();
    for (forms::Control* list :
         std::initializer_list<forms::Control*>{&g.lstOrder, &g.lstOpponent, &g.lblHomeName,
                                                &g.lblVisitorName, &g.VScroll3[0], &g.cmdOpponent[0]})
        list->setVisible(false);
    for (int i = 0; i <= 8; ++i)
        g.lblRight[i].setVisible(i != 5 && i != 6);  // uncontested shots off: no "C"
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
        g.lblOption2[i].setVisible(true);
    for (int i = 1; i <= 4; ++i)
        g.cmbLeft[i].setVisible(true);
    g.lblOptionTChrg[0].setVisible(true);
    g.lblOptionTChrg[1].setVisible(true);
    g.lblOptions[7].setVisible(true);
    g.cmdLive[7].setVisible(true);
    g.cmdSub.setCaption("Sub");
    g.cmdSub.setVisible(true);
    g.cmdSaveGame.setVisible(false);
    GuiTest::settle();
    auditAndSave("frmgames-side-scoring.png");
}

TEST_P(FrmGamesGuiTest, ViewInPlace) {
    const ViewCase& c = GetParam();
    showInMainWindow(15360, 11520);
    frmGames->pctStats[c.hidden].setVisible(false);
    frmGames->pctStats[c.shown].setVisible(true);
    GuiTest::settle();
    auditAndSave(std::string("frmgames-view-") + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Views, FrmGamesGuiTest,
                         ::testing::Values(ViewCase{"stats", 0, 1}, ViewCase{"info", 2, 1},
                                           ViewCase{"boxscore", 3, 1}, ViewCase{"scout", 8, 4}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace qtview::testing
