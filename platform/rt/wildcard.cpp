#include "platform/rt/wildcard.h"

#include "platform/rt/text.h"
#include "platform/rt/utf8.h"

namespace rt {

namespace {

// A byte that does not start a valid sequence stands for itself in a range no letter uses, so
// invalid names still compare byte for byte.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 >= 0x80 && utf8::charBytes(s, i) == 1) {
        ++i;
        return 0x110000 + b0;
    }
    return utf8::next(s, i);
}

std::u32string foldedCodePoints(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();)
        out.push_back(lcaseChar(nextCodePoint(s, i)));
    return out;
}

// Iterative * and ? match with one backtrack point, linear in practice.
bool matchOne(const std::u32string& name, const std::u32string& pat) {
    std::size_t n = 0, p = 0, starP = std::u32string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == U'?' || pat[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pat.size() && pat[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == U'*')
        ++p;
    return p == pat.size();
}

bool matchPattern(const std::u32string& name, std::u32string pat) {
    if (matchOne(name, pat)) return true;
    // "X.*" also matches X without any extension, so "*.*" lists every name.
    if (pat.size() >= 2 && pat.ends_with(U".*")) {
        return matchOne(name, pat.substr(0, pat.size() - 2));
    }
    // "X." asks for X without an extension.
    if (pat.size() >= 2 && pat.back() == U'.' && name.find(U'.') == std::u32string::npos) {
        return matchOne(name, pat.substr(0, pat.size() - 1));
    }
    return false;
}

}  // namespace

bool wildcardMatch(std::string_view name, std::string_view pattern) {
    const std::u32string folded = foldedCodePoints(name);
    while (true) {
        const std::size_t semi = pattern.find(';');
        const std::string_view one = trimBlanksAndTabs(pattern.substr(0, semi));
        if (!one.empty() && matchPattern(folded, foldedCodePoints(one))) return true;
        if (semi == std::string_view::npos) return false;
        pattern.remove_prefix(semi + 1);
    }
}

bool hasWildcards(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

std::string foldFileName(std::string_view name) { return lcase(name); }

bool sameFileName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return foldFileName(a) == foldFileName(b);
}

bool fileNameLess(std::string_view a, std::string_view b) {
    const std::string fa = foldFileName(a), fb = foldFileName(b);
    if (fa != fb) return fa < fb;
    return a < b;
}

}  // namespace rt
