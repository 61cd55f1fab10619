#pragma once
// The program-wide clock behind Now, Date and the day timer. It reads the machine's local time
// unless a test has set it; a test clock moves only when told to.
#include "platform/rt/dates.h"

namespace rt {

class Clock {
public:
    // Whole seconds, as the original's Now.
    static DateTime now();
    static DateTime today();
    // Seconds since midnight with fractions, single precision as the original's Timer.
    static float timer();

    static void setTestTime(DateTime moment);
    // Moves the test clock on, past midnight too; on the system clock it first pins the clock
    // at the current moment so the test stays deterministic.
    static void advance(double seconds);
    static void useSystemTime();
    static bool isTestTime();
};

}  // namespace rt
