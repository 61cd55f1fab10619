#pragma once
// The original's Format for numbers: "0" and "#" digit places, ".", "%", "," (grouping between
// digit places, scaling by 1000 just left of the point), quoted and \-escaped literals, and up to
// three ";" sections (positive; negative; zero). Never fails; the empty pattern gives cstr().
#include "platform/rt/numbers.h"

#include <string>
#include <string_view>

namespace rt {

// The value is first read at its type's precision (Double 15, Single 7 significant digits), then
// rounded half away from zero at the pattern's decimals, so 0.125 under "#.00" gives ".13".
std::string format(double value, std::string_view pattern);
std::string format(float value, std::string_view pattern);
inline std::string format(WholeNumber auto value, std::string_view pattern) {
    return format(static_cast<double>(value), pattern);
}

}  // namespace rt
