#include "platform/rt/variant.h"

#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

#include <optional>
#include <ostream>

namespace rt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool oneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// The original's numeric reading of a text: a plain number (read by rt::toNumber) with a sign and
// a "$" before or after it, or in parentheses for a negative. Nothing when the text is no number;
// a number beyond a Double raises 6.
std::optional<double> numericValue(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    std::string_view core = text;
    bool negative = false;
    if (!text.empty() && text.front() != '&') {
        if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
            negative = true;
            text = text.substr(1, text.size() - 2);
        }
        bool signSeen = false;
        bool currencySeen = false;
        std::size_t i = 0;
        auto signsAndCurrency = [&] {
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (c == '$' && !currencySeen) {
                    currencySeen = true;
                } else if ((c == '+' || c == '-') && !signSeen) {
                    signSeen = true;
                    negative = negative != (c == '-');
                } else if (!isBlank(c)) {
                    return;
                }
            }
        };
        signsAndCurrency();
        const std::size_t first = i;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            const bool exponentSign = oneOf(c, "+-") && i > first && oneOf(text[i - 1], "eEdD");
            if (!isDigit(c) && !oneOf(c, ",.eEdD") && !exponentSign) break;
        }
        core = text.substr(first, i - first);
        signsAndCurrency();
        if (i != text.size() || core.empty() || !(isDigit(core.front()) || core.front() == '.')) {
            return std::nullopt;
        }
    }
    try {
        const double value = toNumber(core);
        return negative ? -value : value;
    } catch (const Error& e) {
        if (e.number() == ErrTypeMismatch) return std::nullopt;
        throw;
    }
}

template <class T>
std::weak_ordering order(const T& a, const T& b) {
    if (a < b) return std::weak_ordering::less;
    if (b < a) return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}

}  // namespace

double Variant::toNumber() const {
    if (isEmpty()) return 0;
    if (isNumber()) return std::get<double>(value_);
    const auto v = numericValue(std::get<std::string>(value_));
    if (!v) raise(ErrTypeMismatch);
    return *v;
}

std::string Variant::toText() const {
    if (isEmpty()) return {};
    if (isNumber()) return cstr(std::get<double>(value_));
    return std::get<std::string>(value_);
}

std::weak_ordering Variant::compare(const Variant& other) const {
    if (isEmpty() && other.isEmpty()) return std::weak_ordering::equivalent;
    if (isText() || other.isText()) {
        if (isNumber()) return std::weak_ordering::less;
        if (other.isNumber()) return std::weak_ordering::greater;
        return order(toText(), other.toText());
    }
    return order(toNumber(), other.toNumber());
}

std::weak_ordering Variant::compareNumber(double other) const { return order(toNumber(), other); }

std::weak_ordering Variant::compareText(std::string_view other) const {
    return order(std::string_view(toText()), other);
}

Variant operator+(const Variant& a, const Variant& b) {
    if (a.isEmpty() && b.isEmpty()) return 0;
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    if (a.isText() && b.isText()) return std::get<std::string>(a.value_) + std::get<std::string>(b.value_);
    return a.toNumber() + b.toNumber();
}

Variant operator-(const Variant& a, const Variant& b) { return a.toNumber() - b.toNumber(); }

Variant operator*(const Variant& a, const Variant& b) { return a.toNumber() * b.toNumber(); }

Variant operator/(const Variant& a, const Variant& b) {
    const double divisor = b.toNumber();
    const double dividend = a.toNumber();
    // The original reports 0/0 as an overflow and any other division by zero as such.
    if (divisor == 0) raise(dividend == 0 ? ErrOverflow : ErrDivisionByZero);
    return dividend / divisor;
}

bool isNumeric(std::string_view text) {
    try {
        return numericValue(text).has_value();
    } catch (const Error&) {
        return false;  // too big for a Double
    }
}

bool Variant::isNumeric() const { return !isText() || rt::isNumeric(std::get<std::string>(value_)); }

std::ostream& operator<<(std::ostream& os, const Variant& value) {
    if (value.isEmpty()) return os << "Empty";
    if (value.isNumber()) return os << value.toText();
    return os << '"' << value.toText() << '"';
}

}  // namespace rt
