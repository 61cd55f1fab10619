// The main frame and its MDI children, and the programs starting and ending under offscreen.
#include "gui_fixture.h"

#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/qtview/form_view.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace qtview::testing {
namespace {

class FrmFrame : public forms::Form {
public:
    explicit FrmFrame(bool flagged = false) : Form("frmFrame") {
        setCaption("Frame");
        move(0, 0, 9000, 6000);
        if (flagged) setMdiForm(true);
    }
};

class FrmFlaggedFrame : public FrmFrame {
public:
    FrmFlaggedFrame() : FrmFrame(true) {}
};

class FrmChild : public forms::Form {
public:
    FrmChild() : Form("frmChild") {
        setMdiChild(true);
        setCaption("Child");
        move(300, 450, 4500, 3000);
        lblHello.setCaption("Inside the frame");
        lblHello.move(120, 120, 2400, 255);
    }
    forms::Label lblHello{this, "lblHello"};
};

using FrameTest = GuiTest;

template <class Frame>
void expectChildInsideFrame(View& view, forms::FormRef<Frame>& frame) {
    frame->show();
    forms::FormRef<FrmChild> child;
    child->show();
    auto* main = qobject_cast<QMainWindow*>(view.window(*frame));
    ASSERT_NE(main, nullptr);
    QMdiArea* area = view.formView(*frame)->mdiArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isAncestorOf(view.client(*frame)) || view.client(*frame)->isAncestorOf(area));
    auto* sub = qobject_cast<QMdiSubWindow*>(view.window(*child));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), area);
    EXPECT_EQ(sub->geometry(), QRect(20, 30, 300, 200));  // twips / 15, in the frame's area
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Child"));
    // Closing the child's box asks the model, which unloads it.
    sub->close();
    EXPECT_FALSE(child.isLoaded());
}

TEST_F(FrameTest, NamedFrameHoldsTheMdiChildren) {
    setMdiFrame("FRMFRAME");
    forms::FormRef<FrmFrame> frame;
    expectChildInsideFrame(view(), frame);
}

TEST_F(FrameTest, FormFlaggedAsMdiFormIsTheFrame) {
    forms::FormRef<FrmFlaggedFrame> frame;
    expectChildInsideFrame(view(), frame);
}

TEST_F(FrameTest, ChildWithoutFrameIsATopLevelWindow) {
    forms::FormRef<FrmChild> child;
    child->show();
    QWidget* window = view().window(*child);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(window), nullptr);
}

TEST(Programs, StartShowAndExitCleanly) {
    struct Row {
        const char* program;
        QStringList arguments;
        bool byEnvironment;
    };
    std::vector<Row> rows = {
        {TAVRIX_PROGRAM, {"--exit-after-start"}, false},
        {UPLOADER_PROGRAM, {}, true},
    };
    for (const Row& r : rows) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The programs make their data folders on a first start: keep them out of the real home.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"HOME", "TAVRIX_ROOT", "XDG_CONFIG_HOME"})
            env.insert(name, home.path());
        env.remove("TAVRIX_DATA_DIR");
        env.remove("TAVRIX_PROGRAM_DIR");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (r.byEnvironment) env.insert("TAVRIX_EXIT_AFTER_START", "1");
        process.setProcessEnvironment(env);
        process.start(QString::fromUtf8(r.program), r.arguments);
        ASSERT_TRUE(process.waitForStarted(30000)) << r.program;
        ASSERT_TRUE(process.waitForFinished(120000)) << r.program;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << r.program;
        EXPECT_EQ(process.exitCode(), 0) << r.program << "\n" << process.readAllStandardError().toStdString();
    }
}

}  // namespace
}  // namespace qtview::testing
