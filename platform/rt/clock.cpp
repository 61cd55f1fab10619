#include "platform/rt/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace rt {

namespace {

// A moment as a day number and the seconds into that day, so the day timer keeps its
// fractions however far the test clock runs.
struct Moment {
    double day = 0;
    double seconds = 0;
};

struct ClockState {
    std::mutex mutex;
    bool test = false;
    Moment moment;
};

ClockState& state() {
    static ClockState s;
    return s;
}

Moment systemMoment() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(t);
    const double fraction = std::chrono::duration<double>(sinceSecond).count();
    const DateTime date = dateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return {date.serial(), local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction};
}

Moment current() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.test ? s.moment : systemMoment();
}

DateTime toDate(const Moment& m) { return DateTime(m.day).addSeconds(std::floor(m.seconds)); }

}  // namespace

DateTime Clock::now() { return toDate(current()); }

DateTime Clock::today() { return DateTime(current().day); }

float Clock::timer() { return static_cast<float>(current().seconds); }

void Clock::setTestTime(DateTime moment) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.test = true;
    // Before 1900 the time is kept as a negative fraction; read it back as time into the day.
    const double whole = std::trunc(moment.serial());
    const double linear = whole + std::fabs(moment.serial() - whole);
    const double day = std::floor(linear);
    // Milliseconds are as fine as a test clock needs, and drop the binary noise of the fraction.
    const double seconds = std::round((linear - day) * 86400.0 * 1000.0) / 1000.0;
    s.moment = seconds >= 86400.0 ? Moment{day + 1, seconds - 86400.0} : Moment{day, seconds};
}

void Clock::advance(double seconds) {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.test) s.moment = systemMoment();
    s.test = true;
    // Snapped to microseconds so that thousands of timer ticks add up to whole seconds exactly.
    const double total = std::round((s.moment.seconds + seconds) * 1e6) / 1e6;
    const double days = std::floor(total / 86400.0);
    s.moment.day += days;
    s.moment.seconds = total - days * 86400.0;
}

void Clock::useSystemTime() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    s.test = false;
}

bool Clock::isTestTime() {
    ClockState& s = state();
    std::lock_guard lock(s.mutex);
    return s.test;
}

}  // namespace rt
