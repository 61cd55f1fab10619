// The opening window as the Qt view draws it: every command button whole and apart from the
// others, inside the window; a PNG of it is written for people to look at.
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "tests/platform/qtview/gui_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace qtview::testing {
namespace {

using FrmAboutGuiTest = GuiTest;

TEST_F(FrmAboutGuiTest, CommandsLieApartInsideTheWindow) {
    Mainmenu->move(0, 0, 15000, 11000);
    int16_t mode = 0;
    ShowAbout(mode);
    FrmAbout& w = frmAbout.get();
    w.lblRev.setCaption("11.0");
    GuiTest::settle();

    QWidget* window = view().window(w);
    ASSERT_NE(window, nullptr);
    QWidget* client = view().client(w);
    ASSERT_NE(client, nullptr);
    std::vector<QRect> shown;
    for (forms::Control* c : w.controls()) {
        if (c->typeName() != "CommandButton" || !c->isShowing()) continue;
        QWidget* b = view().widget(*c);
        ASSERT_NE(b, nullptr) << c->name();
        const QRect r(b->mapTo(client, QPoint(0, 0)), b->size());
        EXPECT_TRUE(client->rect().contains(r)) << c->name() << c->index();
        for (const QRect& other : shown)
            EXPECT_FALSE(other.intersects(r)) << c->name() << c->index();
        shown.push_back(r);
    }
    EXPECT_EQ(shown.size(), 13u);  // the captioned commands; the icon twins stay hidden

    QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    EXPECT_TRUE(shot.save(QString::fromStdString(outputPath("frmabout.png"))));
    w.hide();
    GuiTest::settle();
}

// The opening window goes when the user turns to the main window, but not while one of its own
// commands shows a dialog, nor when the main window, shown before it, takes the activation late
// without the user (as window managers may do at the start).
TEST_F(FrmAboutGuiTest, GoesWhenTheUserTurnsToAnotherWindow) {
    Mainmenu->show();
    int16_t mode = 0;
    ShowAbout(mode);
    FrmAbout& w = frmAbout.get();
    QWidget* about = view().window(w);
    QWidget* main = view().window(Mainmenu.get());
    ASSERT_NE(about, nullptr);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));

    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_TRUE(QTest::qWaitForWindowActive(about)) << "the window shown last takes the activation back";
    ASSERT_TRUE(frmAbout.isLoaded());

    // "+ Add Site" asks for a name; the input box takes the activation while the command runs.
    ASSERT_TRUE(w.Image5.userMouseDown(forms::vbRightButton, 0, 0, 0));  // shows the site list
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    ASSERT_TRUE(w.cmbSites.userSelect(w.cmbSites.listCount() - 2));
    QTest::qWait(300);
    ASSERT_TRUE(frmAbout.isLoaded()) << "a dialog of its own command keeps it";
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));

    // The user clicks the main window's empty area.
    QTest::mouseClick(main, Qt::LeftButton, {}, QPoint(main->width() / 2, main->height() - 20));
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return !frmAbout.isLoaded(); }, 2000));
    EXPECT_TRUE(Mainmenu.isLoaded());
}

}  // namespace
}  // namespace qtview::testing
