#include "platform/forms/text_edit.h"

#include "platform/forms/keys.h"
#include "platform/rt/error.h"
#include "platform/rt/utf8.h"

#include <algorithm>

namespace forms::detail {

namespace {
// Byte offset of character number chars (clamped to the end).
std::size_t charOffset(std::string_view text, int chars) {
    return rt::utf8::offsetOf(text, static_cast<std::size_t>(std::max(chars, 0)));
}
}  // namespace

int TextEdit::length() const { return static_cast<int>(rt::utf8::length(text)); }

std::string TextEdit::selText() const {
    std::size_t from = charOffset(text, selStart);
    std::size_t to = charOffset(text, selStart + selLength);
    return text.substr(from, to - from);
}

void TextEdit::setSelStart(int start) {
    if (start < 0) rt::raise(rt::ErrInvalidPropertyValue);
    selStart = std::min(start, length());
    selLength = 0;
}

void TextEdit::setSelLength(int len) {
    if (len < 0) rt::raise(rt::ErrInvalidPropertyValue);
    selLength = std::min(len, length() - selStart);
}

bool TextEdit::replace(int from, int count, const std::string& insert) {
    std::size_t a = charOffset(text, from);
    std::size_t b = charOffset(text, from + count);
    std::string next = text.substr(0, a) + insert + text.substr(b);
    selStart = from + static_cast<int>(rt::utf8::length(insert));
    selLength = 0;
    if (next == text) return false;
    text = std::move(next);
    return true;
}

bool TextEdit::eraseBack() {
    if (selLength > 0) return replace(selStart, selLength, "");
    return selStart > 0 && replace(selStart - 1, 1, "");
}

bool TextEdit::eraseForward() {
    if (selLength > 0) return replace(selStart, selLength, "");
    return selStart < length() && replace(selStart, 1, "");
}

int TextEdit::caretAfterKey(int keyCode) const {
    switch (keyCode) {
        case vbKeyLeft: return std::max(0, selStart - 1);
        case vbKeyRight: return std::min(length(), selStart + selLength + 1);
        case vbKeyHome: return 0;
        case vbKeyEnd: return length();
        default: return -1;
    }
}

}  // namespace forms::detail
