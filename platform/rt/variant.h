#pragma once
// The original's Variant for the values kept in Tags, lists and files: Empty, a number or text.
// A number keeps its kind (Integer, Long, Single, Double) as the original's does: a Single reads
// as text with 7 digits and Single arithmetic stays Single. Reading text that is no number as a
// number raises error 13; division by zero raises 11.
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
    // The kinds of number, narrowest first: int16_t and narrower are Integer, other whole numbers
    // Long, float Single, double Double.
    enum class Kind : unsigned char { Integer, Long, Single, Double };

    Variant() = default;
    template <VariantNumber T>
    Variant(T number) : value_(Number{static_cast<double>(number), kindOf<T>()}) {}
    Variant(bool) = delete;  // the product keeps no Booleans in Variants; say which number is meant
    Variant(std::string text) : value_(std::move(text)) {}
    Variant(std::string_view text) : value_(std::string(text)) {}
    Variant(const char* text) : value_(std::string(text)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<Number>(value_); }
    // The kind of a number (Integer for Empty and text).
    Kind kind() const;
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
    struct Number {
        double value;
        Kind kind;
    };
    template <class T>
    static constexpr Kind kindOf() {
        if constexpr (std::is_same_v<T, float>) return Kind::Single;
        if constexpr (std::is_floating_point_v<T>) return Kind::Double;
        if constexpr (sizeof(T) <= 2) return Kind::Integer;
        if constexpr (sizeof(T) <= 4) return Kind::Long;
        return Kind::Double;
    }
    // A result of arithmetic in the given kind; a value beyond it moves to the next wider kind,
    // as the original's Variant arithmetic does.
    static Variant ofKind(double value, Kind kind);
    // a op b for op in "+-*/", in the kind the original gives the result.
    static Variant arithmetic(const Variant& a, const Variant& b, char op);
    explicit Variant(Number number) : value_(number) {}

    std::weak_ordering compare(const Variant& other) const;
    std::weak_ordering compareNumber(double other) const;
    std::weak_ordering compareText(std::string_view other) const;

    std::variant<std::monostate, Number, std::string> value_;
};

// Empty, a number or "text", so test failures show the kind.
std::ostream& operator<<(std::ostream& os, const Variant& value);

// The original's IsNumeric: blanks around, a sign before or after, "$", thousands commas,
// parentheses for negatives, an exponent, &H and &O numbers; a number beyond a Double is not.
bool isNumeric(std::string_view text);

}  // namespace rt
