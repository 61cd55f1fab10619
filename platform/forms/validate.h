#pragma once
// Property value checks shared by the controls: a value outside its range raises 380.
#include "platform/rt/error.h"

namespace forms::detail {

inline void checkRange(int value, int lo, int hi) {
    if (value < lo || value > hi) rt::raise(rt::ErrInvalidPropertyValue);
}

}  // namespace forms::detail
