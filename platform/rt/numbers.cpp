#include "platform/rt/numbers.h"

#include "platform/rt/text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number in a cleaned buffer ("-12.5e3": sign, digits, point, exponent). C++ parsing is used
// because strtod would follow the user's locale for the decimal point.
double parseClean(const std::string& buf) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way; only a number too large overflows, a tiny one is 0.
        const std::size_t e = buf.find('e');
        const std::string_view mantissa = std::string_view(buf).substr(0, e);
        long exponent = 0;
        if (e != std::string::npos) {
            for (std::size_t i = e + 1; i < buf.size(); ++i) {
                if (isDigit(buf[i])) exponent = std::min(exponent * 10 + (buf[i] - '0'), 100000L);
            }
            if (buf.find('-', e) != std::string::npos) exponent = -exponent;
        }
        const std::size_t point = mantissa.find('.');
        const std::size_t firstNonZero = mantissa.find_first_of("123456789");
        const std::size_t pointAt = point == std::string_view::npos ? mantissa.size() : point;
        long magnitude = static_cast<long>(pointAt) - static_cast<long>(firstNonZero) + exponent;
        if (firstNonZero > pointAt) ++magnitude;
        if (magnitude > 0) raise(ErrOverflow);
        return 0;
    }
    return value;
}

// A value read from "&H"/"&O" digits: 16-bit when it fits, else 32-bit, as the original's literals.
double fromRadixBits(std::uint64_t bits) {
    if (bits <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
    if (bits <= 0xFFFFFFFF) return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    raise(ErrOverflow);
}

int radixOf(char marker) {
    if (marker == 'H' || marker == 'h') return 16;
    if (marker == 'O' || marker == 'o') return 8;
    return 0;
}

int digitValue(char c, int radix) {
    int d = -1;
    if (isDigit(c)) d = c - '0';
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    return d < radix ? d : -1;
}

// Reads radix digits from s[i] on, skipping what `skip` skips; counts the digits read.
template <class Skip>
std::uint64_t readRadix(std::string_view s, std::size_t& i, int radix, int& count, Skip skip) {
    std::uint64_t bits = 0;
    count = 0;
    for (skip(); i < s.size() && digitValue(s[i], radix) >= 0; ++i, skip()) {
        bits = bits * static_cast<unsigned>(radix) + static_cast<unsigned>(digitValue(s[i], radix));
        if (bits > 0xFFFFFFFF) raise(ErrOverflow);
        ++count;
    }
    return bits;
}

double roundHalfEven(double value) {
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff > 0.5) return down + 1;
    if (diff < 0.5) return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

template <class Int>
Int roundInto(double value) {
    const double r = roundHalfEven(value);
    if (std::isnan(r) || r < std::numeric_limits<Int>::min() || r > std::numeric_limits<Int>::max())
        raise(ErrOverflow);
    return static_cast<Int>(r);
}

}  // namespace

double val(std::string_view s) {
    std::size_t i = 0;
    const auto skip = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n'))
            ++i;
    };
    skip();
    if (i + 1 < s.size() && s[i] == '&') {
        const int radix = radixOf(s[i + 1]);
        if (radix == 0) return 0;
        i += 2;
        int count = 0;
        const std::uint64_t bits = readRadix(s, i, radix, count, skip);
        return count == 0 ? 0 : fromRadixBits(bits);
    }
    std::string buf;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') buf += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (skip(); i < s.size(); ++i, skip()) {
        if (isDigit(s[i])) {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        buf += s[i];
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        ++i;
        skip();
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            exponent += s[i++];
            skip();
        }
        bool expDigits = false;
        for (; i < s.size() && isDigit(s[i]); ++i, skip()) {
            exponent += s[i];
            expDigits = true;
        }
        if (expDigits) buf += exponent;
    }
    const double value = parseClean(buf);
    return value == 0 ? 0.0 : value;
}

std::int16_t cint(double value) { return roundInto<std::int16_t>(value); }
std::int32_t clng(double value) { return roundInto<std::int32_t>(value); }

float csng(double value) {
    const auto single = static_cast<float>(value);
    if (std::isinf(single) && !std::isinf(value)) raise(ErrOverflow);
    return single;
}

double intPart(double value) { return std::floor(value); }
double fix(double value) { return std::trunc(value); }

double toNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) raise(ErrTypeMismatch);
    const std::string_view s = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::size_t i = 0;
    if (s.size() > 2 && s[0] == '&') {
        const int radix = radixOf(s[1]);
        if (radix == 0) raise(ErrTypeMismatch);
        i = 2;
        int count = 0;
        const std::uint64_t bits = readRadix(s, i, radix, count, [] {});
        if (count == 0 || i != s.size()) raise(ErrTypeMismatch);
        return fromRadixBits(bits);
    }
    std::string buf;
    if (s[i] == '+' || s[i] == '-') {
        if (s[i] == '-') buf += '-';
        ++i;
    }
    bool digits = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digits = true;
            buf += s[i];
        } else if (s[i] == ',' && digits && i + 1 < s.size() && isDigit(s[i + 1])) {
            continue;  // a group separator between digits of the whole part
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        buf += s[i++];
        for (; i < s.size() && isDigit(s[i]); ++i) {
            buf += s[i];
            digits = true;
        }
    }
    if (!digits) raise(ErrTypeMismatch);
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        buf += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
        const std::size_t expStart = i;
        for (; i < s.size() && isDigit(s[i]); ++i)
            buf += s[i];
        if (i == expStart) raise(ErrTypeMismatch);
    }
    if (i != s.size()) raise(ErrTypeMismatch);
    const double value = parseClean(buf);
    return value == 0 ? 0.0 : value;
}

std::int16_t cintText(std::string_view text) { return cint(toNumber(text)); }
std::int32_t clngText(std::string_view text) { return clng(toNumber(text)); }

DecimalDigits decimalDigits(double value, int significant) {
    DecimalDigits d;
    d.negative = value < 0;
    if (value == 0 || !std::isfinite(value)) return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   significant - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (isDigit(c)) d.digits += c;
    }
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    d.pointPos = exponent + 1;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

std::string numberText(double value, Precision precision, bool leadingBlank, bool leadingZero) {
    std::string out =
        value < 0 || (std::isnan(value) && std::signbit(value)) ? "-" : (leadingBlank ? " " : "");
    if (std::isnan(value)) return out + "1.#IND";
    if (std::isinf(value)) return out + "1.#INF";
    const int significant = static_cast<int>(precision);
    const DecimalDigits d = decimalDigits(value, significant);
    const std::string& digits = d.digits;
    const int count = static_cast<int>(digits.size());
    if (digits.empty()) return out + "0";
    const int exponent = d.pointPos - 1;
    if (exponent >= significant || exponent < -4) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits, 1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        return out + std::to_string(magnitude);
    }
    if (d.pointPos <= 0) {
        if (leadingZero) out += '0';
        return out.append(".").append(static_cast<std::size_t>(-d.pointPos), '0').append(digits);
    }
    if (d.pointPos >= count)
        return out.append(digits).append(static_cast<std::size_t>(d.pointPos - count), '0');
    return out.append(digits, 0, static_cast<std::size_t>(d.pointPos))
        .append(".")
        .append(digits, static_cast<std::size_t>(d.pointPos));
}

std::string str(double value) { return numberText(value, Precision::Double, true, false); }
std::string str(float value) { return numberText(value, Precision::Single, true, false); }
std::string cstr(double value) { return numberText(value, Precision::Double, false, false); }
std::string cstr(float value) { return numberText(value, Precision::Single, false, false); }
std::string cstrLeadingZero(double value) { return numberText(value, Precision::Double, false, true); }
std::string cstrLeadingZero(float value) { return numberText(value, Precision::Single, false, true); }

std::string hexOfBits(std::uint32_t bits) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, bits, 16);
    return ucase(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

std::string hex(double value) { return hexOfBits(static_cast<std::uint32_t>(clng(value))); }

}  // namespace rt
