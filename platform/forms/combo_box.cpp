#include "platform/forms/combo_box.h"

#include "platform/forms/ui_driver.h"
#include "platform/forms/validate.h"
#include "platform/rt/error.h"
#include "platform/rt/utf8.h"

namespace forms {

namespace {
[[noreturn]] void textReadOnly() { rt::raise(ErrReadOnlyProperty, "'Text' property is read-only"); }
}  // namespace

ComboBox::ComboBox(Form* form, std::string name) : ListControl(form, std::move(name)) {}

ComboBox::ComboBox(const ComboBox& design)
    : ListControl(design), style_(design.style_), edit_{design.edit_.text}, locked_(design.locked_) {
    forgetItems();
    if (!editable()) edit_.text.clear();
}

void ComboBox::clear() {
    ListControl::clear();
    if (editable() && assign(edit_.text, std::string(), "Text")) edit_.selStart = edit_.selLength = 0;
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
    if (text == edit_.text) return;
    edit_.text = std::move(text);
    edit_.selStart = edit_.selLength = 0;
    textEdited();
}

void ComboBox::textEdited() {
    changed("Text");
    setListIndexQuietly(findExact(edit_.text));
    fire(Change);
}

void ComboBox::listIndexMoved() {
    assign(edit_.text, list(listIndex()), "Text");
    edit_.selStart = 0;
    edit_.selLength = edit_.length();
}

void ComboBox::itemsEdited() {
    // A drop-down list shows the current item, whatever happened to it.
    if (!editable()) assign(edit_.text, list(listIndex()), "Text");
}

void ComboBox::setSelStart(int start) {
    edit_.setSelStart(start);
    changed("SelStart");
}

void ComboBox::setSelLength(int len) {
    edit_.setSelLength(len);
    changed("SelLength");
}

void ComboBox::setSelText(const std::string& text) {
    if (!editable()) textReadOnly();
    replace(edit_.selStart, edit_.selLength, text);
}

void ComboBox::setLocked(bool on) { assign(locked_, on, "Locked"); }

void ComboBox::replace(int from, int count, const std::string& insert) {
    if (edit_.replace(from, count, insert)) textEdited();
}

bool ComboBox::userDropDown() {
    if (!canOpen() || !acceptsUser()) return false;
    detail::EntryScope scope(true);
    userFocus();
    openList();
    return true;
}

void ComboBox::openList() {
    fire(DropDown);
    command("DropDown");
}

void ComboBox::clickAction() {
    if (canOpen()) openList();
}

void ComboBox::charAction(int keyAscii) {
    if (!editable()) {
        ListControl::charAction(keyAscii);
        return;
    }
    constexpr int CtrlC = 3, CtrlV = 22, CtrlX = 24;
    if (keyAscii == CtrlC) {
        if (edit_.selLength > 0) driver().setClipboardText(edit_.selText());
        return;
    }
    if (locked_) return;
    if (keyAscii == CtrlX) {
        if (edit_.selLength > 0) driver().setClipboardText(edit_.selText());
        replace(edit_.selStart, edit_.selLength, "");
    } else if (keyAscii == vbKeyBack) {
        if (edit_.eraseBack()) textEdited();
    } else if (keyAscii == CtrlV) {
        replace(edit_.selStart, edit_.selLength, driver().clipboardText());
    } else if (keyAscii >= 32) {
        replace(edit_.selStart, edit_.selLength, rt::utf8::encode(static_cast<char32_t>(keyAscii)));
    }
}

void ComboBox::keyAction(int keyCode, int shift) {
    if (keyCode == vbKeyF4 || (keyCode == vbKeyDown && (shift & vbAltMask))) {
        if (canOpen()) openList();
        return;
    }
    bool listKey =
        keyCode == vbKeyUp || keyCode == vbKeyDown || keyCode == vbKeyPageUp || keyCode == vbKeyPageDown;
    if (listKey || !editable()) {
        ListControl::keyAction(keyCode, shift);
        return;
    }
    if (keyCode == vbKeyDelete) {
        if (!locked_ && edit_.eraseForward()) textEdited();
    } else if (int caret = edit_.caretAfterKey(keyCode); caret >= 0) {
        setSelStart(caret);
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
