// The opening window as the Qt view draws it: every command button whole and apart from the
// others, inside the window; a PNG of it is written for people to look at.
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "tests/platform/qtview/gui_fixture.h"

#include <QImage>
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

}  // namespace
}  // namespace qtview::testing
