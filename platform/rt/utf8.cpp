#include "platform/rt/utf8.h"

#include <array>

namespace rt::utf8 {

namespace {

// 0x80..0x9F of Windows-1252; the rest of the upper half equals Latin-1.
constexpr std::array<char32_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length and value of a valid sequence at pos, or 0 when the byte there starts none.
std::size_t decodeValid(std::string_view s, std::size_t pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    struct Lead {
        unsigned char mask, value, bits;
        std::size_t n;
        char32_t min;
    };
    static constexpr Lead kLeads[] = {
        {0xE0, 0xC0, 0x1F, 2, 0x80}, {0xF0, 0xE0, 0x0F, 3, 0x800}, {0xF8, 0xF0, 0x07, 4, 0x10000}};
    std::size_t n = 0;
    char32_t min = 0;
    for (const Lead& lead : kLeads) {
        if ((b0 & lead.mask) == lead.value) {
            n = lead.n;
            min = lead.min;
            cp = b0 & lead.bits;
            break;
        }
    }
    if (n == 0) return 0;
    if (pos + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if (!isContinuation(c)) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

char32_t next(std::string_view s, std::size_t& pos) {
    char32_t cp;
    const std::size_t n = decodeValid(s, pos, cp);
    if (n == 0) return fromWindows1252(static_cast<unsigned char>(s[pos++]));
    pos += n;
    return cp;
}

std::size_t charBytes(std::string_view s, std::size_t pos) {
    char32_t cp;
    const std::size_t n = decodeValid(s, pos, cp);
    return n == 0 ? 1 : n;
}

std::size_t length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size(); ++count) {
        pos += static_cast<unsigned char>(s[pos]) < 0x80 ? 1 : charBytes(s, pos);
    }
    return count;
}

std::size_t offsetOf(std::string_view s, std::size_t chars) {
    std::size_t pos = 0;
    for (; chars > 0 && pos < s.size(); --chars) {
        pos += static_cast<unsigned char>(s[pos]) < 0x80 ? 1 : charBytes(s, pos);
    }
    return pos;
}

void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string encode(char32_t cp) {
    std::string out;
    append(out, cp);
    return out;
}

std::string encode(std::u32string_view chars) {
    std::string out;
    out.reserve(chars.size());
    for (const char32_t cp : chars)
        append(out, cp);
    return out;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();)
        out.push_back(next(s, pos));
    return out;
}

bool isValid(std::string_view s) {
    char32_t cp;
    for (std::size_t pos = 0; pos < s.size();) {
        // Runs of ASCII are the common case in team files.
        if (static_cast<unsigned char>(s[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t n = decodeValid(s, pos, cp);
        if (n == 0) return false;
        pos += n;
    }
    return true;
}

char32_t fromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh1252[byte - 0x80] : char32_t{byte};
}

int toWindows1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh1252.size(); ++i) {
        if (kHigh1252[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        append(out, fromWindows1252(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace rt::utf8
