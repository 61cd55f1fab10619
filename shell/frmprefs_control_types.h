#pragma once
// Every kind of control the preferences window's tab groups declare, the design table they are
// laid out by, and the row helpers the tables share.
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/design.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace prefs_design {

inline constexpr int RowPitch = 285;    // one line of check boxes
inline constexpr int LineHeight = 255;  // a check box or a caption
inline constexpr int BoxHeight = 285;   // a settings text box
inline constexpr int ButtonHeight = 345;
inline constexpr int CaptionDrop = 30;  // a caption sits this much lower than the box beside it

// Elements of one array stacked from `top` down, one line each, in the order given.
inline void stack(forms::DesignTable& table, std::string_view name, std::initializer_list<int> indexes,
                  int left, int top, int width, std::string_view container) {
    for (int index : indexes) {
        table.push_back({name, index, left, top, width, LineHeight, container});
        top += RowPitch;
    }
}

}  // namespace prefs_design
