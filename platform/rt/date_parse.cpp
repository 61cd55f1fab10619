// Reading dates and times from text as the original's CDate does with English (United States)
// settings: month/day/year, two-digit years in 1930-2029, 12- or 24-hour times.
#include "platform/rt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"

#include <optional>
#include <string>
#include <vector>

namespace rt {

namespace {

struct Part {
    enum Kind { Num, Word, Sep } kind;
    int value = 0;
    int digits = 0;
    std::string word;  // upper case
    char sep = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

[[noreturn]] void notADate() { raise(ErrTypeMismatch); }

std::vector<Part> split(std::string_view text) {
    std::vector<Part> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isDigit(c)) {
            Part p{Part::Num, 0, 0, {}, 0};
            for (; i < text.size() && isDigit(text[i]); ++i) {
                if (++p.digits > 4) notADate();
                p.value = p.value * 10 + (text[i] - '0');
            }
            out.push_back(p);
        } else if (isLetter(c)) {
            const std::size_t start = i;
            while (i < text.size() && isLetter(text[i]))
                ++i;
            out.push_back({Part::Word, 0, 0, ucase(text.substr(start, i - start)), 0});
        } else if (c == ' ' || c == '\t') {
            ++i;  // blanks only end a number or word
        } else if (c == '/' || c == '-' || c == '.' || c == ',' || c == ':') {
            out.push_back({Part::Sep, 0, 0, {}, c});
            ++i;
        } else {
            notADate();
        }
    }
    return out;
}

// A full name or an abbreviation of at least three letters.
int findName(const std::string& word, bool months) {
    const int count = months ? 12 : 7;
    for (int i = 1; i <= count; ++i) {
        const std::string name = months ? monthName(i) : weekdayName(i);
        if (word.size() < 3 || word.size() > name.size()) continue;
        if (sameText(name.substr(0, word.size()), word)) return i;
    }
    return 0;
}

std::optional<bool> amPm(const Part* p) {
    if (!p || p->kind != Part::Word) return std::nullopt;
    if (p->word == "AM" || p->word == "A") return false;
    if (p->word == "PM" || p->word == "P") return true;
    return std::nullopt;
}

struct Time {
    int hour = 0, minute = 0, second = 0;
};

struct Fields {
    std::vector<Part> nums;
    int monthByName = 0;
    bool dotted = false;
    std::optional<Time> time;
};

Fields collect(const std::vector<Part>& parts) {
    Fields f;
    auto at = [&](std::size_t i) -> const Part* { return i < parts.size() ? &parts[i] : nullptr; };
    auto isSep = [&](std::size_t i, char c) { return at(i) && at(i)->kind == Part::Sep && at(i)->sep == c; };
    std::size_t i = 0;
    while (i < parts.size()) {
        const Part& p = parts[i];
        if (p.kind == Part::Num && (isSep(i + 1, ':') || amPm(at(i + 1)))) {
            if (f.time) notADate();
            Time t{p.value};
            ++i;
            if (isSep(i, ':')) {
                if (!at(i + 1) || at(i + 1)->kind != Part::Num) notADate();
                t.minute = at(i + 1)->value;
                i += 2;
                if (isSep(i, ':')) {
                    if (!at(i + 1) || at(i + 1)->kind != Part::Num) notADate();
                    t.second = at(i + 1)->value;
                    i += 2;
                }
            }
            if (t.minute > 59 || t.second > 59) notADate();
            if (const auto pm = amPm(at(i))) {
                if (t.hour > 12) notADate();
                t.hour = t.hour % 12 + (*pm ? 12 : 0);
                ++i;
            } else if (t.hour > 23) {
                notADate();
            }
            f.time = t;
        } else if (p.kind == Part::Num) {
            f.nums.push_back(p);
            ++i;
        } else if (p.kind == Part::Word) {
            if (const int m = findName(p.word, true)) {
                if (f.monthByName) notADate();
                f.monthByName = m;
            } else if (!findName(p.word, false)) {
                notADate();
            }
            ++i;
        } else {
            if (p.sep == ':') notADate();
            f.dotted = f.dotted || p.sep == '.';
            ++i;
        }
    }
    return f;
}

bool isYear(const Part& p) { return p.digits >= 3 || p.value > 31; }

int year(const Part& p) {
    if (p.digits <= 2) return p.value < 30 ? 2000 + p.value : 1900 + p.value;
    if (p.value < 100) notADate();
    return p.value;
}

struct Ymd {
    int y, m, d;
};

Ymd dateOf(const Fields& f) {
    const auto& n = f.nums;
    // A period reads as a date separator only in a full three-number date, so "1.5" stays a number.
    if (f.dotted && (n.size() != 3 || f.monthByName)) notADate();
    auto thisYear = [] { return Clock::today().year(); };
    if (f.monthByName) {
        if (n.size() == 1)
            return isYear(n[0]) ? Ymd{year(n[0]), f.monthByName, 1}
                                : Ymd{thisYear(), f.monthByName, n[0].value};
        if (n.size() == 2)
            return isYear(n[0]) ? Ymd{year(n[0]), f.monthByName, n[1].value}
                                : Ymd{year(n[1]), f.monthByName, n[0].value};
        notADate();
    }
    auto monthFirst = [](int y, int a, int b) {
        // Day first when only that order makes a date, as the original.
        return a > 12 && b <= 12 ? Ymd{y, b, a} : Ymd{y, a, b};
    };
    if (n.size() == 2) {
        if (n[0].digits >= 3) return {year(n[0]), n[1].value, 1};
        if (isYear(n[1])) return {year(n[1]), n[0].value, 1};
        return monthFirst(thisYear(), n[0].value, n[1].value);
    }
    if (n.size() == 3) {
        if (isYear(n[0])) return {year(n[0]), n[1].value, n[2].value};
        return monthFirst(year(n[2]), n[0].value, n[1].value);
    }
    notADate();
}

}  // namespace

DateTime parseDate(std::string_view text) {
    const Fields f = collect(split(text));
    const Time t = f.time.value_or(Time{});
    if (f.nums.empty() && !f.monthByName) {
        if (!f.time) notADate();
        return timeSerial(t.hour, t.minute, t.second);
    }
    const Ymd d = dateOf(f);
    if (d.m < 1 || d.m > 12 || d.d < 1 || d.d > daysInMonth(d.y, d.m)) notADate();
    return DateTime(d.y, d.m, d.d, t.hour, t.minute, t.second);
}

DateTime parseTime(std::string_view text) { return parseDate(text).timePart(); }

bool isDate(std::string_view text) {
    try {
        parseDate(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace rt
