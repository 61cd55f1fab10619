// The preferences window as a user sees it, on each of its six pages: the audit must find no
// control outside its holder, none covering another, no caption cut; page controls stay under
// the tab strip and clear of the Close button. Each page is written as a PNG for people to look at.
#include "shell/frmprefs.h"
#include "tests/platform/qtview/gui_fixture.h"
#include "tests/platform/qtview/layout_audit.h"

#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <string>

namespace qtview::testing {
namespace {

// The Close button stands on the pages' bottom right corner, which every page leaves free, as
// the game window's live settings view places it.
bool designedOverlap(const forms::Control& a, const forms::Control& b) {
    return a.name() == "cmdLive" && a.index() == 4 && b.name() == "SSTab1";
}

// The control's rectangle in the window's client area.
QRect inClient(QWidget* client, QWidget* w) { return {w->mapTo(client, QPoint(0, 0)), w->size()}; }

class FrmPrefsGuiTest : public GuiTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrmPrefsGuiTest, PageLiesClearAndWhole) {
    const int tab = GetParam();
    FrmPrefs& p = frmPrefs.get();
    p.show();
    p.SSTab1.setTab(tab);
    GuiTest::settle();
    QWidget* window = view().window(p);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    LayoutAuditRules rules;
    rules.mayOverlap = designedOverlap;
    for (const std::string& problem : auditLayout(view(), p, rules))
        ADD_FAILURE() << problem;

    QWidget* client = view().client(p);
    QWidget* tabs = view().widget(p.SSTab1);
    ASSERT_NE(tabs, nullptr);
    const auto* bar = tabs->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    const int pageTop = bar->geometry().bottom();
    const QRect close = inClient(client, view().widget(p.cmdLive[4]));
    for (forms::Control* c : p.controls()) {
        if (!c->isShowing() || p.SSTab1.tabOf(*c) != tab) continue;
        QWidget* w = view().widget(*c);
        if (!w) continue;
        const std::string label = controlLabel(*c);
        if (c->container() == &p.SSTab1) {
            EXPECT_GT(w->geometry().top(), pageTop) << label << " under the tab strip";
        }
        EXPECT_FALSE(inClient(client, w).intersects(close)) << label << " under the Close button";
    }

    const std::string path = outputPath("frmprefs-tab" + std::to_string(tab) + ".png");
    EXPECT_TRUE(window->grab().toImage().save(QString::fromStdString(path)));
    std::printf("wrote %s\n", path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Pages, FrmPrefsGuiTest, ::testing::Range(0, 6));

// The window in its line-up editor guise: the pages hidden, the editor panel and its help shown.
using FrmPrefsEditorGuiTest = GuiTest;

TEST_F(FrmPrefsEditorGuiTest, LineupEditorLiesClearAndWhole) {
    FrmPrefs& p = frmPrefs.get();
    p.SSTab1.setVisible(false);
    p.Picture1.setVisible(true);
    p.txtHelp.setVisible(true);
    p.show();
    GuiTest::settle();
    // Showing the editor opens the on-screen keyboard in place of the help; its icon closes it.
    ASSERT_TRUE(p.pctKeybrd.visible());
    p.pctKeyboard.Click();
    p.txtHelp.setVisible(true);
    GuiTest::settle();
    QWidget* window = view().window(p);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const std::string& problem : auditLayout(view(), p))
        ADD_FAILURE() << problem;
    const std::string path = outputPath("frmprefs-lineup-editor.png");
    EXPECT_TRUE(window->grab().toImage().save(QString::fromStdString(path)));
    std::printf("wrote %s\n", path.c_str());
}

}  // namespace
}  // namespace qtview::testing
