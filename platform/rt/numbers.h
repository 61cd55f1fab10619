#pragma once
// The original's number conversions: Val, CInt/CLng (half to even), Int/Fix, strict text
// conversion, Str/CStr and Hex. Errors as the original: rt::Error 6 on overflow, 13 when a strict
// conversion meets a text that is not a number.
#include "platform/rt/error.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

// The leading number of a text, as Val: blanks, tabs and line feeds are skipped anywhere, then
// an optional sign, digits with one ".", an optional E or D exponent; "&H" and "&O" read hex and
// octal (4 digits or fewer as a 16-bit value, so "&HFFFF" is -1). No number gives 0.
double val(std::string_view text);

// Whole numbers, rounding half to even; outside the type's range raises 6.
std::int16_t cint(double value);
std::int32_t clng(double value);
// Single; a magnitude beyond float's range raises 6.
float csng(double value);
// Int rounds down, Fix toward zero.
double intPart(double value);
double fix(double value);

// Strict conversions of a text (outer blanks and tabs ignored): a sign, digits (commas between
// digits of the whole part are group separators), one ".", an E or D exponent, or "&H"/"&O".
// Anything else, the empty text included, raises 13; out of range raises 6.
double toNumber(std::string_view text);
std::int16_t cintText(std::string_view text);
std::int32_t clngText(std::string_view text);

// Significant digits the original writes: Single 7, Double 15.
enum class Precision { Single = 7, Double = 15 };

// A number as significant decimal digits: value = 0.digits x 10^pointPos. Zero has no digits.
// Rounded to `significant` digits, trailing zeros dropped.
struct DecimalDigits {
    std::string digits;
    int pointPos = 0;
    bool negative = false;
};
DecimalDigits decimalDigits(double value, int significant);

// The general number text: E notation when the exponent is below -4 or at least the precision
// ("1E+15", "1.5E-05"); ".5" unless leadingZero; a blank before non-negative numbers on request.
std::string numberText(double value, Precision precision, bool leadingBlank, bool leadingZero);

// Str: a leading blank for non-negative numbers (" 61", "-3", " .5").
std::string str(double value);
std::string str(float value);
std::string str(WholeNumber auto value) { return (value < 0 ? "" : " ") + std::to_string(value); }

// CStr: no leading blank (".5", "-.5").
std::string cstr(double value);
std::string cstr(float value);
std::string cstr(WholeNumber auto value) { return std::to_string(value); }

// CStr with a zero before the point ("0.5", "-0.5").
std::string cstrLeadingZero(double value);
std::string cstrLeadingZero(float value);

// Hex: upper-case digits without leading zeros; negatives in two's complement of the value's
// width (16 bits for 16-bit types, else 32), so hex(int16_t(-1)) is "FFFF", hex(-1) "FFFFFFFF".
// A value beyond 32 bits (signed or unsigned) raises 6.
std::string hexOfBits(std::uint32_t bits);
std::string hex(WholeNumber auto value) {
    using T = decltype(value);
    if constexpr (sizeof(T) <= 2 && std::is_signed_v<T>) {
        return hexOfBits(static_cast<std::uint16_t>(value));
    } else {
        if constexpr (sizeof(T) > 4) {
            bool outside = value > static_cast<T>(0xFFFFFFFFu);
            if constexpr (std::is_signed_v<T>) outside = outside || value < static_cast<T>(INT32_MIN);
            if (outside) raise(ErrOverflow);
        }
        return hexOfBits(static_cast<std::uint32_t>(value));
    }
}
// A fractional number is first rounded to a Long (half to even; 6 when out of range).
std::string hex(double value);

}  // namespace rt
