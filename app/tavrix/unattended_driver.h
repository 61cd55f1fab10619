#pragma once
// The Qt driver for a run that nobody watches (--exit-after-start): message boxes take their
// default button and input boxes their proposed text, each written to stderr; everything else
// goes to the real driver.
#include "platform/forms/ui_driver.h"

class UnattendedDriver : public forms::UiDriver {
public:
    explicit UnattendedDriver(forms::UiDriver& real) : real_(real) {}

    int msgBox(const std::string& prompt, int flags, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    bool showOpen(forms::CommonDialogData& d) override { return declined("open", d); }
    bool showSave(forms::CommonDialogData& d) override { return declined("save", d); }
    bool showColor(forms::CommonDialogData& d) override { return declined("colour", d); }
    bool showFont(forms::CommonDialogData& d) override { return declined("font", d); }
    bool showPrinter(forms::CommonDialogData& d) override { return declined("printer", d); }
    bool showHelp(forms::CommonDialogData& d) override { return declined("help", d); }

    void runModal(forms::Form& form) override { real_.runModal(form); }
    void doEvents() override { real_.doEvents(); }
    void sleep(int ms) override { real_.sleep(ms); }
    std::string clipboardText() const override { return real_.clipboardText(); }
    void setClipboardText(const std::string& text) override { real_.setClipboardText(text); }
    std::string clipboardPicture() const override { return real_.clipboardPicture(); }
    void setClipboardPicture(const std::string& bytes) override { real_.setClipboardPicture(bytes); }
    void clearClipboard() override { real_.clearClipboard(); }
    void beep() override {}
    int screenWidth() const override { return real_.screenWidth(); }
    int screenHeight() const override { return real_.screenHeight(); }
    void setMousePointer(int pointer) override { real_.setMousePointer(pointer); }
    int textWidth(const forms::Font& font, const std::string& text) const override {
        return real_.textWidth(font, text);
    }
    int textHeight(const forms::Font& font) const override { return real_.textHeight(font); }
    std::int64_t nowMs() const override { return real_.nowMs(); }

private:
    bool declined(const char* kind, forms::CommonDialogData& d);

    forms::UiDriver& real_;
};
