// Format's date and time patterns, with the original's English (United States) settings.
#include "platform/rt/dates.h"
#include "platform/rt/text.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace rt {

namespace {

enum class Tok {
    Literal,
    Day,         // d, dd, ddd, dddd; ddddd short date, dddddd long date
    WeekdayNum,  // w
    WeekOfYear,  // ww
    Month,       // m, mm, mmm, mmmm (m and mm may turn into minutes)
    Quarter,     // q
    DayOfYear,   // y
    Year2,       // yy
    Year4,       // yyyy
    Hour,        // h, hh
    Minute,      // n, nn
    Second,      // s, ss
    AmPm,        // AM/PM, am/pm, A/P, a/p, AMPM
    General,     // c
    LongTime,    // ttttt
};

struct Token {
    Tok kind;
    int width = 1;
    std::string text;  // the literal, or the AM and PM texts for AmPm
    std::string pm;
};

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return sameText(s.substr(0, prefix.size()), prefix);
}

void addLiteral(std::vector<Token>& out, std::string_view text) {
    if (!out.empty() && out.back().kind == Tok::Literal) {
        out.back().text += text;
    } else {
        out.push_back({Tok::Literal, 1, std::string(text), {}});
    }
}

std::vector<Token> tokenize(std::string_view p) {
    std::vector<Token> out;
    const std::string folded = lcase(p);  // same byte length: indices carry over
    std::size_t i = 0;
    while (i < p.size()) {
        const char c = p[i];
        if (c == '"') {
            const std::size_t end = p.find('"', i + 1);
            const std::size_t stop = end == std::string_view::npos ? p.size() : end;
            addLiteral(out, p.substr(i + 1, stop - i - 1));
            i = stop == p.size() ? stop : stop + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < p.size()) addLiteral(out, p.substr(i + 1, 1));
            i += 2;
            continue;
        }
        const std::string_view rest = p.substr(i);
        if (startsWithNoCase(rest, "AM/PM")) {
            out.push_back({Tok::AmPm, 1, std::string(rest.substr(0, 2)), std::string(rest.substr(3, 2))});
            i += 5;
            continue;
        }
        if (startsWithNoCase(rest, "A/P")) {
            out.push_back({Tok::AmPm, 1, std::string(rest.substr(0, 1)), std::string(rest.substr(2, 1))});
            i += 3;
            continue;
        }
        if (startsWithNoCase(rest, "AMPM")) {
            out.push_back({Tok::AmPm, 1, "AM", "PM"});
            i += 4;
            continue;
        }
        const char l = folded[i];
        std::size_t run = 1;
        while (i + run < p.size() && folded[i + run] == l)
            ++run;
        auto take = [&](Tok kind, std::size_t most) {
            const std::size_t w = std::min(run, most);
            out.push_back({kind, static_cast<int>(w), {}, {}});
            i += w;
        };
        switch (l) {
            case 'd': take(Tok::Day, 6); break;
            case 'w': take(run >= 2 ? Tok::WeekOfYear : Tok::WeekdayNum, 2); break;
            case 'm': take(Tok::Month, 4); break;
            case 'q': take(Tok::Quarter, 1); break;
            case 'y':
                if (run >= 4) {
                    take(Tok::Year4, 4);
                } else if (run >= 2) {
                    take(Tok::Year2, 2);
                } else {
                    take(Tok::DayOfYear, 1);
                }
                break;
            case 'h': take(Tok::Hour, 2); break;
            case 'n': take(Tok::Minute, 2); break;
            case 's': take(Tok::Second, 2); break;
            case 'c': take(Tok::General, 1); break;
            case 't':
                if (run >= 5) {
                    take(Tok::LongTime, 5);
                } else {
                    addLiteral(out, p.substr(i, 1));
                    ++i;
                }
                break;
            default: addLiteral(out, p.substr(i, 1)); ++i;
        }
    }
    return out;
}

// "m" and "mm" are minutes right after an hour or right before seconds, literals between.
void resolveMinutes(std::vector<Token>& toks) {
    auto neighbour = [&](std::size_t i, int step) -> const Token* {
        for (auto j = static_cast<std::ptrdiff_t>(i) + step; j >= 0 && j < std::ssize(toks); j += step) {
            if (toks[j].kind != Tok::Literal) return &toks[j];
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < toks.size(); ++i) {
        if (toks[i].kind != Tok::Month || toks[i].width > 2) continue;
        const Token* before = neighbour(i, -1);
        const Token* after = neighbour(i, 1);
        if ((before && before->kind == Tok::Hour) || (after && after->kind == Tok::Second)) {
            toks[i].kind = Tok::Minute;
        }
    }
}

std::string number(int value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

int dayOfYear(DateTime v) { return static_cast<int>(v.datePart() - dateSerial(v.year(), 1, 1)) + 1; }

std::string render(DateTime v, const std::vector<Token>& toks) {
    const bool twelveHour =
        std::any_of(toks.begin(), toks.end(), [](const Token& t) { return t.kind == Tok::AmPm; });
    std::string out;
    for (const Token& t : toks) {
        switch (t.kind) {
            case Tok::Literal: out += t.text; break;
            case Tok::Day:
                if (t.width <= 2) {
                    out += number(v.day(), t.width);
                } else if (t.width <= 4) {
                    out += weekdayName(v.weekday(), t.width == 3);
                } else if (t.width == 5) {
                    out += shortDate(v);
                } else {
                    out += formatDate(v, "dddd, mmmm d, yyyy");
                }
                break;
            case Tok::WeekdayNum: out += number(v.weekday(), 1); break;
            case Tok::WeekOfYear: {
                const int jan1 = dateSerial(v.year(), 1, 1).weekday();
                out += number((dayOfYear(v) - 1 + jan1 - 1) / 7 + 1, 1);
                break;
            }
            case Tok::Month:
                out += t.width <= 2 ? number(v.month(), t.width) : monthName(v.month(), t.width == 3);
                break;
            case Tok::Quarter: out += number((v.month() - 1) / 3 + 1, 1); break;
            case Tok::DayOfYear: out += number(dayOfYear(v), 1); break;
            case Tok::Year2: out += number(v.year() % 100, 2); break;
            case Tok::Year4: out += number(v.year(), 1); break;
            case Tok::Hour: {
                int h = v.hour();
                if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
                out += number(h, t.width);
                break;
            }
            case Tok::Minute: out += number(v.minute(), t.width); break;
            case Tok::Second: out += number(v.second(), t.width); break;
            case Tok::AmPm: out += v.hour() < 12 ? t.text : t.pm; break;
            case Tok::General: out += generalDate(v); break;
            case Tok::LongTime: out += longTime(v); break;
        }
    }
    return out;
}

}  // namespace

std::string formatDate(DateTime value, std::string_view pattern) {
    if (pattern.empty()) return generalDate(value);
    std::vector<Token> toks = tokenize(pattern);
    resolveMinutes(toks);
    return render(value, toks);
}

std::string shortDate(DateTime value) {
    return std::to_string(value.month()) + "/" + std::to_string(value.day()) + "/" +
           std::to_string(value.year());
}

std::string longTime(DateTime value) {
    const int h = value.hour();
    return std::to_string(h % 12 == 0 ? 12 : h % 12) + ":" + number(value.minute(), 2) + ":" +
           number(value.second(), 2) + (h < 12 ? " AM" : " PM");
}

std::string generalDate(DateTime value) {
    const bool noDate = value.datePart().serial() == 0;
    const bool noTime = value.secondsOfDay() == 0;
    if (noDate) return longTime(value);
    if (noTime) return shortDate(value);
    return shortDate(value) + " " + longTime(value);
}

std::ostream& operator<<(std::ostream& os, DateTime value) { return os << generalDate(value); }

}  // namespace rt
