#include "platform/forms/font.h"

#include <cmath>

namespace forms {

namespace {
int codePoints(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// A point is 20 twips: an average character is half an em wide, a line 1.2 em high.
int approxTextWidth(const Font& font, const std::string& text) {
    double perChar = font.size * 10.0 * (font.bold ? 1.1 : 1.0);
    return static_cast<int>(std::lround(codePoints(text) * perChar));
}

int approxTextHeight(const Font& font) { return static_cast<int>(std::lround(font.size * 24.0)); }

}  // namespace forms
