#pragma once
// The UI driver for tests and scenarios: dialogs are answered from queues and recorded, and time
// is a virtual clock that moves only when told. A dialog nobody scripted is recorded as a failure
// (failures()) and throws UnscriptedDialog, so the test fails even where a handler swallows it.
// Text is measured with the fixed approximation of forms/font.h: a character is 0.5 x the font
// size in points x 20 twips wide (x 1.1 when bold), a line 1.2 x the size x 20 twips high.
#include "platform/forms/ui_driver.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testkit {

// Thrown by the driver when a dialog comes that nobody scripted.
class UnscriptedDialog : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class DialogKind { Open, Save, Color, Font, Printer, Folder };

struct MsgBoxRecord {
    std::string prompt;
    std::string title;
    int flags = 0;
    int answer = 0;  // 0 when unscripted
};

struct InputBoxRecord {
    std::string prompt;
    std::string title;
    std::string defaultText;
    std::string answer;
};

struct DialogRecord {
    DialogKind kind = DialogKind::Open;
    std::string title;
    bool confirmed = false;
    std::string start;  // the folder a file dialog or the folder chooser opened in
};

struct PopupRecord {
    std::string menu;                // the menu's name
    std::vector<std::string> items;  // the captions shown at its first level, "-" for a line
    forms::PopupPlace place;
    std::string chosen;  // the chosen item's caption; "" when nothing was chosen
};

struct FontAnswer {
    std::string name;  // "" answers Cancel
    float size = 0;
    bool bold = false;
    bool italic = false;
};

class ScriptedDriver : public forms::UiDriver {
public:
    using ModalScript = std::function<void(forms::Form&)>;
    using WaitingScript = std::function<void()>;

    // Answers, each used by the next dialog of its kind.
    void answerMsgBox(int answer);       // vbOK..vbNo
    void answerInput(std::string text);  // "" is also what Cancel gives
    void answerFile(std::string path);   // "" answers Cancel
    void answerColor(rt::Color color);
    void answerColorCancel();
    void answerFont(FontAnswer font);
    void answerPrinter(bool ok);
    // The folder chooser's answers, in turn ("" answers Cancel).
    void answerFolder(std::string path);
    // The next pop-up menu chooses the item with this caption at any depth (the "&" marks may be
    // left out), or, by index, the index-th item it shows at its first level (from 0, lines
    // counted). "" or -1 chooses nothing. An item that is missing or cannot be chosen fails.
    void answerPopup(std::string caption);
    void answerPopup(int index);
    // The next runModal of that window (any letter case) runs the script; the window is then
    // hidden if the script left it shown.
    void answerModal(std::string formName, ModalScript script);
    // The next doEvents() runs the oldest queued script.
    void whenWaiting(WaitingScript script);
    // Answers and scripts queued and not used yet.
    struct Pending {
        int msgBox = 0, input = 0, file = 0, color = 0, font = 0, printer = 0, popup = 0, modal = 0,
            waiting = 0;
        int folder = 0;
        int total() const {
            return msgBox + input + file + color + font + printer + popup + modal + waiting + folder;
        }
    };
    Pending pending() const;
    void clearAnswers();

    // What was shown, oldest first.
    const std::vector<MsgBoxRecord>& messages() const { return messages_; }
    const std::vector<InputBoxRecord>& inputs() const { return inputs_; }
    const std::vector<DialogRecord>& dialogs() const { return dialogs_; }
    const std::vector<PopupRecord>& popups() const { return popups_; }
    // Beeps as their kinds: nullopt for the system beep, MessageBeep's value otherwise.
    const std::vector<std::optional<int>>& beepKinds() const { return beeps_; }
    int beeps() const { return static_cast<int>(beeps_.size()); }
    // The files played, as the program named them; each plays as though it were found.
    const std::vector<std::string>& sounds() const { return sounds_; }
    int mousePointer() const { return mousePointer_; }
    // Windows put into or out of the topmost band, as "frmVideoControls on" / "... off".
    const std::vector<std::string>& topmostCalls() const { return topmostCalls_; }

    // Unscripted dialogs, as readable texts; takeFailures() empties the list.
    const std::vector<std::string>& failures() const { return failures_; }
    std::vector<std::string> takeFailures();
    // Called with each failure as it is recorded (the scenario runner orders failures by it).
    void setFailureListener(std::function<void(const std::string&)> listener);

    // The virtual clock. tick() fires the timers falling due, each at its own time, and moves
    // rt::Clock along by the same amount.
    void tick(std::int64_t ms);
    std::int64_t nowMs() const override { return nowMs_; }

    void setScreenSize(int widthTwips, int heightTwips);

    // forms::UiDriver.
    int msgBox(const std::string& prompt, int flags, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    bool showOpen(forms::CommonDialogData& dialog) override;
    bool showSave(forms::CommonDialogData& dialog) override;
    bool showColor(forms::CommonDialogData& dialog) override;
    bool showFont(forms::CommonDialogData& dialog) override;
    bool showPrinter(forms::CommonDialogData& dialog) override;
    std::string browseForFolder(const std::string& title, const std::string& start) override;
    forms::Menu* popupMenu(forms::Form& form, forms::Menu& menu, const forms::PopupPlace& place) override;
    void runModal(forms::Form& form) override;
    // Fires the timers due by now, then runs the oldest "when waiting" script.
    void doEvents() override;
    // Moves the clock (and rt::Clock) without running any event.
    void sleep(int ms) override;
    void beep() override { beeps_.emplace_back(); }
    void messageBeep(int kind) override { beeps_.emplace_back(kind); }
    bool playSound(const std::string& file) override {
        sounds_.push_back(file);
        return true;
    }
    bool setWindowTopmost(forms::Form& form, bool on) override;
    int screenWidth() const override { return screenWidth_; }
    int screenHeight() const override { return screenHeight_; }
    void setMousePointer(int pointer) override { mousePointer_ = pointer; }

private:
    [[noreturn]] void unscripted(const std::string& what);
    bool fileDialog(DialogKind kind, forms::CommonDialogData& dialog);
    void moveClockTo(std::int64_t ms);

    std::deque<int> msgBoxAnswers_;
    std::deque<std::string> inputAnswers_;
    std::deque<std::string> fileAnswers_;
    std::deque<std::string> folderAnswers_;
    std::deque<std::optional<rt::Color>> colorAnswers_;  // nullopt answers Cancel
    std::deque<FontAnswer> fontAnswers_;
    std::deque<bool> printerAnswers_;
    struct PopupAnswer {
        std::string caption;
        int index = -1;  // used when caption is empty
    };
    std::deque<PopupAnswer> popupAnswers_;
    std::map<std::string, std::deque<ModalScript>> modalScripts_;  // by upper-cased name
    std::deque<WaitingScript> waitingScripts_;

    std::vector<MsgBoxRecord> messages_;
    std::vector<InputBoxRecord> inputs_;
    std::vector<DialogRecord> dialogs_;
    std::vector<PopupRecord> popups_;
    std::vector<std::string> failures_;
    std::function<void(const std::string&)> failureListener_;
    std::vector<std::optional<int>> beeps_;
    std::vector<std::string> sounds_;
    std::vector<std::string> topmostCalls_;
    int mousePointer_ = 0;

    std::int64_t nowMs_ = 0;
    int screenWidth_ = 15360;
    int screenHeight_ = 11520;
};

}  // namespace testkit
