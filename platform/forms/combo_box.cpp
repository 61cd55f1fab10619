#include "platform/forms/combo_box.h"

#include "platform/forms/ui_driver.h"
#include "platform/forms/utf8.h"
#include "platform/forms/validate.h"
#include "platform/rt/error.h"

#include <algorithm>

namespace forms {

namespace {
[[noreturn]] void textReadOnly() { rt::raise(ErrReadOnlyProperty, "'Text' property is read-only"); }
}  // namespace

ComboBox::ComboBox(Form* form, std::string name) : ListControl(form, std::move(name)) {}

ComboBox::ComboBox(const ComboBox& design)
    : ListControl(design), style_(design.style_), text_(design.text_), locked_(design.locked_) {
    forgetItems();
    if (!editable()) text_.clear();
}

int ComboBox::length() const { return utf8::length(text_); }

void ComboBox::clear() {
    ListControl::clear();
    if (editable() && assign(text_, std::string(), "Text")) selStart_ = selLength_ = 0;
}

void ComboBox::setStyle(int style) {
    detail::checkRange(style, 0, 2);
    if (assign(style_, style, "Style")) itemsEdited();
}

void ComboBox::setText(std::string text) {
    if (!editable()) {
        int match = findExact(text);
        if (match < 0) textReadOnly();
        setListIndex(match);
        return;
    }
    if (text == text_) return;
    text_ = std::move(text);
    selStart_ = selLength_ = 0;
    textEdited();
}

void ComboBox::textEdited() {
    changed("Text");
    setListIndexQuietly(findExact(text_));
    fire(Change);
}

void ComboBox::listIndexMoved() {
    assign(text_, list(listIndex()), "Text");
    selStart_ = 0;
    selLength_ = length();
}

void ComboBox::itemsEdited() {
    // A drop-down list shows the current item, whatever happened to it.
    if (!editable()) assign(text_, list(listIndex()), "Text");
}

void ComboBox::setSelStart(int start) {
    if (start < 0) rt::raise(rt::ErrInvalidPropertyValue);
    selStart_ = std::min(start, length());
    selLength_ = 0;
    changed("SelStart");
}

void ComboBox::setSelLength(int len) {
    if (len < 0) rt::raise(rt::ErrInvalidPropertyValue);
    selLength_ = std::min(len, length() - selStart_);
    changed("SelLength");
}

std::string ComboBox::selText() const {
    std::size_t from = utf8::offset(text_, selStart_);
    std::size_t to = utf8::offset(text_, selStart_ + selLength_);
    return text_.substr(from, to - from);
}

void ComboBox::setSelText(const std::string& text) {
    if (!editable()) textReadOnly();
    replace(selStart_, selLength_, text);
}

void ComboBox::setLocked(bool on) { assign(locked_, on, "Locked"); }

void ComboBox::replace(int from, int count, const std::string& insert) {
    std::size_t a = utf8::offset(text_, from);
    std::size_t b = utf8::offset(text_, from + count);
    std::string next = text_.substr(0, a) + insert + text_.substr(b);
    selStart_ = from + utf8::length(insert);
    selLength_ = 0;
    if (next == text_) return;
    text_ = std::move(next);
    textEdited();
}

bool ComboBox::userDropDown() {
    if (style_ == 1 || locked_ || !acceptsUser()) return false;
    detail::EntryScope scope(true);
    userFocus();
    fire(DropDown);
    return true;
}

void ComboBox::charAction(int keyAscii) {
    if (!editable()) {
        ListControl::charAction(keyAscii);
        return;
    }
    constexpr int CtrlC = 3, CtrlV = 22, CtrlX = 24;
    if (keyAscii == CtrlC) {
        if (selLength_ > 0) driver().setClipboardText(selText());
        return;
    }
    if (locked_) return;
    if (keyAscii == CtrlX) {
        if (selLength_ > 0) driver().setClipboardText(selText());
        replace(selStart_, selLength_, "");
    } else if (keyAscii == vbKeyBack) {
        if (selLength_ > 0)
            replace(selStart_, selLength_, "");
        else if (selStart_ > 0)
            replace(selStart_ - 1, 1, "");
    } else if (keyAscii == CtrlV) {
        replace(selStart_, selLength_, driver().clipboardText());
    } else if (keyAscii >= 32) {
        replace(selStart_, selLength_, utf8::encode(static_cast<char32_t>(keyAscii)));
    }
}

void ComboBox::keyAction(int keyCode, int shift) {
    if (keyCode == vbKeyF4 || (keyCode == vbKeyDown && (shift & vbAltMask))) {
        if (style_ != 1 && !locked_) fire(DropDown);
        return;
    }
    bool listKey =
        keyCode == vbKeyUp || keyCode == vbKeyDown || keyCode == vbKeyPageUp || keyCode == vbKeyPageDown;
    if (listKey || !editable()) {
        ListControl::keyAction(keyCode, shift);
        return;
    }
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
    }
}

const PropertyTable<Control>& ComboBox::propertyTable() const { return properties(); }

const PropertyTable<Control>& ComboBox::properties() {
    static const PropertyTable<Control> table(
        &ListControl::listProperties(),
        {
            prop<Control>("Text", &ComboBox::text, &ComboBox::setText),
            prop<Control>("Style", &ComboBox::style, &ComboBox::setStyle),
            prop<Control>("SelStart", &ComboBox::selStart, &ComboBox::setSelStart),
            prop<Control>("SelLength", &ComboBox::selLength, &ComboBox::setSelLength),
            prop<Control>("SelText", &ComboBox::selText, &ComboBox::setSelText),
            prop<Control>("Locked", &ComboBox::locked, &ComboBox::setLocked),
        });
    return table;
}

}  // namespace forms
