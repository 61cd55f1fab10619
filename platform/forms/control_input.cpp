// User gestures on controls: the one place where the order of mouse and key events lives.
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/rt/utf8.h"

namespace forms {

bool Control::acceptsUser() const {
    return isShowing() && isEnabledInTree() && (!form_ || form_->isLoaded());
}

int Control::fireKeyDown(int keyCode, int shift) {
    if (form_ && form_->keyPreview()) {
        keyCode = form_->fireKeyDown(keyCode, shift);
        if (keyCode == 0) return 0;
    }
    fire(KeyDown, keyCode, shift);
    return keyCode;
}

int Control::fireKeyPress(int keyAscii) {
    if (form_ && form_->keyPreview()) {
        keyAscii = form_->fireKeyPress(keyAscii);
        if (keyAscii == 0) return 0;
    }
    fire(KeyPress, keyAscii);
    return keyAscii;
}

void Control::fireKeyUp(int keyCode, int shift) {
    if (form_ && form_->keyPreview()) {
        keyCode = form_->fireKeyUp(keyCode, shift);
        if (keyCode == 0) return;
    }
    fire(KeyUp, keyCode, shift);
}

void Control::clickAction() { fire(Click); }
void Control::charAction(int) {}
void Control::keyAction(int, int) {}

bool Control::userMouseDown(int button, int shift, float x, float y) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    // Automatic drag: the control hears no mouse events, the drag starts at once.
    if (dragMode_ == 1 && button == vbLeftButton) {
        drag(vbBeginDrag);
        return true;
    }
    if (canFocus() && form_ && !hasFocus()) form_->setActiveControl(this);
    fire(MouseDown, button, shift, x, y);
    return true;
}

bool Control::userMouseUp(int button, int shift, float x, float y, bool click) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    // A drag begun by the press ends where the button is let go, here.
    if (dragging_) return userDrop(*this, x, y);
    fire(MouseUp, button, shift, x, y);
    if (click && button == vbLeftButton && acceptsUser()) clickAction();
    return true;
}

bool Control::userMouseMove(int button, int shift, float x, float y) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    fire(MouseMove, button, shift, x, y);
    return true;
}

bool Control::userClick(int button, int shift, float x, float y) {
    detail::EntryScope scope(true);
    return userMouseDown(button, shift, x, y) && userMouseUp(button, shift, x, y);
}

bool Control::userDblClick(int button, int shift, float x, float y) {
    detail::EntryScope scope(true);
    if (!userClick(button, shift, x, y) || !userSecondPress()) return false;
    // A DblClick handler may hide the control: the release then reaches nothing.
    userMouseUp(button, shift, x, y, false);
    return true;
}

bool Control::userSecondPress() {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    fire(DblClick);
    return true;
}

bool Control::userFocus() {
    if (!canFocus() || !acceptsUser()) return false;
    detail::EntryScope scope(true);
    if (form_) form_->setActiveControl(this);
    return true;
}

bool Control::userKey(int keyCode, int shift) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    if (canFocus() && form_ && !hasFocus()) form_->setActiveControl(this);
    if (form_ && form_->handleDialogKey(this, keyCode, shift)) return true;
    int code = fireKeyDown(keyCode, shift);
    if (int ascii = keyAsciiFor(keyCode, shift)) {
        if (int kept = fireKeyPress(ascii)) charAction(kept);
    } else if (code) {
        keyAction(code, shift);
    }
    fireKeyUp(keyCode, shift);
    return true;
}

void Control::typeOne(char32_t ch) {
    switch (ch) {
        case U'\r':
        case U'\n': userKey(vbKeyReturn); return;
        case U'\t': userKey(vbKeyTab); return;
        case U'\b': userKey(vbKeyBack); return;
        case 27: userKey(vbKeyEscape); return;
    }
    KeyStroke stroke = keyStrokeFor(ch);
    if (stroke.keyCode) fireKeyDown(stroke.keyCode, stroke.shift);
    if (int kept = fireKeyPress(static_cast<int>(ch))) charAction(kept);
    if (stroke.keyCode) fireKeyUp(stroke.keyCode, stroke.shift);
}

bool Control::userType(std::string_view text) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    if (canFocus() && form_ && !hasFocus()) form_->setActiveControl(this);
    std::u32string chars = rt::utf8::decode(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'\n' && i > 0 && chars[i - 1] == U'\r') continue;
        // Each key goes where the focus is now: a handler may have moved it.
        Control* target = form_ && form_->activeControl() ? form_->activeControl() : this;
        if (!target->acceptsUser()) return false;
        target->typeOne(chars[i]);
    }
    return true;
}

bool Control::userDragOver(Control& source, float x, float y, int state) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    fire(DragOver, source, x, y, state);
    return true;
}

bool Control::userDrop(Control& source, float x, float y) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    source.dragging_ = false;
    fire(DragDrop, source, x, y);
    return true;
}

bool Control::dragAcross(const std::vector<Control*>& passedOver) {
    // The pointer starts over the dragged control itself.
    std::vector<Control*> way{this};
    way.insert(way.end(), passedOver.begin(), passedOver.end());
    for (Control* c : way) {
        const float x = static_cast<float>(c->width_) / 2, y = static_cast<float>(c->height_) / 2;
        c->userDragOver(*this, x, y, vbEnter);
        if (!dragging_) return false;
        c->userDragOver(*this, x, y, vbLeave);
        if (!dragging_) return false;
    }
    return true;
}

template <class Target>
bool Control::dragOnto(Target& target, float x, float y, const std::vector<Control*>& passedOver) {
    if (!dragging_ || !acceptsUser()) return false;
    detail::EntryScope scope(true);
    if (static_cast<void*>(&target) != this && !dragAcross(passedOver)) return true;
    if (!target.userDragOver(*this, x, y, vbEnter) || (dragging_ && !target.userDrop(*this, x, y))) {
        drag(vbDragCancel);
        return false;
    }
    return true;
}

bool Control::userDragTo(Control& target, float x, float y, const std::vector<Control*>& passedOver) {
    return dragOnto(target, x, y, passedOver);
}

bool Control::userDragTo(Form& target, float x, float y, const std::vector<Control*>& passedOver) {
    return dragOnto(target, x, y, passedOver);
}

}  // namespace forms
