#include "platform/rt/text.h"

#include "platform/rt/error.h"
#include "platform/rt/utf8.h"

namespace rt {

namespace {

constexpr auto npos = std::string_view::npos;

std::size_t toSize(int n) { return static_cast<std::size_t>(n); }
int toInt(std::size_t n) { return static_cast<int>(n); }

// Byte offset of the next match at or after `from` (a character boundary) that starts on a
// character boundary; a raw byte match inside a multi-byte character does not count.
std::size_t findAtBoundary(std::string_view text, std::string_view find, std::size_t from) {
    std::size_t boundary = from;
    for (std::size_t cand = text.find(find, from); cand != npos; cand = text.find(find, cand + 1)) {
        while (boundary < cand)
            boundary += utf8::charBytes(text, boundary);
        if (boundary == cand) return cand;
    }
    return npos;
}

// Maps each validly encoded character; every mapping keeps the UTF-8 length, so byte offsets
// found in a mapped text hold in the original too. Invalid bytes are kept as they are.
template <class Map>
std::string mapChars(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            out += static_cast<char>(map(char32_t{byte}));
            ++pos;
            continue;
        }
        const bool valid = utf8::charBytes(text, pos) > 1;
        const char32_t cp = utf8::next(text, pos);
        const char32_t mapped = valid ? map(cp) : cp;
        if (mapped == cp) {
            out.append(text.substr(start, pos - start));
        } else {
            utf8::append(out, mapped);
        }
    }
    return out;
}

// Holds the text a search runs on: the text itself, or its lower-case fold for Text compares.
class SearchText {
public:
    SearchText(std::string_view text, Compare compare) {
        if (compare == Compare::Text) {
            folded_ = lcase(text);
            view_ = folded_;
        } else {
            view_ = text;
        }
    }
    std::string_view view() const { return view_; }

private:
    std::string folded_;
    std::string_view view_;
};

void requireNonNegative(int n) {
    if (n < 0) raise(ErrInvalidCall);
}

}  // namespace

int len(std::string_view text) { return toInt(utf8::length(text)); }

std::string left(std::string_view text, int length) {
    requireNonNegative(length);
    return std::string(text.substr(0, utf8::offsetOf(text, toSize(length))));
}

std::string right(std::string_view text, int length) {
    requireNonNegative(length);
    const int total = len(text);
    if (length >= total) return std::string(text);
    return std::string(text.substr(utf8::offsetOf(text, toSize(total - length))));
}

std::string mid(std::string_view text, int start) {
    if (start < 1) raise(ErrInvalidCall);
    return std::string(text.substr(utf8::offsetOf(text, toSize(start - 1))));
}

std::string mid(std::string_view text, int start, int length) {
    if (start < 1) raise(ErrInvalidCall);
    requireNonNegative(length);
    const std::string_view rest = text.substr(utf8::offsetOf(text, toSize(start - 1)));
    return std::string(rest.substr(0, utf8::offsetOf(rest, toSize(length))));
}

int instr(std::string_view text, std::string_view find, Compare compare) {
    return instr(1, text, find, compare);
}

int instr(int start, std::string_view text, std::string_view find, Compare compare) {
    if (start < 1) raise(ErrInvalidCall);
    const SearchText t(text, compare);
    const SearchText f(find, compare);
    const int total = len(t.view());
    if (total == 0 || start - 1 > total) return 0;
    if (find.empty()) return start;
    const std::size_t from = utf8::offsetOf(t.view(), toSize(start - 1));
    const std::size_t at = findAtBoundary(t.view(), f.view(), from);
    if (at == npos) return 0;
    return start + len(t.view().substr(from, at - from));
}

int instrRev(std::string_view text, std::string_view find, int start, Compare compare) {
    if (start == 0 || start < -1) raise(ErrInvalidCall);
    const SearchText t(text, compare);
    const SearchText f(find, compare);
    const int total = len(t.view());
    if (start == -1) start = total;
    if (total == 0 || start > total) return 0;
    if (find.empty()) return start;
    // Only matches that end within the first `start` characters count.
    const std::string_view head = t.view().substr(0, utf8::offsetOf(t.view(), toSize(start)));
    std::size_t last = npos;
    for (std::size_t at = findAtBoundary(head, f.view(), 0); at != npos;
         at = findAtBoundary(head, f.view(), at + utf8::charBytes(head, at))) {
        last = at;
    }
    return last == npos ? 0 : len(head.substr(0, last)) + 1;
}

std::string replace(std::string_view text, std::string_view find, std::string_view replacement,
                    Compare compare) {
    if (find.empty()) return std::string(text);
    const SearchText t(text, compare);
    const SearchText f(find, compare);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t at = findAtBoundary(t.view(), f.view(), 0); at != npos;
         at = findAtBoundary(t.view(), f.view(), pos)) {
        out.append(text.substr(pos, at - pos));
        out.append(replacement);
        pos = at + f.view().size();
    }
    out.append(text.substr(pos));
    return out;
}

std::vector<std::string> split(std::string_view text, std::string_view separator, int limit) {
    if (limit < -1) raise(ErrInvalidCall);
    std::vector<std::string> parts;
    if (text.empty() || limit == 0) return parts;
    std::size_t pos = 0;
    if (!separator.empty()) {
        for (std::size_t at = findAtBoundary(text, separator, 0);
             at != npos && (limit < 0 || toInt(parts.size()) < limit - 1);
             at = findAtBoundary(text, separator, pos)) {
            parts.emplace_back(text.substr(pos, at - pos));
            pos = at + separator.size();
        }
    }
    parts.emplace_back(text.substr(pos));
    return parts;
}

std::string field(std::string_view text, std::string_view separator, int n) {
    if (n < 1) return {};
    if (separator.empty()) return n == 1 ? std::string(text) : std::string();
    std::size_t pos = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t at = findAtBoundary(text, separator, pos);
        if (at == npos) return {};
        pos = at + separator.size();
    }
    const std::size_t end = findAtBoundary(text, separator, pos);
    return std::string(text.substr(pos, end == npos ? npos : end - pos));
}

std::string ltrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == npos ? std::string() : std::string(text.substr(first));
}

std::string rtrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string_view trimBlanksAndTabs(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

char32_t lcaseChar(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    // Latin Extended-A pairs capitals with the next code point, on even or odd codes by block.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c % 2 == 0 ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

char32_t ucaseChar(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if ((c >= 0x101 && c <= 0x12F) || (c >= 0x133 && c <= 0x137) || (c >= 0x14B && c <= 0x177))
        return c % 2 == 1 ? c - 1 : c;
    if ((c >= 0x13A && c <= 0x148) || (c >= 0x17A && c <= 0x17E)) return c % 2 == 0 ? c - 1 : c;
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

std::string ucase(std::string_view text) { return mapChars(text, ucaseChar); }
std::string lcase(std::string_view text) { return mapChars(text, lcaseChar); }

bool sameText(std::string_view a, std::string_view b) {
    // The fold keeps byte lengths, so texts of different lengths never match.
    return a.size() == b.size() && (a == b || lcase(a) == lcase(b));
}

std::string space(int count) {
    requireNonNegative(count);
    return std::string(toSize(count), ' ');
}

std::string stringOf(int count, char32_t code) {
    requireNonNegative(count);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) raise(ErrInvalidCall);
    const std::string one = utf8::encode(code);
    std::string out;
    out.reserve(one.size() * toSize(count));
    for (int i = 0; i < count; ++i)
        out += one;
    return out;
}

std::string stringOf(int count, std::string_view character) {
    if (character.empty()) raise(ErrInvalidCall);
    std::size_t pos = 0;
    return stringOf(count, utf8::next(character, pos));
}

std::string fixed(std::string_view text, int width) {
    requireNonNegative(width);
    std::string out = left(text, width);
    const int shortBy = width - len(out);
    if (shortBy > 0) out.append(toSize(shortBy), ' ');
    return out;
}

std::string chrW(int code) {
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) raise(ErrInvalidCall);
    return utf8::encode(static_cast<char32_t>(code));
}

int ascW(std::string_view text) {
    if (text.empty()) raise(ErrInvalidCall);
    std::size_t pos = 0;
    return static_cast<int>(utf8::next(text, pos));
}

std::string chr(int code) {
    if (code >= 0x80 && code < 0xA0)
        return utf8::encode(utf8::fromWindows1252(static_cast<unsigned char>(code)));
    return chrW(code);
}

int asc(std::string_view text) {
    const int code = ascW(text);
    const int ansi = utf8::toWindows1252(static_cast<char32_t>(code));
    return ansi >= 0 ? ansi : code;
}

}  // namespace rt
