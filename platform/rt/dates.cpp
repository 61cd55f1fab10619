#include "platform/rt/dates.h"

#include "platform/rt/error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace rt {

namespace {

constexpr double kSecondsPerDay = 86400.0;
// 1 Jan 100 and 31 Dec 9999, the original's range.
constexpr std::int64_t kFirstDay = -657434;
constexpr std::int64_t kLastDay = 2958465;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days from 1 Jan 1970 in the proleptic Gregorian calendar (Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

const std::int64_t kEpoch = daysFromCivil(1899, 12, 30);

// The original keeps dates before the epoch as -days - time, so the time part is the absolute
// fraction. "Linear" time runs straight through the epoch and is what calendar maths uses.
double toLinear(double serial) {
    const double days = std::trunc(serial);
    return days + std::fabs(serial - days);
}

double fromLinear(double linear) {
    const double days = std::floor(linear);
    const double frac = linear - days;
    return days >= 0 ? days + frac : days - frac;
}

// The original shows and splits times rounded to the nearest second.
struct Split {
    std::int64_t days;
    int seconds;
};

Split split(double serial) {
    const auto total = static_cast<std::int64_t>(std::llround(toLinear(serial) * kSecondsPerDay));
    const std::int64_t days = floorDiv(total, 86400);
    return {days, static_cast<int>(total - days * 86400)};
}

int windowYear(int year) {
    if (year >= 0 && year < 30) return year + 2000;
    if (year >= 30 && year < 100) return year + 1900;
    return year;
}

std::int64_t serialDay(int year, int month, int day) {
    std::int64_t y = windowYear(year);
    const std::int64_t m0 = month - 1;
    y += floorDiv(m0, 12);
    const int m = static_cast<int>(m0 - floorDiv(m0, 12) * 12) + 1;
    if (y < 100 || y > 9999) raise(ErrInvalidCall);
    const std::int64_t days = daysFromCivil(y, m, 1) - kEpoch + day - 1;
    if (days < kFirstDay || days > kLastDay) raise(ErrInvalidCall);
    return days;
}

bool inRange(double linear) {
    return std::isfinite(linear) && std::floor(linear) >= kFirstDay && std::floor(linear) <= kLastDay;
}

DateTime checked(double linear) {
    if (!inRange(linear)) raise(ErrInvalidCall);
    return DateTime(fromLinear(linear));
}

Civil civil(double serial) { return civilFromDays(split(serial).days + kEpoch); }

}  // namespace

// A number taken as a date, as CDate takes it: the original reports one outside its range as an
// overflow.
DateTime::DateTime(double serial) : serial_(serial) {
    if (!inRange(toLinear(serial))) raise(ErrOverflow);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : serial_(checked(static_cast<double>(serialDay(year, month, day)) +
                      (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay)
                  .serial()) {}

int DateTime::year() const { return civil(serial_).year; }
int DateTime::month() const { return civil(serial_).month; }
int DateTime::day() const { return civil(serial_).day; }
int DateTime::hour() const { return split(serial_).seconds / 3600; }
int DateTime::minute() const { return split(serial_).seconds / 60 % 60; }
int DateTime::second() const { return split(serial_).seconds % 60; }
int DateTime::secondsOfDay() const { return split(serial_).seconds; }

int DateTime::weekday() const {
    // Day 0 (30 Dec 1899) was a Saturday.
    const std::int64_t d = split(serial_).days;
    return static_cast<int>(d - 1 - floorDiv(d - 1, 7) * 7) + 1;
}

DateTime DateTime::datePart() const { return DateTime(static_cast<double>(split(serial_).days)); }

DateTime DateTime::timePart() const { return DateTime(split(serial_).seconds / kSecondsPerDay); }

DateTime DateTime::addDays(double days) const { return checked(toLinear(serial_) + days); }

DateTime DateTime::addSeconds(double seconds) const {
    return checked(toLinear(serial_) + seconds / kSecondsPerDay);
}

DateTime DateTime::addMonths(int months) const {
    const Civil c = civil(serial_);
    const std::int64_t m0 = static_cast<std::int64_t>(c.month) - 1 + months;
    const std::int64_t y = c.year + floorDiv(m0, 12);
    const int m = static_cast<int>(m0 - floorDiv(m0, 12) * 12) + 1;
    if (y < 100 || y > 9999) raise(ErrInvalidCall);
    const int d = std::min(c.day, daysInMonth(static_cast<int>(y), m));
    const double days = static_cast<double>(daysFromCivil(y, m, d) - kEpoch);
    return checked(days + split(serial_).seconds / kSecondsPerDay);
}

DateTime DateTime::addYears(int years) const { return addMonths(years * 12); }

DateTime dateSerial(int year, int month, int day) {
    return DateTime(static_cast<double>(serialDay(year, month, day)));
}

DateTime timeSerial(int hour, int minute, int second) {
    return checked((hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay);
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) raise(ErrInvalidCall);
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::string weekdayName(int weekday, bool abbreviate) {
    static constexpr std::array<const char*, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
    if (weekday < 1 || weekday > 7) raise(ErrInvalidCall);
    std::string name = kNames[weekday - 1];
    return abbreviate ? name.substr(0, 3) : name;
}

std::string monthName(int month, bool abbreviate) {
    static constexpr std::array<const char*, 12> kNames{"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
    if (month < 1 || month > 12) raise(ErrInvalidCall);
    std::string name = kNames[month - 1];
    return abbreviate ? name.substr(0, 3) : name;
}

}  // namespace rt
