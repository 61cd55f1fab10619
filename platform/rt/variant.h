#pragma once
// The original's Variant for the values kept in Tags, lists and files: Empty, a number or text.
// Reading text that is no number as a number raises error 13; division by zero raises 11.
#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace rt {

template <class T>
concept VariantNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class Variant;
template <class T>
concept VariantText = std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, Variant>;

class Variant {
public:
    Variant() = default;
    template <VariantNumber T>
    Variant(T number) : value_(static_cast<double>(number)) {}
    Variant(bool) = delete;  // the product keeps no Booleans in Variants; say which number is meant
    Variant(std::string text) : value_(std::move(text)) {}
    Variant(std::string_view text) : value_(std::string(text)) {}
    Variant(const char* text) : value_(std::string(text)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isNumeric() const;  // as IsNumeric: Empty and numbers are, text as isNumeric(text)

    // Empty reads as 0 and ""; numbers read as text as CStr writes them. Text that is no number
    // raises 13, a number too big for a Double 6.
    double toNumber() const;
    std::string toText() const;

    // Variant with Variant: Empty is 0 or "", numbers compare as numbers, texts exactly, and any
    // number is less than any text.
    friend std::weak_ordering operator<=>(const Variant& a, const Variant& b) { return a.compare(b); }
    friend bool operator==(const Variant& a, const Variant& b) { return a.compare(b) == 0; }
    // Variant with a typed number: compared as numbers (text that is no number raises 13).
    template <VariantNumber T>
    friend std::weak_ordering operator<=>(const Variant& a, T b) {
        return a.compareNumber(static_cast<double>(b));
    }
    template <VariantNumber T>
    friend bool operator==(const Variant& a, T b) {
        return a.compareNumber(static_cast<double>(b)) == 0;
    }
    // Variant with typed text: compared as text.
    template <VariantText T>
    friend std::weak_ordering operator<=>(const Variant& a, const T& b) {
        return a.compareText(std::string_view(b));
    }
    template <VariantText T>
    friend bool operator==(const Variant& a, const T& b) {
        return a.compareText(std::string_view(b)) == 0;
    }

    // + adds numbers and joins two texts; a number and a text add as numbers.
    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator-(const Variant& a, const Variant& b);
    friend Variant operator*(const Variant& a, const Variant& b);
    friend Variant operator/(const Variant& a, const Variant& b);

private:
    std::weak_ordering compare(const Variant& other) const;
    std::weak_ordering compareNumber(double other) const;
    std::weak_ordering compareText(std::string_view other) const;

    std::variant<std::monostate, double, std::string> value_;
};

// Empty, a number or "text", so test failures show the kind.
std::ostream& operator<<(std::ostream& os, const Variant& value);

// The original's IsNumeric: blanks around, a sign before or after, "$", thousands commas,
// parentheses for negatives, an exponent, &H and &O numbers; a number beyond a Double is not.
bool isNumeric(std::string_view text);

}  // namespace rt
