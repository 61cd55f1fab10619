#include "platform/forms/utf8.h"

namespace forms::utf8 {

namespace {
// Length of the sequence starting at text[i], or 1 for a byte that starts no valid sequence.
std::size_t sequenceLength(std::string_view text, std::size_t i, char32_t* out) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) {
        if (out) *out = c;
        return 1;
    }
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            if (out) *out = c;
            return 1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (out) *out = cp;
    return n;
}
}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        i += sequenceLength(text, i, &cp);
        out.push_back(cp);
    }
    return out;
}

std::string encode(char32_t ch) {
    std::string s;
    if (ch < 0x80) {
        s += static_cast<char>(ch);
    } else if (ch < 0x800) {
        s += static_cast<char>(0xC0 | (ch >> 6));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        s += static_cast<char>(0xE0 | (ch >> 12));
        s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (ch >> 18));
        s += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return s;
}

std::string encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text)
        out += encode(c);
    return out;
}

int length(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++n)
        i += sequenceLength(text, i, nullptr);
    return n;
}

std::size_t offset(std::string_view text, int chars) {
    std::size_t i = 0;
    for (int n = 0; n < chars && i < text.size(); ++n)
        i += sequenceLength(text, i, nullptr);
    return i;
}

}  // namespace forms::utf8
