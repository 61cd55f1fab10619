// User gestures on a window itself; keys go on to the focused control.
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/form_internal.h"
#include "platform/rt/utf8.h"

namespace forms {

bool Form::acceptsUser() const { return isLoaded() && visible_ && enabled_; }

int Form::fireKeyDown(int keyCode, int shift) {
    if (isLoaded()) KeyDown(keyCode, shift);
    return keyCode;
}

int Form::fireKeyPress(int keyAscii) {
    if (isLoaded()) KeyPress(keyAscii);
    return keyAscii;
}

int Form::fireKeyUp(int keyCode, int shift) {
    if (isLoaded()) KeyUp(keyCode, shift);
    return keyCode;
}

bool Form::userActivate() {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    detail::activate(*this);
    return true;
}

bool Form::userLostFocus() {
    if (!isLoaded()) return false;
    detail::EntryScope scope(true);
    LostFocus();
    return true;
}

bool Form::userClose() {
    if (!isLoaded()) return false;
    detail::EntryScope scope(true);
    return unload(vbFormControlMenu);
}

bool Form::userResize(int width, int height) {
    if (!isLoaded()) return false;
    detail::EntryScope scope(true);
    move(left_, top_, width, height);
    return true;
}

bool Form::userMove(int left, int top) {
    if (!isLoaded()) return false;
    detail::EntryScope scope(true);
    move(left, top);
    return true;
}

bool Form::userWindowState(int state) {
    if (!isLoaded()) return false;
    detail::EntryScope scope(true);
    setWindowState(state);
    return true;
}

bool Form::userPaint() {
    if (!isLoaded()) return false;
    detail::EntryScope scope(true);
    Paint();
    return true;
}

bool Form::userMouseDown(int button, int shift, float x, float y) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    MouseDown(button, shift, x, y);
    return true;
}

bool Form::userMouseUp(int button, int shift, float x, float y, bool click) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    MouseUp(button, shift, x, y);
    if (click && button == vbLeftButton && acceptsUser()) Click();
    return true;
}

bool Form::userMouseMove(int button, int shift, float x, float y) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    MouseMove(button, shift, x, y);
    return true;
}

bool Form::userClick(int button, int shift, float x, float y) {
    detail::EntryScope scope(true);
    return userMouseDown(button, shift, x, y) && userMouseUp(button, shift, x, y);
}

bool Form::userDblClick(int button, int shift, float x, float y) {
    detail::EntryScope scope(true);
    if (!userClick(button, shift, x, y) || !userSecondPress()) return false;
    userMouseUp(button, shift, x, y, false);
    return true;
}

bool Form::userSecondPress() {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    DblClick();
    return true;
}

bool Form::userKey(int keyCode, int shift) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    if (activeControl_) return activeControl_->userKey(keyCode, shift);
    if (handleDialogKey(nullptr, keyCode, shift)) return true;
    int code = keyCode;
    KeyDown(code, shift);
    if (int ascii = keyAsciiFor(keyCode, shift)) KeyPress(ascii);
    code = keyCode;
    KeyUp(code, shift);
    return true;
}

bool Form::userType(std::string_view text) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    if (activeControl_) return activeControl_->userType(text);
    std::u32string chars = rt::utf8::decode(text);
    for (std::size_t i = 0; i < chars.size() && acceptsUser(); ++i) {
        char32_t ch = chars[i];
        if (ch == U'\n' && i > 0 && chars[i - 1] == U'\r') continue;
        if (activeControl_) {
            activeControl_->userType(rt::utf8::encode(std::u32string_view(chars).substr(i)));
            return true;
        }
        KeyStroke stroke = keyStrokeFor(ch);
        if (ch == U'\r' || ch == U'\n' || ch == U'\t' || ch == U'\b' || ch == 27) {
            userKey(stroke.keyCode, 0);
            continue;
        }
        int code = stroke.keyCode;
        if (code) KeyDown(code, stroke.shift);
        int ascii = static_cast<int>(ch);
        KeyPress(ascii);
        code = stroke.keyCode;
        if (code) KeyUp(code, stroke.shift);
    }
    return true;
}

bool Form::userDragOver(Control& source, float x, float y, int state) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    DragOver(source, x, y, state);
    return true;
}

bool Form::userDrop(Control& source, float x, float y) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    source.dragging_ = false;
    DragDrop(source, x, y);
    return true;
}

}  // namespace forms
