#include "platform/testkit/scripted_driver.h"

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"
#include "platform/rt/clock.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"

#include <utility>

namespace testkit {

namespace {

// Whether a message box with these flags offers that answer.
bool offers(int flags, int answer) {
    switch (flags & 7) {
        case forms::vbOKOnly: return answer == forms::vbOK;
        case forms::vbOKCancel: return answer == forms::vbOK || answer == forms::vbCancel;
        case forms::vbAbortRetryIgnore:
            return answer == forms::vbAbort || answer == forms::vbRetry || answer == forms::vbIgnore;
        case forms::vbYesNoCancel:
            return answer == forms::vbYes || answer == forms::vbNo || answer == forms::vbCancel;
        case forms::vbYesNo: return answer == forms::vbYes || answer == forms::vbNo;
        case forms::vbRetryCancel: return answer == forms::vbRetry || answer == forms::vbCancel;
    }
    return false;
}

const char* answerName(int answer) {
    switch (answer) {
        case forms::vbOK: return "OK";
        case forms::vbCancel: return "Cancel";
        case forms::vbAbort: return "Abort";
        case forms::vbRetry: return "Retry";
        case forms::vbIgnore: return "Ignore";
        case forms::vbYes: return "Yes";
        case forms::vbNo: return "No";
    }
    return "?";
}

const char* kindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::Open: return "open dialog";
        case DialogKind::Save: return "save dialog";
        case DialogKind::Color: return "colour dialog";
        case DialogKind::Font: return "font dialog";
        case DialogKind::Printer: return "printer dialog";
        case DialogKind::Folder: return "folder chooser";
    }
    return "dialog";
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A caption as it reads on screen: "&" marks the access key, "&&" stands for "&".
std::string shownCaption(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// The first item under root, depth first, whose caption reads as asked.
forms::Menu* itemCaptioned(const forms::Menu& root, const std::string& caption) {
    for (forms::Menu* m : root.children()) {
        if (!m->visible()) continue;
        if (m->caption() == caption || shownCaption(m->caption()) == caption) return m;
        if (forms::Menu* inner = itemCaptioned(*m, caption)) return inner;
    }
    return nullptr;
}

template <class T>
T takeFront(std::deque<T>& queue) {
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

void ScriptedDriver::answerMsgBox(int answer) { msgBoxAnswers_.push_back(answer); }
void ScriptedDriver::answerInput(std::string text) { inputAnswers_.push_back(std::move(text)); }
void ScriptedDriver::answerFile(std::string path) { fileAnswers_.push_back(std::move(path)); }
void ScriptedDriver::answerFolder(std::string path) { folderAnswers_.push_back(std::move(path)); }
void ScriptedDriver::answerColor(rt::Color color) { colorAnswers_.push_back(color); }
void ScriptedDriver::answerColorCancel() { colorAnswers_.push_back(std::nullopt); }
void ScriptedDriver::answerFont(FontAnswer font) { fontAnswers_.push_back(std::move(font)); }
void ScriptedDriver::answerPrinter(bool ok) { printerAnswers_.push_back(ok); }

void ScriptedDriver::answerPopup(std::string caption) { popupAnswers_.push_back({std::move(caption), -1}); }
void ScriptedDriver::answerPopup(int index) { popupAnswers_.push_back({{}, index}); }

void ScriptedDriver::answerModal(std::string formName, ModalScript script) {
    modalScripts_[rt::ucase(formName)].push_back(std::move(script));
}

void ScriptedDriver::whenWaiting(WaitingScript script) { waitingScripts_.push_back(std::move(script)); }

ScriptedDriver::Pending ScriptedDriver::pending() const {
    Pending p;
    p.msgBox = static_cast<int>(msgBoxAnswers_.size());
    p.input = static_cast<int>(inputAnswers_.size());
    p.file = static_cast<int>(fileAnswers_.size());
    p.color = static_cast<int>(colorAnswers_.size());
    p.font = static_cast<int>(fontAnswers_.size());
    p.printer = static_cast<int>(printerAnswers_.size());
    p.popup = static_cast<int>(popupAnswers_.size());
    for (const auto& [name, scripts] : modalScripts_)
        p.modal += static_cast<int>(scripts.size());
    p.waiting = static_cast<int>(waitingScripts_.size());
    p.folder = static_cast<int>(folderAnswers_.size());
    return p;
}

void ScriptedDriver::clearAnswers() {
    msgBoxAnswers_.clear();
    inputAnswers_.clear();
    fileAnswers_.clear();
    folderAnswers_.clear();
    colorAnswers_.clear();
    fontAnswers_.clear();
    printerAnswers_.clear();
    popupAnswers_.clear();
    modalScripts_.clear();
    waitingScripts_.clear();
}

std::vector<std::string> ScriptedDriver::takeFailures() { return std::exchange(failures_, {}); }

void ScriptedDriver::setFailureListener(std::function<void(const std::string&)> listener) {
    failureListener_ = std::move(listener);
}

void ScriptedDriver::unscripted(const std::string& what) {
    failures_.push_back(what);
    if (failureListener_) failureListener_(what);
    throw UnscriptedDialog(what);
}

int ScriptedDriver::msgBox(const std::string& prompt, int flags, const std::string& title) {
    messages_.push_back({prompt, title, flags, 0});
    if (msgBoxAnswers_.empty()) unscripted("unscripted message box " + quoted(prompt));
    const int answer = takeFront(msgBoxAnswers_);
    // An answer the box does not offer means the script and the program disagree.
    if (!offers(flags, answer))
        unscripted("message box " + quoted(prompt) + " has no " + answerName(answer) + " button");
    messages_.back().answer = answer;
    return answer;
}

std::string ScriptedDriver::inputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
    inputs_.push_back({prompt, title, defaultText, {}});
    if (inputAnswers_.empty()) unscripted("unscripted input box " + quoted(prompt));
    inputs_.back().answer = takeFront(inputAnswers_);
    return inputs_.back().answer;
}

bool ScriptedDriver::fileDialog(DialogKind kind, forms::CommonDialogData& dialog) {
    dialogs_.push_back({kind, dialog.dialogTitle, false, dialog.initDir});
    if (fileAnswers_.empty())
        unscripted(std::string("unscripted ") + kindName(kind) + " " + quoted(dialog.dialogTitle));
    std::string path = takeFront(fileAnswers_);
    if (path.empty()) return false;
    const auto slash = path.find_last_of('/');
    dialog.fileTitle = slash == std::string::npos ? path : path.substr(slash + 1);
    dialog.fileName = std::move(path);
    dialogs_.back().confirmed = true;
    return true;
}

bool ScriptedDriver::showOpen(forms::CommonDialogData& dialog) {
    return fileDialog(DialogKind::Open, dialog);
}
bool ScriptedDriver::showSave(forms::CommonDialogData& dialog) {
    return fileDialog(DialogKind::Save, dialog);
}

std::string ScriptedDriver::browseForFolder(const std::string& title, const std::string& start) {
    dialogs_.push_back({DialogKind::Folder, title, false, start});
    if (folderAnswers_.empty()) unscripted("unscripted folder chooser " + quoted(title));
    std::string folder = takeFront(folderAnswers_);
    dialogs_.back().confirmed = !folder.empty();
    return folder;
}

bool ScriptedDriver::showColor(forms::CommonDialogData& dialog) {
    dialogs_.push_back({DialogKind::Color, dialog.dialogTitle, false, {}});
    if (colorAnswers_.empty()) unscripted("unscripted colour dialog");
    const std::optional<rt::Color> answer = takeFront(colorAnswers_);
    if (!answer) return false;
    dialog.color = *answer;
    dialogs_.back().confirmed = true;
    return true;
}

bool ScriptedDriver::showFont(forms::CommonDialogData& dialog) {
    dialogs_.push_back({DialogKind::Font, dialog.dialogTitle, false, {}});
    if (fontAnswers_.empty()) unscripted("unscripted font dialog");
    FontAnswer font = takeFront(fontAnswers_);
    if (font.name.empty()) return false;
    dialog.fontName = std::move(font.name);
    dialog.fontSize = font.size;
    dialog.fontBold = font.bold;
    dialog.fontItalic = font.italic;
    dialogs_.back().confirmed = true;
    return true;
}

bool ScriptedDriver::showPrinter(forms::CommonDialogData& dialog) {
    dialogs_.push_back({DialogKind::Printer, dialog.dialogTitle, false, {}});
    if (printerAnswers_.empty()) unscripted("unscripted printer dialog");
    dialogs_.back().confirmed = takeFront(printerAnswers_);
    return dialogs_.back().confirmed;
}

forms::Menu* ScriptedDriver::popupMenu(forms::Form&, forms::Menu& menu, const forms::PopupPlace& place) {
    PopupRecord record{menu.name(), {}, place, {}};
    std::vector<forms::Menu*> shown;
    for (forms::Menu* m : menu.children())
        if (m->visible()) {
            shown.push_back(m);
            record.items.push_back(m->caption());
        }
    popups_.push_back(std::move(record));
    if (popupAnswers_.empty()) unscripted("unscripted pop-up menu " + menu.name());
    const PopupAnswer answer = takeFront(popupAnswers_);
    forms::Menu* item = nullptr;
    if (!answer.caption.empty()) {
        item = itemCaptioned(menu, answer.caption);
        if (!item) unscripted("pop-up menu " + menu.name() + " has no item " + quoted(answer.caption));
    } else if (answer.index >= 0) {
        if (answer.index >= static_cast<int>(shown.size()))
            unscripted("pop-up menu " + menu.name() + " has no item " + std::to_string(answer.index));
        item = shown[static_cast<std::size_t>(answer.index)];
    } else {
        return nullptr;
    }
    if (!forms::popupChoosable(*item, menu))
        unscripted("pop-up menu " + menu.name() + ": item " + quoted(item->caption()) + " cannot be chosen");
    popups_.back().chosen = item->caption();
    return item;
}

void ScriptedDriver::runModal(forms::Form& form) {
    auto it = modalScripts_.find(rt::ucase(form.name()));
    if (it == modalScripts_.end() || it->second.empty()) unscripted("unscripted modal window " + form.name());
    ModalScript script = takeFront(it->second);
    script(form);
    if (form.isLoaded() && form.visible()) form.hide();
}

void ScriptedDriver::doEvents() {
    forms::timers().advanceTo(nowMs_);
    if (waitingScripts_.empty()) return;
    WaitingScript script = takeFront(waitingScripts_);
    script();
}

bool ScriptedDriver::setWindowTopmost(forms::Form& form, bool on) {
    topmostCalls_.push_back(form.name() + (on ? " on" : " off"));
    return true;
}

void ScriptedDriver::sleep(int ms) {
    if (ms > 0) moveClockTo(nowMs_ + ms);
}

void ScriptedDriver::tick(std::int64_t ms) {
    if (ms < 0) rt::raise(rt::ErrInvalidCall);
    const std::int64_t target = nowMs_ + ms;
    // Step from one due time to the next so a handler reading the clock sees its own moment.
    for (;;) {
        const auto due = forms::timers().nextDue();
        if (!due || *due > target) break;
        if (*due > nowMs_) moveClockTo(*due);
        forms::timers().advanceTo(nowMs_);
    }
    moveClockTo(target);
}

void ScriptedDriver::moveClockTo(std::int64_t ms) {
    if (ms == nowMs_) return;
    rt::Clock::advance(static_cast<double>(ms - nowMs_) / 1000.0);
    nowMs_ = ms;
}

void ScriptedDriver::setScreenSize(int widthTwips, int heightTwips) {
    screenWidth_ = widthTwips;
    screenHeight_ = heightTwips;
}

}  // namespace testkit
