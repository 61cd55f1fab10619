// The MDI frame's Arrange, its area kept clear of the frame's aligned panel, and pop-up menus.
#include "gui_fixture.h"

#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/qtview/form_view.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

namespace qtview::testing {
namespace {

class FrmDesk : public forms::Form {
public:
    forms::PictureBox picBar{this, "picBar"};
    forms::Menu mnuPick{this, "mnuPick"};
    forms::Menu mnuLions{this, "mnuLions"};
    forms::Menu mnuTigers{this, "mnuTigers"};
    forms::Label lblPicked{this, "lblPicked"};

    FrmDesk() : Form("frmDesk") {
        setMdiForm(true);
        move(0, 0, 9000, 7500);
        picBar.setAlign(1);
        picBar.move(0, 0, 9000, 1140);
        mnuPick.setCaption("Pick");
        mnuPick.setVisible(false);
        mnuLions.setCaption("&Lions");
        mnuTigers.setCaption("&Tigers");
        mnuLions.setParentMenu(&mnuPick);
        mnuTigers.setParentMenu(&mnuPick);
        lblPicked.setContainer(&picBar);
        FORMS_ON(mnuTigers, Click);
    }
    void mnuTigers_Click() { lblPicked.setCaption("Tigers"); }
};

class FrmPane : public forms::Form {
public:
    explicit FrmPane(std::string name = "frmPane") : Form(std::move(name)) {
        setMdiChild(true);
        move(0, 0, 3000, 2000);
    }
};

class FrmPane2 : public FrmPane {
public:
    FrmPane2() : FrmPane("frmPane2") {}
};

using MdiTest = GuiTest;

TEST_F(MdiTest, AChildAtTopZeroShowsWhollyBelowTheAlignedPanel) {
    forms::FormRef<FrmDesk> desk;
    desk->show();
    forms::FormRef<FrmPane> pane;
    pane->show();
    settle();
    QWidget* bar = view().widget(desk->picBar);
    QWidget* sub = view().window(*pane);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(bar->height(), 1140 / 15);
    const QRect barOnClient(bar->mapTo(view().client(*desk), QPoint(0, 0)), bar->size());
    const QRect subOnClient(sub->mapTo(view().client(*desk), QPoint(0, 0)), sub->size());
    EXPECT_EQ(subOnClient.top(), barOnClient.bottom() + 1);
    EXPECT_FALSE(subOnClient.intersects(barOnClient));

    // The area follows the panel: taller, hidden.
    desk->picBar.setHeight(1500);
    settle();
    EXPECT_EQ(view().formView(*desk)->mdiArea()->geometry().top(), 100);
    desk->picBar.setVisible(false);
    settle();
    EXPECT_EQ(view().formView(*desk)->mdiArea()->geometry().top(), 0);
}

TEST_F(MdiTest, ArrangeTilesAndTheModelLearnsThePlaces) {
    forms::FormRef<FrmDesk> desk;
    desk->show();
    forms::FormRef<FrmPane> pane;
    forms::FormRef<FrmPane2> pane2;
    pane->show();
    pane2->show();
    settle();
    QMdiArea* area = view().formView(*desk)->mdiArea();
    const QSize inside = area->viewport()->size();
    auto* first = qobject_cast<QMdiSubWindow*>(view().window(*pane));
    auto* second = qobject_cast<QMdiSubWindow*>(view().window(*pane2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    desk->arrange(forms::vbTileVertical);
    settle();
    EXPECT_EQ(first->geometry(), QRect(0, 0, inside.width() / 2, inside.height()));
    EXPECT_EQ(second->geometry(),
              QRect(inside.width() / 2, 0, inside.width() - inside.width() / 2, inside.height()));
    EXPECT_EQ(pane2->left(), inside.width() / 2 * 15);
    EXPECT_EQ(pane->height(), inside.height() * 15);

    desk->arrange(forms::vbTileHorizontal);
    settle();
    EXPECT_EQ(first->geometry(), QRect(0, 0, inside.width(), inside.height() / 2));
    EXPECT_EQ(second->geometry().top(), inside.height() / 2);
    EXPECT_EQ(pane2->top(), inside.height() / 2 * 15);

    desk->arrange(forms::vbCascade);
    settle();
    EXPECT_LT(first->geometry().top(), second->geometry().top());
    EXPECT_LT(first->geometry().left(), second->geometry().left());

    // Icons line up along the bottom; the open window stays where it was.
    pane->setWindowState(forms::vbMinimized);
    settle();
    const QRect open = second->geometry();
    desk->arrange(forms::vbArrangeIcons);
    settle();
    EXPECT_EQ(first->geometry().left(), 0);
    EXPECT_EQ(first->geometry().bottom(), inside.height() - 1);
    EXPECT_EQ(second->geometry(), open);
}

TEST_F(MdiTest, APopupMenuRunsTheChoiceInTheModel) {
    forms::FormRef<FrmDesk> desk;
    desk->show();
    settle();
    QString shown;
    QTimer::singleShot(0, [&] {
        QMenu* popup = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("mnuPick") && w->isVisible())
                popup = qobject_cast<QMenu*>(w);
        if (!popup) return;
        for (QAction* a : popup->actions())
            shown += a->text() + ";";
        popup->actions().at(1)->trigger();
        popup->close();
    });
    desk->popupMenu(desk->mnuPick, 0, 600, 300);
    EXPECT_EQ(shown, QStringLiteral("&Lions;&Tigers;"));
    EXPECT_EQ(desk->lblPicked.caption(), "Tigers");
}

}  // namespace
}  // namespace qtview::testing
