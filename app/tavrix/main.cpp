// Tavrix: the start-up window under the Qt driver. A first start puts what ships in resources/
// into place and opens the sample team. With --exit-after-start (or TAVRIX_EXIT_AFTER_START=1)
// the program starts unattended and then leaves through File, Exit, as a user would.
#include "app/tavrix/unattended_driver.h"
#include "platform/files/paths.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/qtview/gui_session.h"
#include "platform/qtview/view.h"
#include "shell/first_start.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/report_error.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string resourcesDir() {
    const char* env = std::getenv("TAVRIX_RESOURCES_DIR");
    return env && *env ? env : TAVRIX_RESOURCES_DIR;
}

// The session's own exit unloads windows in reverse load order; ours runs the exit command.
void exitAsTheUserWould() {
    QTimer::singleShot(0, qApp, [] {
        if (Mainmenu.isLoaded()) Mainmenu->menuExit.userClick();
        forms::unloadAll();
        QCoreApplication::quit();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const bool exitAfterStart = qtview::exitAfterStartRequested(argc, argv);
    unsetenv("TAVRIX_EXIT_AFTER_START");
    std::vector<char*> qtArgs;
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-after-start") == 0) continue;
        qtArgs.push_back(argv[i]);
    }
    int qtArgc = static_cast<int>(qtArgs.size());
    qtArgs.push_back(nullptr);
    qtview::GuiSession session(qtArgc, qtArgs.data());
    for (int i = 1; i < qtArgc; ++i)
        args.emplace_back(qtArgs[static_cast<size_t>(i)]);

    std::optional<UnattendedDriver> unattended;
    if (exitAfterStart) {
        unattended.emplace(session.driver());
        forms::setDriver(&*unattended);
    }
    forms::app().title = "Tavrix";
    forms::app().exeName = "tavrix";
    installErrorReporter();
    qtview::setMdiFrame("Mainmenu");

    const std::string sample =
        provideFirstStartFiles(resourcesDir(), files::defaultDataDir(), files::defaultProgramDir());
    if (args.empty() && !sample.empty()) args.push_back(sample);

    startProgram(args);
    if (exitAfterStart) exitAsTheUserWould();
    const int code = session.run();
    forms::setDriver(&session.driver());
    return code;
}
