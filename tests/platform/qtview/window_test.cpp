// A window with a control of every kind, rendered offscreen: placement in pixels, the user's
// gestures reaching the model in the original's order, and model changes followed without echo.
#include "gui_fixture.h"
#include "test_forms.h"

#include "platform/forms/control_array.h"
#include "platform/forms/form_ref.h"
#include "platform/qtview/control_view.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/mapping.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace qtview::testing {
namespace {

class WindowTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("qtview-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "Season");
        for (const char* name : {"Lions.tm", "tigers.TM", "notes.txt"})
            std::ofstream(folder_ / name) << "x";
        frm = &all.get();
        std::string path = folder_.string() + "/";
        frm->dirFolders.setPath(path);
        frm->filTeams.setPattern("*.tm");
        frm->filTeams.setPath(path);
        frm->show();
        window = view().window(*frm);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        frm->log.clear();
    }
    void TearDown() override {
        GuiTest::TearDown();
        std::filesystem::remove_all(folder_);
    }
    template <class W = QWidget>
    W* widgetOf(const forms::Control& c) {
        auto* w = qobject_cast<W*>(view().widget(c));
        EXPECT_NE(w, nullptr) << c.name();
        return w;
    }
    using Log = std::vector<std::string>;

    forms::FormRef<FrmAll> all;
    FrmAll* frm = nullptr;
    QWidget* window = nullptr;
    std::filesystem::path folder_;
};

TEST_F(WindowTest, ControlsSitAtTwipsOverFifteen) {
    struct Row {
        const forms::Control* control;
        QRect pixels;  // in the container's area
    };
    std::vector<Row> rows = {
        {&frm->txtName, {92, 8, 160, 21}},      // 1380/15, 120/15, 2400/15, 315/15
        {&frm->cmdOk, {260, 6, 80, 25}},        // 3900, 90, 1200, 375
        {&frm->optAway, {8, 48, 120, 20}},      // inside the frame, from its outer corner
        {&frm->lblInPicture, {6, 6, 80, 17}},   // inside the picture box, past its 2-pixel border
        {&frm->lstTeams, {8, 252, 160, 80}},    // 120, 3780, 2400, 1200
        {&frm->lblOnFirst, {16, 48, 160, 17}},  // on the tab control's first page
    };
    for (const Row& r : rows)
        EXPECT_EQ(view().widget(*r.control)->geometry(), r.pixels) << r.control->name();
    // The client area is the form less its frame and menu bar, as the model's ScaleWidth says.
    QWidget* client = view().client(*frm);
    EXPECT_EQ(client->width(), toPixels(frm->scaleWidth()));
    EXPECT_EQ(client->height(), toPixels(frm->scaleHeight()));
    EXPECT_EQ(view().window(*frm)->windowTitle(), QStringLiteral("Every control"));
}

TEST_F(WindowTest, ClickOnAButtonRunsMouseDownMouseUpClick) {
    QTest::mouseClick(widgetOf(frm->cmdOk), Qt::LeftButton);
    EXPECT_EQ(frm->log, (Log{"cmdOk.MouseDown 1", "cmdOk.MouseUp 1", "cmdOk.Click"}));
    frm->log.clear();
    // A press that leaves the button before the release is no click.
    QTest::mousePress(widgetOf(frm->cmdOk), Qt::LeftButton);
    QTest::mouseRelease(widgetOf(frm->cmdOk), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(frm->log, (Log{"cmdOk.MouseDown 1", "cmdOk.MouseUp 1"}));
}

TEST_F(WindowTest, DoubleClickRunsDblClickBetweenTheClicks) {
    // As the platform reports it: the second press comes with a double-click event.
    QWidget* label = widgetOf(frm->lblName);
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
    QTest::mousePress(label, Qt::LeftButton);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &dbl);
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_EQ(frm->log, (Log{"lblName.MouseDown 1", "lblName.MouseUp 1", "lblName.Click", "lblName.DblClick",
                             "lblName.MouseUp 1"}));
}

TEST_F(WindowTest, DroppingAControlReachesTheTarget) {
    std::unique_ptr<QMimeData> mime(dragData(frm->lblName));
    QWidget* target = widgetOf(frm->picCourt);
    QDragEnterEvent enter(QPoint(10, 12), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 12), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(frm->log, (Log{"picCourt.DragOver lblName 0", "picCourt.DragDrop lblName 150,180"}));
    // Foreign data (text from another program) is refused.
    QMimeData text;
    text.setText("hello");
    QDropEvent foreign(QPointF(10, 12), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(target, &foreign);
    EXPECT_FALSE(foreign.isAccepted());
    EXPECT_EQ(frm->log.size(), 2u);

    // The window's own area takes drops too, with DragOver first.
    frm->DragOver = [this](forms::Control& source, float, float, int state) {
        frm->log.push_back("Form.DragOver " + source.name() + " " + std::to_string(state));
    };
    frm->DragDrop = [this](forms::Control& source, float, float) {
        frm->log.push_back("Form.DragDrop " + source.name());
    };
    frm->log.clear();
    QWidget* client = view().client(*frm);
    QDragEnterEvent enterClient(QPoint(2, 2), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(client, &enterClient);
    QDropEvent dropClient(QPointF(2, 2), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(client, &dropClient);
    EXPECT_EQ(frm->log, (Log{"Form.DragOver lblName 0", "Form.DragDrop lblName"}));
}

TEST_F(WindowTest, AnAutomaticDragBeginsInTheModelWithoutMouseEvents) {
    frm->lblName.setDragMode(1);
    frm->lblName.DragDrop = [this](forms::Control& source, float, float) {
        frm->log.push_back("lblName.DragDrop " + source.name());
    };
    QWidget* label = widgetOf(frm->lblName);
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_TRUE(frm->lblName.dragging());
    // Let go at once: the drag ends on the label itself.
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_FALSE(frm->lblName.dragging());
    EXPECT_EQ(frm->log, (Log{"lblName.DragDrop lblName"}));
}

TEST_F(WindowTest, TypingGoesKeyByKeyThroughTheModel) {
    auto* line = widgetOf<QLineEdit>(frm->txtName);
    QTest::mouseClick(line, Qt::LeftButton);
    frm->log.clear();
    QTest::keyClicks(line, "a!");
    EXPECT_EQ(frm->log,
              (Log{"txtName.KeyDown 65 0", "txtName.KeyPress 97", "txtName.Change a", "txtName.KeyUp 65",
                   "txtName.KeyDown 49 1", "txtName.KeyPress 33", "txtName.KeyUp 49"}));
    EXPECT_EQ(frm->txtName.text(), "a");
    EXPECT_EQ(line->text(), QStringLiteral("a"));
    // Editing keys are the model's too: Home then Delete removes the first character.
    QTest::keyClicks(line, "bc");
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClick(line, Qt::Key_Delete);
    EXPECT_EQ(frm->txtName.text(), "bc");
    EXPECT_EQ(line->text(), QStringLiteral("bc"));
    EXPECT_EQ(line->cursorPosition(), 0);
    // Ctrl+A selects the whole text, and the next key replaces it.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(frm->txtName.selLength(), 2);
    EXPECT_EQ(line->selectedText(), QStringLiteral("bc"));
    QTest::keyClicks(line, "z");
    EXPECT_EQ(frm->txtName.text(), "z");
    // Tab moves the model's focus, and the Qt focus follows it.
    QTest::keyClick(line, Qt::Key_Tab);
    EXPECT_EQ(frm->activeControl(), &frm->txtNotes);
    EXPECT_EQ(window->focusWidget(), widgetOf(frm->txtNotes));
}

TEST_F(WindowTest, KeypadKeysArriveWithTheKeypadsCodes) {
    auto* line = widgetOf<QLineEdit>(frm->txtName);
    QTest::mouseClick(line, Qt::LeftButton);
    frm->log.clear();
    QTest::keyClick(line, Qt::Key_4, Qt::KeypadModifier);
    // Num Lock off: the keypad's 9 is Page Up and types nothing.
    QTest::keyClick(line, Qt::Key_PageUp, Qt::KeypadModifier);
    EXPECT_EQ(frm->log, (Log{"txtName.KeyDown 100 0", "txtName.KeyPress 52", "txtName.Change 4",
                             "txtName.KeyUp 100", "txtName.KeyDown 33 0", "txtName.KeyUp 33"}));
    EXPECT_EQ(line->text(), QStringLiteral("4"));
}

TEST_F(WindowTest, AComboBoxsListOpensAfterDropDown) {
    auto* combo = widgetOf<QComboBox>(frm->cboKind);
    frm->cboKind.DropDown = [&] {
        frm->log.push_back(std::string("cboKind.DropDown, list ") +
                           (combo->view()->isVisible() ? "open" : "shut"));
    };
    QTest::mousePress(combo, Qt::LeftButton, {}, QPoint(combo->width() - 5, combo->height() / 2));
    EXPECT_EQ(frm->log, (Log{"cboKind.DropDown, list shut"}));
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
    QTest::mouseRelease(combo, Qt::LeftButton, {}, QPoint(combo->width() - 5, combo->height() / 2));
    // F4 opens it from the keyboard the same way.
    frm->log.clear();
    QTest::keyClick(combo, Qt::Key_F4);
    EXPECT_EQ(frm->log, (Log{"cboKind.DropDown, list shut"}));
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

TEST_F(WindowTest, EnterAndEscapeReachTheDefaultAndCancelButtons) {
    auto* line = widgetOf<QLineEdit>(frm->txtName);
    QTest::mouseClick(line, Qt::LeftButton);
    frm->log.clear();
    QTest::keyClick(line, Qt::Key_Return);
    QTest::keyClick(line, Qt::Key_Escape);
    // The original hands these keys to the buttons before the text box sees them.
    EXPECT_EQ(frm->log, (Log{"cmdOk.Click", "cmdCancel.Click"}));
    EXPECT_EQ(frm->txtName.text(), "");
}

TEST_F(WindowTest, TogglesFollowTheModelNotQt) {
    auto* check = widgetOf<QCheckBox>(frm->chkHome);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(frm->chkHome.value(), forms::vbUnchecked);
    EXPECT_EQ(check->checkState(), Qt::Unchecked);
    QTest::mouseClick(widgetOf(frm->optAway), Qt::LeftButton);
    EXPECT_TRUE(frm->optAway.value());
    EXPECT_FALSE(frm->optHome.value());
    EXPECT_TRUE(widgetOf<QRadioButton>(frm->optAway)->isChecked());
    EXPECT_FALSE(widgetOf<QRadioButton>(frm->optHome)->isChecked());
    // A click on the chosen option changes nothing.
    QTest::mouseClick(widgetOf(frm->optAway), Qt::LeftButton);
    QTest::mouseClick(widgetOf(frm->rbnHome), Qt::LeftButton);
    QTest::mouseClick(widgetOf(frm->rbnHome), Qt::LeftButton);
    EXPECT_EQ(frm->log, (Log{"chkHome.Click 0", "optAway.Click", "rbnHome.Click -1", "rbnHome.Click 0"}));
    EXPECT_FALSE(widgetOf<QAbstractButton>(frm->rbnHome)->isChecked());
}

TEST_F(WindowTest, PickingAListItemRunsClickBetweenMouseDownAndMouseUp) {
    auto* list = widgetOf<QListWidget>(frm->lstTeams);
    QRect third = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(frm->lstTeams.listIndex(), 2);
    EXPECT_EQ(frm->log, (Log{"lstTeams.MouseDown 1", "lstTeams.Click 2", "lstTeams.MouseUp 1"}));
    EXPECT_TRUE(list->item(2)->isSelected());
    EXPECT_FALSE(list->item(0)->isSelected());
}

TEST_F(WindowTest, GridCellsAndTabsAnswerClicks) {
    QWidget* grid = widgetOf(frm->grdBox);
    // Column 0 is 800 twips (53 px) plus a line; row 0 is 240 twips (16 px) plus a line.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(53 + 1 + 60, 17 + 17 + 8));
    EXPECT_EQ(frm->grdBox.row(), 2);
    EXPECT_EQ(frm->grdBox.col(), 2);
    EXPECT_EQ(frm->log, (Log{"grdBox.RowColChange 2,2", "grdBox.Click"}));
    // A double click on a cell: one click, DblClick, and a release without a second click.
    frm->grdBox.DblClick = [this] { frm->log.push_back("grdBox.DblClick"); };
    frm->log.clear();
    const QPoint cell(53 + 1 + 60, 17 + 17 + 8);
    QTest::mousePress(grid, Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, cell);
    QTest::mousePress(grid, Qt::LeftButton, {}, cell);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(cell), grid->mapToGlobal(QPointF(cell)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &dbl);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, cell);
    EXPECT_EQ(frm->log, (Log{"grdBox.Click", "grdBox.DblClick"}));
    frm->log.clear();
    QWidget* tabs = widgetOf(frm->tabMain);
    auto* bar = tabs->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(frm->tabMain.tab(), 1);
    EXPECT_EQ(frm->log, (Log{"tabMain.Click 0"}));
    EXPECT_FALSE(widgetOf(frm->lblOnFirst)->isVisible());
    EXPECT_TRUE(widgetOf(frm->lblOnSecond)->isVisible());
}

TEST_F(WindowTest, ModelChangesShowWithoutEchoingUserEvents) {
    frm->txtName.setText("Zed");
    frm->chkHome.setValue(forms::vbGrayed);
    frm->optAway.setValue(true);
    frm->hsbSpeed.setValue(75);
    frm->lstTeams.setListIndex(3);
    frm->cboKind.setListIndex(2);
    frm->grdBox.setRow(3);
    frm->tabMain.setTab(1);
    frm->lblName.setCaption("Nom:");
    frm->cmdOk.move(4200, 240);
    frm->cmdCancel.setVisible(false);
    frm->txtSecret.setEnabled(false);
    GuiTest::settle();
    // Only the events the model itself raises for writes from code, each once.
    EXPECT_EQ(frm->log, (Log{"txtName.Change Zed", "chkHome.Click 2", "optAway.Click", "hsbSpeed.Change 75",
                             "lstTeams.Click 3", "cboKind.Click Scrimmage", "grdBox.RowColChange 3,1",
                             "tabMain.Click 0"}));
    EXPECT_EQ(widgetOf<QLineEdit>(frm->txtName)->text(), QStringLiteral("Zed"));
    EXPECT_EQ(widgetOf<QCheckBox>(frm->chkHome)->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(widgetOf<QRadioButton>(frm->optAway)->isChecked());
    EXPECT_FALSE(widgetOf<QRadioButton>(frm->optHome)->isChecked());
    EXPECT_EQ(widgetOf<QScrollBar>(frm->hsbSpeed)->value(), 75);
    EXPECT_TRUE(widgetOf<QListWidget>(frm->lstTeams)->item(3)->isSelected());
    EXPECT_EQ(widgetOf<QComboBox>(frm->cboKind)->currentText(), QStringLiteral("Scrimmage"));
    EXPECT_EQ(widgetOf(frm->cmdOk)->pos(), QPoint(280, 16));
    EXPECT_TRUE(widgetOf(frm->cmdCancel)->isHidden());
    EXPECT_FALSE(widgetOf(frm->txtSecret)->isEnabled());
    EXPECT_EQ(frm->txtSecret.text(), "hunter2");
    EXPECT_EQ(widgetOf<QLineEdit>(frm->txtSecret)->echoMode(), QLineEdit::Password);
}

TEST_F(WindowTest, InvertedScrollBarRunsFromMinToMax) {
    auto* bar = widgetOf<QScrollBar>(frm->vsbLevel);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_TRUE(bar->invertedAppearance());
    // The user moves the bar: the model takes the value and runs Change.
    widgetOf<QScrollBar>(frm->hsbSpeed)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(frm->hsbSpeed.value(), 40);
    EXPECT_EQ(frm->log, (Log{"hsbSpeed.Change 40"}));
}

TEST_F(WindowTest, MenusRunClickOnOpenAndOnChoice) {
    auto* main = qobject_cast<QMainWindow*>(window);
    ASSERT_NE(main, nullptr);
    QList<QAction*> top = main->menuBar()->actions();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0]->text(), QStringLiteral("&File"));
    QMenu* file = top[0]->menu();
    ASSERT_NE(file, nullptr);
    QList<QAction*> items = file->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Open...\tCtrl+O"));
    EXPECT_TRUE(items[1]->isSeparator());
    emit file->aboutToShow();
    items[0]->trigger();
    EXPECT_EQ(frm->log, (Log{"mnuFile.Click", "mnuFileOpen.Click"}));
    frm->mnuFileExit.setVisible(false);
    frm->mnuFileOpen.setChecked(true);
    EXPECT_FALSE(items[2]->isVisible());
    EXPECT_TRUE(items[0]->isChecked());
}

TEST_F(WindowTest, UserResizeAndMoveReachTheModel) {
    int resized = 0;
    frm->Resize = [&] { ++resized; };
    QSize outer = window->frameGeometry().size();
    window->resize(window->width() + 30, window->height() + 15);
    EXPECT_EQ(frm->width(), toTwips(outer.width() + 30));
    EXPECT_EQ(frm->height(), toTwips(outer.height() + 15));
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(view().client(*frm)->width(), toPixels(frm->scaleWidth()));
    window->move(45, 60);
    EXPECT_EQ(frm->left(), toTwips(window->frameGeometry().x()));
    EXPECT_EQ(frm->top(), toTwips(window->frameGeometry().y()));
    // A size written from code moves the window and runs Resize once, with no echo.
    frm->setWidth(9000);
    GuiTest::settle();
    EXPECT_EQ(window->frameGeometry().width(), 600);
    EXPECT_EQ(resized, 2);
}

// Left and Top are the outer frame's place, as the original's are: a window at the screen's top
// keeps its title bar on the screen, and a place the user chose comes back after a new load.
// (The offscreen platform knows its frame at once; under a window manager it comes later, hence
// the waits.)
TEST_F(WindowTest, LeftAndTopPlaceTheOuterFrame) {
    auto frameAt = [&](QPoint place) {
        return QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == place; }, 2000);
    };
    frm->move(15, 15);
    EXPECT_TRUE(frameAt(QPoint(1, 1))) << window->frameGeometry().x() << "," << window->frameGeometry().y();
    EXPECT_GT(window->geometry().top(), 1) << "the title bar sits below the screen's top";

    window->move(45, 60);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->top() == toTwips(60); }, 2000));
    const int left = frm->left();
    const int top = frm->top();
    ASSERT_TRUE(frm->unload());
    GuiTest::settle();
    frm = &all.get();
    frm->move(left, top);
    frm->show();
    window = view().window(*frm);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(frameAt(QPoint(45, 60))) << window->frameGeometry().x() << "," << window->frameGeometry().y();
    EXPECT_EQ(frm->left(), left);
    EXPECT_EQ(frm->top(), top);
}

// Width and Height are the outer frame's size too: once the window manager has put its frame
// round the window, the whole window is as large as the model says, and the model keeps its size.
TEST_F(WindowTest, WidthAndHeightSizeTheOuterFrame) {
    const int width = frm->width();
    const int height = frm->height();
    const QSize outer(toPixels(width), toPixels(height));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().size() == outer; }, 2000))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_EQ(frm->width(), width);
    EXPECT_EQ(frm->height(), height);
}

// A form with a control array: elements loaded at run time get widgets, unloading removes them.
class FrmArray : public forms::Form {
public:
    FrmArray() : Form("frmArray") {
        move(0, 0, 4800, 3600);
        lblSeat.create(0).move(120, 120, 900, 255);
        lblSeat[0].setCaption("Seat 0");
    }
    forms::ControlArray<forms::Label> lblSeat{this, "lblSeat"};
};

TEST_F(WindowTest, ArrayElementsComeAndGoWithTheirWidgets) {
    forms::FormRef<FrmArray> seats;
    seats->show();
    forms::Label& added = seats->lblSeat.load(3);
    added.move(120, 600, 900, 255);
    added.setCaption("Seat 3");
    QWidget* shown = view().widget(added);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isHidden());  // loaded elements start hidden
    added.setVisible(true);
    EXPECT_FALSE(shown->isHidden());
    EXPECT_EQ(shown->geometry(), QRect(8, 40, 60, 17));
    QPointer<QWidget> gone = shown;
    seats->lblSeat.unload(3);
    GuiTest::settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_NE(view().widget(seats->lblSeat[0]), nullptr);
}

TEST_F(WindowTest, HandlersMayUnloadTheirOwnWindow) {
    // The gesture's widget and action go with the window while Qt is still delivering to them.
    FrmAll* form = frm;
    form->cmdOk.Click = [form] { form->unload(); };
    QTest::mouseClick(widgetOf(frm->cmdOk), Qt::LeftButton);
    EXPECT_FALSE(all.isLoaded());
    GuiTest::settle();

    frm = &all.get();
    frm->show();
    form = frm;
    form->mnuFileExit.Click = [form] { form->unload(); };
    auto* main = qobject_cast<QMainWindow*>(view().window(*frm));
    ASSERT_NE(main, nullptr);
    QMenu* file = main->menuBar()->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    file->actions().value(2)->trigger();
    EXPECT_FALSE(all.isLoaded());
    GuiTest::settle();
}

TEST_F(WindowTest, TheCloseBoxAsksTheModel) {
    frm->setTag("keep");
    window->close();
    EXPECT_TRUE(frm->isLoaded());
    EXPECT_TRUE(window->isVisible());
    frm->setTag("");
    window->close();
    EXPECT_FALSE(all.isLoaded());
    EXPECT_EQ(view().window(*frm), nullptr);
}

TEST_F(WindowTest, WindowIsSavedAsPng) {
    frm->lstTeams.setListIndex(1);
    frm->grdBox.setRow(2);
    frm->grdBox.setCol(1);
    GuiTest::settle();
    QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    EXPECT_TRUE(shot.save(QString::fromStdString(outputPath("qtview_every_control.png"))));
}

}  // namespace
}  // namespace qtview::testing
