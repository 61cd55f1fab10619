#include "platform/forms/text_box.h"

#include "platform/forms/ui_driver.h"
#include "platform/forms/validate.h"
#include "platform/rt/utf8.h"

#include <algorithm>

namespace forms {

TextBox::TextBox(Form* form, std::string name) : Control(form, std::move(name)) {
    setBackColor(rt::syscolor::WindowBackground);
    setForeColor(rt::syscolor::WindowText);
}

void TextBox::setText(std::string text) {
    text = fitted(std::move(text), 0);
    if (text == edit_.text) return;
    edit_.text = std::move(text);
    edit_.selStart = 0;
    edit_.selLength = 0;
    textEdited();
}

void TextBox::setSelStart(int start) {
    edit_.setSelStart(start);
    changed("SelStart");
}

void TextBox::setSelLength(int len) {
    edit_.setSelLength(len);
    changed("SelLength");
}

void TextBox::setSelText(const std::string& text) {
    replace(edit_.selStart, edit_.selLength, fitted(text, edit_.length() - edit_.selLength));
}

std::string TextBox::fitted(std::string insert, int kept) const {
    if (maxLength_ <= 0) return insert;
    const int room = std::max(maxLength_ - kept, 0);
    insert.resize(rt::utf8::offsetOf(insert, static_cast<std::size_t>(room)));
    return insert;
}

void TextBox::replace(int from, int count, const std::string& insert) {
    if (edit_.replace(from, count, insert)) textEdited();
}

void TextBox::textEdited() {
    changed("Text");
    fire(Change);
}

void TextBox::setMultiLine(bool on) { assign(multiLine_, on, "MultiLine"); }

void TextBox::setScrollBars(int bars) {
    detail::checkRange(bars, 0, 3);
    assign(scrollBars_, bars, "ScrollBars");
}

void TextBox::setLocked(bool on) { assign(locked_, on, "Locked"); }

void TextBox::setMaxLength(int len) {
    if (len < 0) rt::raise(rt::ErrInvalidPropertyValue);
    assign(maxLength_, len, "MaxLength");
}

void TextBox::setPasswordChar(std::string ch) {
    if (rt::utf8::length(ch) > 1) rt::raise(rt::ErrInvalidPropertyValue);
    assign(passwordChar_, std::move(ch), "PasswordChar");
}

void TextBox::setAlignment(int alignment) {
    detail::checkRange(alignment, 0, 2);
    assign(alignment_, alignment, "Alignment");
}

void TextBox::setBorderStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(borderStyle_, style, "BorderStyle");
}

void TextBox::copySelection() {
    // A password never reaches the clipboard.
    if (edit_.selLength > 0 && passwordChar_.empty()) driver().setClipboardText(edit_.selText());
}

void TextBox::charAction(int keyAscii) {
    constexpr int CtrlA = 1, CtrlC = 3, CtrlV = 22, CtrlX = 24;
    if (keyAscii == CtrlA) {
        setSelStart(0);
        setSelLength(edit_.length());
        return;
    }
    if (keyAscii == CtrlC) {
        copySelection();
        return;
    }
    if (locked_) return;
    if (keyAscii == CtrlX) {
        copySelection();
        replace(edit_.selStart, edit_.selLength, "");
        return;
    }
    if (keyAscii == vbKeyBack) {
        if (edit_.eraseBack()) textEdited();
        return;
    }
    std::string insert;
    if (keyAscii == CtrlV)
        insert = driver().clipboardText();
    else if (keyAscii == vbKeyReturn)
        insert = multiLine_ ? "\r\n" : "";
    else if (keyAscii >= 32)
        insert = rt::utf8::encode(static_cast<char32_t>(keyAscii));
    // The user cannot type past MaxLength; a paste is cut to fit.
    insert = fitted(std::move(insert), edit_.length() - edit_.selLength);
    if (insert.empty()) return;
    replace(edit_.selStart, edit_.selLength, insert);
}

void TextBox::keyAction(int keyCode, int shift) {
    if (keyCode == vbKeyDelete) {
        if (!locked_ && edit_.eraseForward()) textEdited();
    } else if (keyCode == vbKeyInsert) {
        // Shift+Insert pastes, as Ctrl+V.
        if (shift & vbShiftMask) charAction(22);
    } else if (int caret = edit_.caretAfterKey(keyCode); caret >= 0) {
        setSelStart(caret);
    }
}

const PropertyTable<Control>& TextBox::propertyTable() const { return properties(); }

const PropertyTable<Control>& TextBox::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Text", &TextBox::text, &TextBox::setText),
            prop<Control>("SelStart", &TextBox::selStart, &TextBox::setSelStart),
            prop<Control>("SelLength", &TextBox::selLength, &TextBox::setSelLength),
            prop<Control>("SelText", &TextBox::selText, &TextBox::setSelText),
            prop<Control>("MultiLine", &TextBox::multiLine, &TextBox::setMultiLine),
            prop<Control>("ScrollBars", &TextBox::scrollBars, &TextBox::setScrollBars),
            prop<Control>("Locked", &TextBox::locked, &TextBox::setLocked),
            prop<Control>("MaxLength", &TextBox::maxLength, &TextBox::setMaxLength),
            prop<Control>("PasswordChar", &TextBox::passwordChar, &TextBox::setPasswordChar),
            prop<Control>("Alignment", &TextBox::alignment, &TextBox::setAlignment),
            prop<Control>("BorderStyle", &TextBox::borderStyle, &TextBox::setBorderStyle),
        });
    return table;
}

}  // namespace forms
