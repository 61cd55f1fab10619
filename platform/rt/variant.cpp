#include "platform/rt/variant.h"

#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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
    text = trimBlanksAndTabs(text);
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
    if (const Number* n = std::get_if<Number>(&value_)) return n->value;
    const auto v = numericValue(std::get<std::string>(value_));
    if (!v) raise(ErrTypeMismatch);
    return *v;
}

std::string Variant::toText() const {
    if (isEmpty()) return {};
    if (const Number* n = std::get_if<Number>(&value_)) {
        return n->kind == Kind::Single ? cstr(static_cast<float>(n->value)) : cstr(n->value);
    }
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

Variant::Kind Variant::kind() const {
    if (const Number* n = std::get_if<Number>(&value_)) return n->kind;
    return Kind::Integer;
}

Variant Variant::ofKind(double value, Kind kind) {
    switch (kind) {
        case Kind::Integer:
            if (value >= INT16_MIN && value <= INT16_MAX) return Variant(Number{value, kind});
            [[fallthrough]];
        case Kind::Long:
            if (value >= INT32_MIN && value <= INT32_MAX) return Variant(Number{value, Kind::Long});
            break;
        case Kind::Single:
            if (std::fabs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
            break;
        case Kind::Double: break;
    }
    return Variant(Number{value, Kind::Double});
}

namespace {

// The kind an operand brings to arithmetic: Empty is an Integer 0, text is read as a Double.
Variant::Kind operandKind(const Variant& v) { return v.isText() ? Variant::Kind::Double : v.kind(); }

// Addition, subtraction and multiplication give the wider kind, except that a Long and a Single
// give a Double, since neither holds the other.
Variant::Kind sumKind(Variant::Kind a, Variant::Kind b) {
    using K = Variant::Kind;
    if ((a == K::Long && b == K::Single) || (a == K::Single && b == K::Long)) return K::Double;
    return std::max(a, b);
}

// Division gives a Single when both are Integers or Singles, else a Double.
Variant::Kind quotientKind(Variant::Kind a, Variant::Kind b) {
    using K = Variant::Kind;
    const auto narrow = [](K k) { return k == K::Integer || k == K::Single; };
    return narrow(a) && narrow(b) ? K::Single : K::Double;
}

}  // namespace

Variant Variant::arithmetic(const Variant& a, const Variant& b, char op) {
    const double x = a.toNumber();
    const double y = b.toNumber();
    const Kind ka = operandKind(a), kb = operandKind(b);
    switch (op) {
        case '+': return ofKind(x + y, sumKind(ka, kb));
        case '-': return ofKind(x - y, sumKind(ka, kb));
        case '*': return ofKind(x * y, sumKind(ka, kb));
        default:
            // The original reports 0/0 as an overflow and any other division by zero as such.
            if (y == 0) raise(x == 0 ? ErrOverflow : ErrDivisionByZero);
            return ofKind(x / y, quotientKind(ka, kb));
    }
}

Variant operator+(const Variant& a, const Variant& b) {
    if (a.isEmpty() && b.isEmpty()) return Variant(std::int16_t{0});
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    if (a.isText() && b.isText()) return std::get<std::string>(a.value_) + std::get<std::string>(b.value_);
    return Variant::arithmetic(a, b, '+');
}

Variant operator-(const Variant& a, const Variant& b) { return Variant::arithmetic(a, b, '-'); }

Variant operator*(const Variant& a, const Variant& b) { return Variant::arithmetic(a, b, '*'); }

Variant operator/(const Variant& a, const Variant& b) { return Variant::arithmetic(a, b, '/'); }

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
