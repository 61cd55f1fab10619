#pragma once
// Dates and times as the original's Date: days since 30 Dec 1899 with the time of day as the
// fraction, so they compare and subtract as numbers. Building a date outside the years 100-9999
// raises error 5, a serial outside them (1/1/100 to 12/31/9999) error 6; reading text that is no
// date raises error 13.
#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>

namespace rt {

class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(double serial);
    // As DateSerial(year, month, day) + TimeSerial(hour, minute, second): parts out of range roll
    // over, years 0-99 read as 1930-2029.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr double serial() const { return serial_; }

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int weekday() const;  // 1 = Sunday
    int secondsOfDay() const;

    DateTime datePart() const;
    DateTime timePart() const;

    DateTime addDays(double days) const;
    DateTime addSeconds(double seconds) const;
    // A day past the end of the target month becomes its last day (Jan 31 + 1 month = Feb 29/28).
    DateTime addMonths(int months) const;
    DateTime addYears(int years) const;

    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;
    friend constexpr double operator-(DateTime a, DateTime b) { return a.serial_ - b.serial_; }

private:
    double serial_ = 0;
};

// Writes the general date, so test failures show dates readably.
std::ostream& operator<<(std::ostream& os, DateTime value);

DateTime dateSerial(int year, int month, int day);
DateTime timeSerial(int hour, int minute, int second);
bool isLeapYear(int year);
int daysInMonth(int year, int month);

// English names; an index out of range raises error 5.
std::string weekdayName(int weekday, bool abbreviate = false);  // 1 = "Sunday"
std::string monthName(int month, bool abbreviate = false);      // 1 = "January"

// The original's Format for date patterns ("mm-dd-yyyy", "h:mm AM/PM", "dddd"...); an empty
// pattern gives the general date.
std::string formatDate(DateTime value, std::string_view pattern);
// "3/15/2024 7:42:10 PM": the time left out at midnight, the date left out when it is zero.
std::string generalDate(DateTime value);
std::string shortDate(DateTime value);  // "3/15/2024"
std::string longTime(DateTime value);   // "7:42:10 PM"

// Text read as the original's CDate: a date ("3/15/2024", "3-15-24", "March 15, 2024"), a time
// ("7:42 PM", "8:00") or both. A date without a year takes the clock's year.
DateTime parseDate(std::string_view text);
// As TimeValue: the time of day of the text, its date dropped.
DateTime parseTime(std::string_view text);
bool isDate(std::string_view text);

}  // namespace rt
