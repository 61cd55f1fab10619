#include "gui_fixture.h"

#include "platform/forms/event.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/sys/settings_store.h"
#include "platform/testkit/reset_program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

#include <cstdlib>

namespace qtview::testing {

namespace {
QApplication* app = nullptr;

// The offscreen platform says so whenever a window asks for what it cannot do.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qt_message_output(type, context, message);
}

// The application goes before the program ends, while Qt and its font database can still
// clean up after themselves.
class QtEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        delete app;
        app = nullptr;
    }
};
const auto* registered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace

QApplication& application() {
    static int argc = 1;
    static char name[] = "test_platform_qtview";
    static char* argv[] = {name, nullptr};
    if (!app) {
        // Never the minimal platform: it draws text as boxes.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        qInstallMessageHandler(quietHandler);
        app = new QApplication(argc, argv);
        auto* a = app;
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
        QFont pinned(QStringLiteral("DejaVu Sans"));
        pinned.setPixelSize(12);
        QApplication::setFont(pinned);
        QApplication::setCursorFlashTime(0);
        QApplication::setQuitOnLastWindowClosed(false);
        (void)a;
    }
    (void)registered;
    return *app;
}

std::string outputPath(const std::string& name) { return std::string(TAVRIX_BUILD_DIR) + "/" + name; }

void GuiTest::SetUp() {
    application();
    // Windows read and write settings and files: keep them out of the real home.
    environment_ = std::make_unique<testkit::TestEnvironment>();
    testkit::resetProgram();
    forms::app().title = "Gui Test";
    driver_ = std::make_unique<QtDriver>();
    forms::setDriver(driver_.get());
}

void GuiTest::TearDown() {
    forms::resetForms();
    forms::setDriver(nullptr);
    driver_.reset();
    settle();
    setMdiFrame({});
    environment_.reset();
    sys::resetSettingsStore();
}

void GuiTest::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace qtview::testing
