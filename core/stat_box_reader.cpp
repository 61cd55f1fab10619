#include "core/stat_box_reader.h"

#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

std::optional<double> commaMinutes(std::string_view text) {
    const int comma = rt::instr(text, ",");
    if (comma == 0) return std::nullopt;
    double minutes = rt::val(rt::left(text, comma - 1));
    const std::string after = rt::mid(text, comma + 1);
    if (rt::val(after) > 0) minutes += rt::val(rt::left(after, 1)) / 10;
    return minutes;
}

double lineMinutes(std::string_view label, std::string_view box) {
    if (std::optional<double> m = commaMinutes(label)) return *m;
    if (std::optional<double> m = commaMinutes(box)) return *m;
    const double fromLabel = rt::val(label);
    return fromLabel != 0 ? fromLabel : rt::val(box);
}
