#include "platform/forms/ui_driver.h"

#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/menu.h"
#include "platform/forms/screen.h"
#include "platform/rt/error.h"

#include <chrono>

namespace forms {

namespace {
[[noreturn]] void noDriver(const std::string& what) {
    rt::raise(rt::ErrInvalidCall, "No user interface is installed to show " + what);
}

UiDriver*& current() {
    static UiDriver* installed = nullptr;
    return installed;
}
}  // namespace

int UiDriver::msgBox(const std::string& prompt, int, const std::string&) {
    noDriver("the message \"" + prompt + "\"");
}

std::string UiDriver::inputBox(const std::string& prompt, const std::string&, const std::string&) {
    noDriver("the input box \"" + prompt + "\"");
}

bool UiDriver::showOpen(CommonDialogData& d) { noDriver("the open dialog \"" + d.dialogTitle + "\""); }
bool UiDriver::showSave(CommonDialogData& d) { noDriver("the save dialog \"" + d.dialogTitle + "\""); }
bool UiDriver::showColor(CommonDialogData&) { noDriver("the colour dialog"); }
bool UiDriver::showFont(CommonDialogData&) { noDriver("the font dialog"); }
bool UiDriver::showPrinter(CommonDialogData&) { noDriver("the printer dialog"); }
bool UiDriver::showHelp(CommonDialogData& d) { noDriver("the help file \"" + d.helpFile + "\""); }
std::string UiDriver::browseForFolder(const std::string& title, const std::string&) {
    noDriver("the folder chooser \"" + title + "\"");
}
Menu* UiDriver::popupMenu(Form&, Menu& menu, const PopupPlace&) {
    noDriver("the pop-up menu " + menu.name());
}

bool popupChoosable(const Menu& item, const Menu& root) {
    if (&item == &root || item.isSeparator() || !item.children().empty()) return false;
    for (const Menu* m = &item; m != &root; m = m->parentMenu())
        if (!m || !m->visible() || !m->enabled()) return false;
    return true;
}

void UiDriver::runModal(Form& form) { noDriver("the modal window " + form.name()); }

std::int64_t UiDriver::nowMs() const {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

UiDriver& driver() {
    static UiDriver fallback;
    UiDriver* d = current();
    return d ? *d : fallback;
}

void setDriver(UiDriver* d) { current() = d; }

int msgBox(const std::string& prompt, int flags, const std::string& title) {
    return driver().msgBox(prompt, flags, title.empty() ? app().title : title);
}

std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    return driver().inputBox(prompt, title.empty() ? app().title : title, defaultText);
}

void doEvents() {
    driver().doEvents();
    collectUnloaded();
}

}  // namespace forms
