#include "platform/rt/format.h"

#include "platform/rt/utf8.h"

#include <algorithm>
#include <vector>

namespace rt {

namespace {

enum class Kind { Zero, Hash, Point, Percent, Comma, Literal };

struct Token {
    Kind kind;
    std::string text;  // for literals
};

bool isDigitPlace(const Token& t) { return t.kind == Kind::Zero || t.kind == Kind::Hash; }

// Sections split at ";" outside quotes and escapes.
std::vector<std::string_view> splitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && !quoted) {
            ++i;
        } else if (c == ';' && !quoted) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(std::min(start, pattern.size())));
    return sections;
}

std::vector<Token> tokenize(std::string_view section) {
    std::vector<Token> tokens;
    bool point = false;
    for (std::size_t i = 0; i < section.size();) {
        const char c = section[i];
        if (c == '"') {
            const std::size_t end = section.find('"', i + 1);
            const std::size_t stop = end == std::string_view::npos ? section.size() : end;
            tokens.push_back({Kind::Literal, std::string(section.substr(i + 1, stop - i - 1))});
            i = stop + 1;
            continue;
        }
        if (c == '\\' && i + 1 < section.size()) {
            const std::size_t n = utf8::charBytes(section, i + 1);
            tokens.push_back({Kind::Literal, std::string(section.substr(i + 1, n))});
            i += 1 + n;
            continue;
        }
        if (c == '0') {
            tokens.push_back({Kind::Zero, {}});
        } else if (c == '#') {
            tokens.push_back({Kind::Hash, {}});
        } else if (c == '.' && !point) {
            tokens.push_back({Kind::Point, {}});
            point = true;
        } else if (c == '%') {
            tokens.push_back({Kind::Percent, {}});
        } else if (c == ',') {
            tokens.push_back({Kind::Comma, {}});
        } else {
            const std::size_t n = utf8::charBytes(section, i);
            tokens.push_back({Kind::Literal, std::string(section.substr(i, n))});
            i += n;
            continue;
        }
        ++i;
    }
    return tokens;
}

// What a section asks of the number.
struct Layout {
    std::vector<bool> intZero;   // one per whole-part place: "0" (true) or "#"
    std::vector<bool> fracZero;  // one per decimal place
    bool percent = false;
    bool group = false;
    int scaleCommas = 0;
};

// Marks each comma as grouping, scaling (a run right after the last whole-part digit place) or
// literal (before any digit place), and turns literal ones into literal tokens.
Layout layoutOf(std::vector<Token>& tokens) {
    Layout layout;
    const auto pointIt =
        std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Kind::Point; });
    const auto firstDigit = std::find_if(tokens.begin(), pointIt, isDigitPlace);
    auto lastDigit = pointIt;
    for (auto it = tokens.begin(); it != pointIt; ++it) {
        if (isDigitPlace(*it)) lastDigit = it;
    }
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        if (isDigitPlace(*it)) {
            if (it < pointIt) {
                layout.intZero.push_back(it->kind == Kind::Zero);
            } else {
                layout.fracZero.push_back(it->kind == Kind::Zero);
            }
        } else if (it->kind == Kind::Percent) {
            layout.percent = true;
        } else if (it->kind == Kind::Comma) {
            if (it > firstDigit && it < lastDigit) {
                layout.group = true;
            } else if (it > lastDigit && it < pointIt && lastDigit != pointIt &&
                       std::all_of(lastDigit + 1, it, [](const Token& t) { return t.kind == Kind::Comma; })) {
                ++layout.scaleCommas;
            } else {
                *it = {Kind::Literal, ","};
            }
        }
    }
    return layout;
}

// Rounds half away from zero to `decimals` places after the point.
void roundAt(DecimalDigits& d, int decimals) {
    const int keep = d.pointPos + decimals;
    if (d.digits.empty() || keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
            d.digits[static_cast<std::size_t>(i)] = '0';
        if (i < 0) {
            d.digits.insert(0, "1");
            ++d.pointPos;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string formatSection(double value, int significant, std::string_view section, bool minus) {
    std::vector<Token> tokens = tokenize(section);
    const Layout layout = layoutOf(tokens);
    const int decimals = static_cast<int>(layout.fracZero.size());

    DecimalDigits d = decimalDigits(value, significant);
    if (!d.digits.empty()) d.pointPos += (layout.percent ? 2 : 0) - 3 * layout.scaleCommas;
    roundAt(d, decimals);

    // Whole-part digits, without leading zeros; zero has none.
    std::string whole;
    if (d.pointPos > 0) {
        const auto p = static_cast<std::size_t>(d.pointPos);
        whole = d.digits.substr(0, p);
        whole.append(p - whole.size(), '0');
    }
    const auto fracDigit = [&](int i) {
        const int at = d.pointPos + i;
        return at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(at)]
                                                                 : '0';
    };
    // Decimal places shown: through the last "0" place or the last nonzero digit.
    int shown = 0;
    for (int i = 0; i < decimals; ++i) {
        if (layout.fracZero[static_cast<std::size_t>(i)] || fracDigit(i) != '0') shown = i + 1;
    }

    const int places = static_cast<int>(layout.intZero.size());
    const int count = static_cast<int>(whole.size());
    // The digit (or padding zero) a whole-part place prints, counted from the left.
    const auto placeText = [&](int index, bool zero) -> std::string {
        const int fromRight = places - index;
        std::string text =
            index == 0 && count > places ? whole.substr(0, static_cast<std::size_t>(count - places)) : "";
        if (fromRight <= count) {
            text += whole[static_cast<std::size_t>(count - fromRight)];
        } else if (zero) {
            text += '0';
        }
        return text;
    };

    std::string out = minus ? "-" : "";
    int intIndex = 0;
    int fracIndex = 0;
    bool afterPoint = false;
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Kind::Zero:
            case Kind::Hash:
                if (afterPoint) {
                    if (fracIndex < shown) out += fracDigit(fracIndex);
                    ++fracIndex;
                } else if (layout.group) {
                    // Grouped, the whole part prints as one run at its first place.
                    if (intIndex == 0) {
                        std::string all;
                        for (int i = 0; i < places; ++i)
                            all += placeText(i, layout.intZero[static_cast<std::size_t>(i)]);
                        out += groupThousands(all);
                    }
                    ++intIndex;
                } else {
                    out += placeText(intIndex++, t.kind == Kind::Zero);
                }
                break;
            case Kind::Point:
                if (places == 0) out += whole;
                out += '.';
                afterPoint = true;
                break;
            case Kind::Percent: out += '%'; break;
            case Kind::Comma: break;
            case Kind::Literal: out += t.text; break;
        }
    }
    return out;
}

std::string formatNumber(double value, Precision precision, std::string_view pattern) {
    if (pattern.empty()) return numberText(value, precision, false, false);
    const std::vector<std::string_view> sections = splitSections(pattern);
    std::string_view section = sections[0];
    bool minus = value < 0;
    if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (minus && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        minus = false;
    }
    if (section.empty()) return numberText(value, precision, false, false);
    return formatSection(value, static_cast<int>(precision), section, minus);
}

}  // namespace

std::string format(double value, std::string_view pattern) {
    return formatNumber(value, Precision::Double, pattern);
}

std::string format(float value, std::string_view pattern) {
    return formatNumber(value, Precision::Single, pattern);
}

}  // namespace rt
