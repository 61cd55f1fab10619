#pragma once
// Option buttons of one type in one container form a group: choosing one clears the others.
// Forms-internal; never raises.
#include "platform/forms/form.h"

#include <typeinfo>

namespace forms::detail {

// Runs clear(option) on every other option of chosen's exact type in chosen's container.
template <class Option, class Clear>
void clearOtherOptions(Option& chosen, Clear clear) {
    if (!chosen.form()) return;
    chosen.form()->forEachControl([&](Control& c) {
        if (&c == &chosen || c.container() != chosen.container() || typeid(c) != typeid(chosen)) return;
        clear(static_cast<Option&>(c));
    });
}

}  // namespace forms::detail
