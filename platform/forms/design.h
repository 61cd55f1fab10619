#pragma once
// A window's design values kept as data: one row per control, applied in order while the window
// is being built (no events fire then). A row names a control (or the window itself), creates a
// missing array element, sets its container (for a menu item: the item it hangs under), its place and
// then each property by name. A name
// the window does not know raises 730 (340 for a plain control given an index), an unknown
// property 438, a bad value 13 or 380, so a typo in a table fails the window's load test.
#include "platform/forms/form.h"

#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

inline constexpr int Keep = std::numeric_limits<int>::min();  // leave that value as the control has it

struct DesignValues {
    std::string_view name;
    int index = -1;  // element of a control array; created when missing
    int left = Keep, top = Keep, width = Keep, height = Keep;  // twips
    std::string_view container = {};  // "pctStats(6)" or "Panel3D3"; empty: on the form itself
    std::vector<std::pair<std::string_view, std::string_view>> properties = {};  // {"Caption", "&Add Game"}
};
using DesignTable = std::vector<DesignValues>;
using DesignProperties = std::vector<std::pair<std::string_view, std::string_view>>;

// A grid's heading row as design properties: {"TextMatrix(0,c)", heading} for each heading, c
// counting from 0. The headings must outlive the table (string literals do).
DesignProperties headingRow(std::initializer_list<std::string_view> headings);

void applyDesign(Form& form, const DesignTable& table);

}  // namespace forms
