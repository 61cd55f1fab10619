#pragma once
// The error number a call raises, so a table of cases can hold the number it expects.
#include "platform/rt/error.h"

namespace testkit {

// Runs f and returns the number of the rt::Error it raised, 0 when it ran through. Any other
// exception passes on, so the test fails on it.
template <class F>
int errorOf(F&& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace testkit
