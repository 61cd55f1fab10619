#include "platform/forms/text_box.h"

#include "platform/forms/ui_driver.h"
#include "platform/forms/utf8.h"
#include "platform/forms/validate.h"

#include <algorithm>

namespace forms {

TextBox::TextBox(Form* form, std::string name) : Control(form, std::move(name)) {
    setBackColor(rt::syscolor::WindowBackground);
    setForeColor(rt::syscolor::WindowText);
}

int TextBox::length() const { return utf8::length(text_); }

void TextBox::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
    changed("Text");
    fire(Change);
}

void TextBox::setSelStart(int start) {
    if (start < 0) rt::raise(rt::ErrInvalidPropertyValue);
    selStart_ = std::min(start, length());
    selLength_ = 0;
    changed("SelStart");
}

void TextBox::setSelLength(int len) {
    if (len < 0) rt::raise(rt::ErrInvalidPropertyValue);
    selLength_ = std::min(len, length() - selStart_);
    changed("SelLength");
}

std::string TextBox::selText() const {
    std::size_t from = utf8::offset(text_, selStart_);
    std::size_t to = utf8::offset(text_, selStart_ + selLength_);
    return text_.substr(from, to - from);
}

void TextBox::setSelText(const std::string& text) { replace(selStart_, selLength_, text); }

void TextBox::replace(int from, int count, const std::string& insert) {
    std::size_t a = utf8::offset(text_, from);
    std::size_t b = utf8::offset(text_, from + count);
    std::string next = text_.substr(0, a) + insert + text_.substr(b);
    selStart_ = from + utf8::length(insert);
    selLength_ = 0;
    if (next == text_) return;
    text_ = std::move(next);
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
    if (utf8::length(ch) > 1) rt::raise(rt::ErrInvalidPropertyValue);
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

void TextBox::charAction(int keyAscii) {
    constexpr int CtrlC = 3, CtrlV = 22, CtrlX = 24;
    if (keyAscii == CtrlC) {
        if (selLength_ > 0 && passwordChar_.empty()) driver().setClipboardText(selText());
        return;
    }
    if (locked_) return;
    if (keyAscii == CtrlX) {
        if (selLength_ > 0 && passwordChar_.empty()) driver().setClipboardText(selText());
        replace(selStart_, selLength_, "");
        return;
    }
    if (keyAscii == vbKeyBack) {
        if (selLength_ > 0)
            replace(selStart_, selLength_, "");
        else if (selStart_ > 0)
            replace(selStart_ - 1, 1, "");
        return;
    }
    std::string insert;
    if (keyAscii == CtrlV)
        insert = driver().clipboardText();
    else if (keyAscii == vbKeyReturn)
        insert = multiLine_ ? "\r\n" : "";
    else if (keyAscii >= 32)
        insert = utf8::encode(static_cast<char32_t>(keyAscii));
    if (insert.empty()) return;
    if (maxLength_ > 0) {
        // The user cannot type past MaxLength; a paste is cut to fit.
        int room = maxLength_ - (length() - selLength_);
        if (room <= 0) return;
        std::u32string chars = utf8::decode(insert);
        if (static_cast<int>(chars.size()) > room)
            insert = utf8::encode(std::u32string_view(chars).substr(0, room));
    }
    replace(selStart_, selLength_, insert);
}

void TextBox::keyAction(int keyCode, int shift) {
    int len = length();
    switch (keyCode) {
        case vbKeyDelete:
            if (locked_) return;
            if (selLength_ > 0)
                replace(selStart_, selLength_, "");
            else if (selStart_ < len)
                replace(selStart_, 1, "");
            return;
        case vbKeyLeft: setSelStart(std::max(0, selStart_ - 1)); return;
        case vbKeyRight: setSelStart(std::min(len, selStart_ + selLength_ + 1)); return;
        case vbKeyHome: setSelStart(0); return;
        case vbKeyEnd: setSelStart(len); return;
        case vbKeyInsert:
            // Shift+Insert pastes, as Ctrl+V.
            if (shift & vbShiftMask) charAction(22);
            return;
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
