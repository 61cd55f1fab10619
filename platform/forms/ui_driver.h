#pragma once
// The one seam between the forms model and the outside: dialogs, the modal wait, DoEvents,
// clipboard, screen, mouse pointer, text measurement and the clock timers run on. The Qt view
// and the scripted test driver implement it. The default driver (installed until another is)
// throws rt::Error 5 on every dialog and on a modal wait, so nothing silently goes unanswered.
#include "platform/forms/font.h"
#include "platform/rt/color.h"

#include <cstdint>
#include <string>

namespace forms {

class Form;
class Menu;

// MsgBox buttons, icons and default button, and its answers, as the original.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;
constexpr int vbApplicationModal = 0;
constexpr int vbSystemModal = 4096;
constexpr int vbMsgBoxSetForeground = 65536;
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The common dialog's fields, read and written by the driver's dialog calls.
struct CommonDialogData {
    std::string dialogTitle;
    std::string filter;  // "Text (*.txt)|*.txt|All (*.*)|*.*"
    int filterIndex = 1;
    int flags = 0;
    std::string initDir;
    std::string fileName;   // in: proposed name; out: the chosen path
    std::string fileTitle;  // out: the chosen file's name without folder
    std::string defaultExt;
    bool cancelError = false;  // the caller raises 32755 on Cancel when set
    rt::Color color = 0;
    std::string fontName;
    float fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;
    int min = 0;
    int max = 0;
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    int orientation = 1;  // 1 portrait, 2 landscape
    std::string printerName;
    std::string helpFile;  // ShowHelp: the help file, command, keyword and topic
    int helpCommand = 0;
    std::string helpKey;
    int helpContext = 0;
};

// Where and how a pop-up menu shows: at the mouse, or at (x, y) in twips of the window's client
// area; flags as PopupMenu's (alignment, right button).
struct PopupPlace {
    int flags = 0;
    bool atMouse = true;
    float x = 0;
    float y = 0;
};

// Whether the user can choose item in a pop-up of root: shown, enabled and no separator, with
// every menu between them shown and enabled. root itself may be hidden (a pop-up-only menu).
bool popupChoosable(const Menu& item, const Menu& root);

class UiDriver {
public:
    virtual ~UiDriver() = default;

    // Returns vbOK..vbNo. title is already filled (msgBox() below puts in App.Title).
    virtual int msgBox(const std::string& prompt, int flags, const std::string& title);
    // Cancel answers "".
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText);
    // Each returns whether the user confirmed; answers go into the fields.
    virtual bool showOpen(CommonDialogData& dialog);
    virtual bool showSave(CommonDialogData& dialog);
    virtual bool showColor(CommonDialogData& dialog);
    virtual bool showFont(CommonDialogData& dialog);
    virtual bool showPrinter(CommonDialogData& dialog);
    virtual bool showHelp(CommonDialogData& dialog);

    // The system's folder chooser, opened at start: the chosen folder, "" when cancelled.
    virtual std::string browseForFolder(const std::string& title, const std::string& start);

    // Shows menu's items as a pop-up over form; returns the chosen item (at any depth, one that
    // popupChoosable() accepts) or nullptr when the user chose nothing.
    virtual Menu* popupMenu(Form& form, Menu& menu, const PopupPlace& place);

    // Waits, running events, until the form is hidden or unloaded.
    virtual void runModal(Form& form);
    // Lets pending events run (user gestures, timers due).
    virtual void doEvents() {}
    // Waits without running events.
    virtual void sleep(int /*ms*/) {}

    virtual std::string clipboardText() const { return clipboardText_; }
    virtual void setClipboardText(const std::string& text) { clipboardText_ = text; }
    // A picture is held as encoded image bytes (PNG or BMP).
    virtual std::string clipboardPicture() const { return clipboardPicture_; }
    virtual void setClipboardPicture(const std::string& bytes) { clipboardPicture_ = bytes; }
    virtual void clearClipboard() {
        clipboardText_.clear();
        clipboardPicture_.clear();
    }
    // The system beep (Beep), and MessageBeep's sound of a kind: a message box icon's
    // (vbCritical, vbQuestion, vbExclamation, vbInformation) or any other value the caller passes.
    virtual void beep() {}
    virtual void messageBeep(int /*kind*/) { beep(); }
    // Plays a wave file to its end (the original's synchronous PlaySound); a bare name is looked
    // up in the current folder. False when it could not be played.
    virtual bool playSound(const std::string& /*file*/) { return false; }

    // The system's part of putting a window into (on) or out of the band of windows kept above all
    // others, its place and size kept; the window's Topmost property tells the view. False when
    // the system refused.
    virtual bool setWindowTopmost(Form& /*form*/, bool /*on*/) { return true; }

    // The screen in twips and the program-wide mouse pointer (Screen.MousePointer).
    virtual int screenWidth() const { return 15360; }
    virtual int screenHeight() const { return 11520; }
    virtual void setMousePointer(int /*pointer*/) {}

    // Text extents in twips (TextWidth of a line, TextHeight of one line).
    virtual int textWidth(const Font& font, const std::string& text) const {
        return approxTextWidth(font, text);
    }
    virtual int textHeight(const Font& font) const { return approxTextHeight(font); }

    // Milliseconds on the clock timers run on (monotonic; real time here).
    virtual std::int64_t nowMs() const;

private:
    std::string clipboardText_;
    std::string clipboardPicture_;
};

// The installed driver (the default one until setDriver is called); nullptr restores it.
UiDriver& driver();
void setDriver(UiDriver* driver);

// MsgBox and InputBox as the product calls them: an empty title becomes App.Title.
int msgBox(const std::string& prompt, int flags = vbOKOnly, const std::string& title = {});
std::string inputBox(const std::string& prompt, const std::string& title = {},
                     const std::string& defaultText = {});
// DoEvents, with unloaded windows freed when called outside any handler.
void doEvents();

}  // namespace forms
