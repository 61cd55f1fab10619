#pragma once
// What a program's main() does with Qt: the application object in the Fusion style, the Qt
// driver installed for the forms model, and the event loop, which ends when the last window
// unloads. With --exit-after-start (or TAVRIX_EXIT_AFTER_START=1) the loop runs until the first
// windows are shown, then every window unloads and run() returns 0: how tests start a program.
#include "platform/qtview/qt_driver.h"

#include <QApplication>

#include <memory>

namespace qtview {

class GuiSession {
public:
    GuiSession(int& argc, char** argv);
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

    QtDriver& driver() { return *driver_; }
    bool exitAfterStart() const { return exitAfterStart_; }
    // Runs the event loop; returns the program's exit code.
    int run();

private:
    class Ender;

    QApplication app_;
    std::unique_ptr<QtDriver> driver_;
    std::unique_ptr<Ender> ender_;
    bool exitAfterStart_ = false;
};

// Whether the command line or the environment asks to exit once started.
bool exitAfterStartRequested(int argc, char** argv);

}  // namespace qtview
