#pragma once
// The forms model's UI driver on real Qt: dialogs, the modal wait as a nested event loop,
// DoEvents, clipboard, screen, pointer, text measurement, and one QTimer that drives the forms
// timer queue. It owns the view that draws the model. Needs a QApplication; never throws from
// its dialogs (a cancelled dialog answers as the original's Cancel).
#include "platform/forms/ui_driver.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;

namespace qtview {

class View;

class QtDriver : public forms::UiDriver {
public:
    QtDriver();
    ~QtDriver() override;
    QtDriver(const QtDriver&) = delete;
    QtDriver& operator=(const QtDriver&) = delete;

    int msgBox(const std::string& prompt, int flags, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    bool showOpen(forms::CommonDialogData& dialog) override;
    bool showSave(forms::CommonDialogData& dialog) override;
    std::string browseForFolder(const std::string& title, const std::string& start) override;
    bool showColor(forms::CommonDialogData& dialog) override;
    bool showFont(forms::CommonDialogData& dialog) override;
    bool showPrinter(forms::CommonDialogData& dialog) override;
    // A QMenu built from the model's items, run at the place asked (popup_menu.cpp).
    forms::Menu* popupMenu(forms::Form& form, forms::Menu& menu, const forms::PopupPlace& place) override;

    void runModal(forms::Form& form) override;
    void doEvents() override;
    void sleep(int ms) override;

    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    std::string clipboardPicture() const override;
    void setClipboardPicture(const std::string& bytes) override;
    void clearClipboard() override;
    void beep() override;
    bool playSound(const std::string& file) override;

    int screenWidth() const override;
    int screenHeight() const override;
    void setMousePointer(int pointer) override;

    int textWidth(const forms::Font& font, const std::string& text) const override;
    int textHeight(const forms::Font& font) const override;

    std::int64_t nowMs() const override;

    View& view() { return *view_; }
    // Re-arms the timer for the queue's next due time; called whenever the queue may have moved.
    void scheduleTimers();

private:
    class Watcher;
    struct Modal {
        forms::Form* form;
        QEventLoop* loop;
    };

    void fireTimers();
    void endModal(forms::Form& form);
    QWidget* dialogParent() const;

    QElapsedTimer clock_;
    QTimer timer_;
    std::optional<std::int64_t> armedFor_;
    std::vector<Modal> modal_;
    bool pointerOverridden_ = false;
    std::unique_ptr<Watcher> watcher_;
    std::unique_ptr<View> view_;
};

}  // namespace qtview
