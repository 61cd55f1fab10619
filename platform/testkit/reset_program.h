#pragma once
// Puts the whole program back to how it starts: no windows, every program-wide state at its
// start-up values, no error, no timers, no open numbered files, a fresh settings store (read
// from the environment as it is now) and the test clock at testMoment(). Never raises.
#include "platform/rt/dates.h"

namespace testkit {

// 3/15/2024 7:42:10 PM, where every test and scenario starts.
rt::DateTime testMoment();

void resetProgram();

}  // namespace testkit
