#include "platform/forms/keys.h"

#include <string_view>

namespace forms {

KeyStroke keyStrokeFor(char32_t ch) {
    if (ch >= U'a' && ch <= U'z') return {static_cast<int>(ch - U'a') + vbKeyA, 0};
    if (ch >= U'A' && ch <= U'Z') return {static_cast<int>(ch - U'A') + vbKeyA, vbShiftMask};
    if (ch >= U'0' && ch <= U'9') return {static_cast<int>(ch - U'0') + vbKey0, 0};
    switch (ch) {
        case U' ': return {vbKeySpace, 0};
        case U'\b': return {vbKeyBack, 0};
        case U'\t': return {vbKeyTab, 0};
        case U'\r':
        case U'\n': return {vbKeyReturn, 0};
        case 27: return {vbKeyEscape, 0};
    }
    // US layout: the shifted digit row, then the punctuation keys unshifted and shifted.
    constexpr std::u32string_view shiftedDigits = U")!@#$%^&*(";
    if (auto p = shiftedDigits.find(ch); p != std::u32string_view::npos)
        return {vbKey0 + static_cast<int>(p), vbShiftMask};
    struct Oem {
        char32_t plain, shifted;
        int code;
    };
    static constexpr Oem oem[] = {{U';', U':', 186},  {U'=', U'+', 187}, {U',', U'<', 188}, {U'-', U'_', 189},
                                  {U'.', U'>', 190},  {U'/', U'?', 191}, {U'`', U'~', 192}, {U'[', U'{', 219},
                                  {U'\\', U'|', 220}, {U']', U'}', 221}, {U'\'', U'"', 222}};
    for (const Oem& o : oem) {
        if (ch == o.plain) return {o.code, 0};
        if (ch == o.shifted) return {o.code, vbShiftMask};
    }
    return {};
}

int keyAsciiFor(int keyCode, int shift) {
    if (shift & vbCtrlMask) return keyCode >= vbKeyA && keyCode <= vbKeyZ ? keyCode - vbKeyA + 1 : 0;
    if (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyNumpad9) return '0' + (keyCode - vbKeyNumpad0);
    switch (keyCode) {
        case vbKeyBack:
        case vbKeyReturn:
        case vbKeyEscape:
        case vbKeySpace: return keyCode;
        case vbKeyMultiply: return '*';
        case vbKeyAdd: return '+';
        case vbKeySubtract: return '-';
        case vbKeyDecimal: return '.';
        case vbKeyDivide: return '/';
    }
    return 0;
}

}  // namespace forms
