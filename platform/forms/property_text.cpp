#include "platform/forms/property_table.h"

#include "platform/rt/error.h"
#include "platform/rt/text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace forms {

namespace {
std::string_view trimmed(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    return t;
}

std::int64_t parseWhole(std::string_view text) {
    std::string_view t = trimmed(text);
    if (t.size() > 2 && rt::sameText(t.substr(0, 2), "&H")) {
        t.remove_prefix(2);
        if (!t.empty() && t.back() == '&') t.remove_suffix(1);
        std::uint64_t v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 16);
        if (ec != std::errc() || p != t.data() + t.size() || t.empty()) rt::raise(rt::ErrTypeMismatch);
        return static_cast<std::int64_t>(v);
    }
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && p == t.data() + t.size()) return v;
    // Whole-number properties take fractions as the original does: rounded half to even.
    double d = fromPropertyText<double>(text);
    return static_cast<std::int64_t>(std::nearbyint(d));
}
}  // namespace

std::string toPropertyText(const std::string& value) { return value; }
std::string toPropertyText(bool value) { return value ? "True" : "False"; }
std::string toPropertyText(int value) { return std::to_string(value); }
std::string toPropertyText(std::int64_t value) { return std::to_string(value); }

std::string toPropertyText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    return buf;
}

template <>
std::string fromPropertyText<std::string>(std::string_view text) {
    return std::string(text);
}

template <>
bool fromPropertyText<bool>(std::string_view text) {
    std::string_view t = trimmed(text);
    if (rt::sameText(t, "True")) return true;
    if (rt::sameText(t, "False")) return false;
    return fromPropertyText<double>(t) != 0;
}

template <>
std::int64_t fromPropertyText<std::int64_t>(std::string_view text) {
    return parseWhole(text);
}

template <>
int fromPropertyText<int>(std::string_view text) {
    std::int64_t v = parseWhole(text);
    if (v < INT32_MIN || v > INT32_MAX) rt::raise(rt::ErrOverflow);
    return static_cast<int>(v);
}

template <>
double fromPropertyText<double>(std::string_view text) {
    std::string_view t = trimmed(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size()) rt::raise(rt::ErrTypeMismatch);
    return v;
}

template <>
float fromPropertyText<float>(std::string_view text) {
    return static_cast<float>(fromPropertyText<double>(text));
}

template <>
rt::Color fromPropertyText<rt::Color>(std::string_view text) {
    return rt::fromLong(parseWhole(text));
}

PropertyName parsePropertyName(std::string_view text) {
    std::string_view t = trimmed(text);
    auto open = t.find('(');
    if (open == std::string_view::npos || t.back() != ')') return {t, -1};
    std::string_view inner = t.substr(open + 1, t.size() - open - 2);
    const auto comma = inner.find(',');
    if (comma == std::string_view::npos) return {trimmed(t.substr(0, open)), fromPropertyText<int>(inner)};
    return {trimmed(t.substr(0, open)), fromPropertyText<int>(inner.substr(0, comma)),
            fromPropertyText<int>(inner.substr(comma + 1))};
}

}  // namespace forms
