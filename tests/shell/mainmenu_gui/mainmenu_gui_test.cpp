// The main window as the Qt view draws it: the toolbar panel across the top, the tabs on it and
// the MDI area below; a PNG of it is written for people to look at.
#include "core/team_state.h"
#include "shell/mainmenu.h"
#include "tests/platform/qtview/gui_fixture.h"

#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

namespace qtview::testing {
namespace {

using MainmenuGuiTest = GuiTest;

QRect inWindow(QWidget* widget, QWidget* window) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

TEST_F(MainmenuGuiTest, DrawsTheTopPanelTabsAndToolbar) {
    FrmMainmenu& m = Mainmenu.get();
    m.move(0, 0, 15000, 9000);
    m.show();
    int16_t tab = 1;
    SelectMenuTab(tab);
    m.lblTabs_MouseMove(3, 0, 0, 0, 0);
    HighlightToolbarButton(m.GroupPush3D1[0]);
    GuiTest::settle();

    auto* window = qobject_cast<QMainWindow*>(view().window(m));
    ASSERT_NE(window, nullptr);
    QStringList menus;
    for (QAction* a : window->menuBar()->actions())
        if (a->isVisible()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Utilities", "&Window", "&Help"}));

    QWidget* panel = view().widget(m.Picture1);
    ASSERT_NE(panel, nullptr);
    const QRect panelRect = inWindow(panel, window);
    EXPECT_EQ(panelRect.height(), m.Picture1.height() / 15);
    EXPECT_EQ(panelRect.width(), view().client(m)->width());
    // Every shown tab and toolbar button lies inside the panel.
    for (int i = 1; i <= 4; ++i) {
        QWidget* w = view().widget(m.lblTabs[i]);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(panelRect.contains(inWindow(w, window))) << i;
        EXPECT_EQ(w->width(), m.lblTabs[i].width() / 15);
    }
    QWidget* print = view().widget(m.GroupEdit3D1[0]);
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(panelRect.contains(inWindow(print, window)));
    EXPECT_EQ(inWindow(print, window).left() - panelRect.left(), (15000 - 3400) / 15);

    QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    EXPECT_TRUE(shot.save(QString::fromStdString(outputPath("mainmenu.png"))));
    m.hide();
    GuiTest::settle();
}

// What a menu draws, top to bottom: captions without their shortcut, "----" for a separator line.
std::vector<std::string> drawnItems(QMenu& menu) {
    std::vector<std::string> drawn;
    for (QAction* a : menu.actions()) {
        if (!a->isVisible() || menu.actionGeometry(a).isEmpty()) continue;
        if (a->isSeparator())
            drawn.push_back(a->text().isEmpty() ? "----" : "section " + a->text().toStdString());
        else
            drawn.push_back(a->text().section(QChar('\t'), 0, 0).toStdString());
    }
    return drawn;
}

// With no team open the planner and print entries are hidden, which puts two separators
// together: one line is drawn between the groups, and none carries a stray "-".
TEST_F(MainmenuGuiTest, FileMenuDrawsSeparatorLinesNeverTwoTogether) {
    FrmMainmenu& m = Mainmenu.get();
    m.show();
    GuiTest::settle();
    auto* window = qobject_cast<QMainWindow*>(view().window(m));
    ASSERT_NE(window, nullptr);
    QMenu* file = window->menuBar()->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    file->popup(window->mapToGlobal(QPoint(0, 0)));
    GuiTest::settle();
    EXPECT_EQ(drawnItems(*file),
              (std::vector<std::string>{"&New Team", "&Open Team", "&Close Team", "----", "Rename/Move Team",
                                        "&Rename Team", "Archive Team", "Backup Team", "Restore from Backup",
                                        "&Delete Team", "----", "1: ", "2: ", "----", "E&xit"}));
    EXPECT_TRUE(file->grab().toImage().save(QString::fromStdString(outputPath("mainmenu_file_menu.png"))));
    file->hide();
    m.hide();
    GuiTest::settle();
}

// A toolbar button and a tab light up under the mouse and go dark when the mouse leaves them for
// a place with no control of the window (here the menu bar), as they do over the toolbar panel.
TEST_F(MainmenuGuiTest, HoverHighlightsGoWhenTheMouseLeaves) {
    FrmMainmenu& m = Mainmenu.get();
    m.show();
    auto* window = qobject_cast<QMainWindow*>(view().window(m));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QWidget* button = view().widget(m.GroupPush3D1[0]);
    QWidget* tab = view().widget(m.lblTabs[2]);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(tab, nullptr);
    const QPoint inMenuBar(window->menuBar()->width() - 5, window->menuBar()->height() / 2);

    QTest::mouseMove(button, button->rect().center());
    GuiTest::settle();
    ASSERT_NE(m.GroupPush3D1[0].backColor(), rt::syscolor::ButtonFace) << "lit under the mouse";
    QTest::mouseMove(window->menuBar(), inMenuBar);
    GuiTest::settle();
    EXPECT_EQ(m.GroupPush3D1[0].backColor(), rt::syscolor::ButtonFace);

    QTest::mouseMove(tab, tab->rect().center());
    GuiTest::settle();
    ASSERT_TRUE(m.Shape1[1].visible()) << "the hover frame is round the tab";
    QTest::mouseMove(window->menuBar(), inMenuBar);
    GuiTest::settle();
    EXPECT_FALSE(m.Shape1[1].visible());
    m.hide();
    GuiTest::settle();
}

}  // namespace
}  // namespace qtview::testing
