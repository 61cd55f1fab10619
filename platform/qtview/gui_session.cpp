#include "platform/qtview/gui_session.h"

#include "platform/forms/form_ref.h"
#include "platform/forms/observer.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace qtview {

// Ends the event loop once no window is loaded, as the original program ends.
class GuiSession::Ender : public forms::ModelObserver {
public:
    Ender() { forms::addObserver(this); }
    ~Ender() override { forms::removeObserver(this); }
    Ender(const Ender&) = delete;
    Ender& operator=(const Ender&) = delete;

    void formUnloaded(forms::Form& form) override {
        for (forms::Form* f : forms::loadedForms())
            if (f != &form && f->isLoaded()) return;
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    }
};

bool exitAfterStartRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--exit-after-start") == 0) return true;
    const char* env = std::getenv("TAVRIX_EXIT_AFTER_START");
    return env && *env && std::strcmp(env, "0") != 0;
}

GuiSession::GuiSession(int& argc, char** argv)
    : app_(argc, argv), exitAfterStart_(exitAfterStartRequested(argc, argv)) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Windows end by unloading in the model, never by Qt closing the last one.
    QApplication::setQuitOnLastWindowClosed(false);
    driver_ = std::make_unique<QtDriver>();
    forms::setDriver(driver_.get());
    ender_ = std::make_unique<Ender>();
}

GuiSession::~GuiSession() {
    ender_.reset();
    forms::resetForms();
    forms::setDriver(nullptr);
    driver_.reset();
    // Widgets the view let go are deleted later: let that happen while Qt is still up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int GuiSession::run() {
    if (forms::loadedForms().empty()) return 0;
    if (exitAfterStart_) {
        QTimer::singleShot(0, qApp, [] {
            forms::unloadAll();
            QCoreApplication::quit();
        });
    }
    return QApplication::exec();
}

}  // namespace qtview
