#include "platform/rt/dates.h"
#include "platform/rt/clock.h"
#include "platform/rt/error.h"
#include "platform/testkit/errors.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using testkit::errorOf;

struct Ymdhns {
    int y, m, d, h = 0, n = 0, s = 0;
};

void expectParts(rt::DateTime v, const Ymdhns& e) {
    EXPECT_EQ(v.year(), e.y);
    EXPECT_EQ(v.month(), e.m);
    EXPECT_EQ(v.day(), e.d);
    EXPECT_EQ(v.hour(), e.h);
    EXPECT_EQ(v.minute(), e.n);
    EXPECT_EQ(v.second(), e.s);
}

TEST(DateTime, SerialsAndWeekdaysOfKnownDates) {
    struct Row {
        Ymdhns date;
        double serial;
        int weekday;
    };
    const std::vector<Row> rows = {
        {{1899, 12, 30}, 0, 7},  // the epoch, a Saturday
        {{1899, 12, 31}, 1, 1},
        {{1900, 3, 1}, 61, 5},      // 1900 was no leap year
        {{2000, 2, 29}, 36585, 3},  // but 2000 was
        {{2024, 3, 15, 19, 42, 10}, 45366.82095, 6},
        {{1776, 7, 4}, -45103, 5},
        {{100, 1, 1}, -657434, 6},
        {{9999, 12, 31, 23, 59, 59}, 2958465.99999, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.date.y) + "-" + std::to_string(r.date.m) + "-" +
                     std::to_string(r.date.d));
        const rt::DateTime v(r.date.y, r.date.m, r.date.d, r.date.h, r.date.n, r.date.s);
        EXPECT_NEAR(v.serial(), r.serial, 0.00001);
        EXPECT_EQ(v.weekday(), r.weekday);
        expectParts(v, r.date);
    }
}

TEST(DateTime, BeforeTheEpochTheTimeIsTheAbsoluteFraction) {
    const rt::DateTime v(1899, 12, 29, 6, 0, 0);
    EXPECT_DOUBLE_EQ(v.serial(), -1.25);
    expectParts(v, {1899, 12, 29, 6, 0, 0});
    expectParts(v.addSeconds(20 * 3600), {1899, 12, 30, 2, 0, 0});
}

TEST(DateTime, TimesRoundToTheNearestSecond) {
    const rt::DateTime almostMidnight(rt::DateTime(2024, 3, 15).serial() + 0.9999999);
    expectParts(almostMidnight, {2024, 3, 16, 0, 0, 0});
    const rt::DateTime halfSecond(rt::DateTime(2024, 3, 15, 8, 0, 0).serial() + 0.6 / 86400);
    EXPECT_EQ(halfSecond.second(), 1);
}

TEST(DateTime, PartsOutOfRangeRollOverAsDateSerial) {
    struct Row {
        const char* name;
        rt::DateTime got;
        Ymdhns want;
    };
    const std::vector<Row> rows = {
        {"month 13", rt::dateSerial(2024, 13, 1), {2025, 1, 1}},
        {"month 0", rt::dateSerial(2024, 0, 10), {2023, 12, 10}},
        {"day 0 is the last of the month before", rt::dateSerial(2024, 3, 0), {2024, 2, 29}},
        {"Feb 29 of a common year", rt::dateSerial(2023, 2, 29), {2023, 3, 1}},
        {"two-digit year 29", rt::dateSerial(29, 1, 1), {2029, 1, 1}},
        {"two-digit year 30", rt::dateSerial(30, 1, 1), {1930, 1, 1}},
        {"61 minutes", rt::DateTime(2024, 3, 15, 23, 61, 0), {2024, 3, 16, 0, 1, 0}},
        {"time serial", rt::DateTime(rt::timeSerial(25, 0, 0)), {1899, 12, 31, 1, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        expectParts(r.got, r.want);
    }
}

TEST(DateTime, YearsOutsideTheRangeAreInvalid) {
    EXPECT_EQ(errorOf([] { rt::dateSerial(10000, 1, 1); }), 5);
    EXPECT_EQ(errorOf([] { rt::dateSerial(9999, 13, 1); }), 5);
    EXPECT_EQ(errorOf([] { rt::dateSerial(100, 1, 0); }), 5);
    EXPECT_EQ(errorOf([] { rt::DateTime(9999, 12, 31).addDays(1); }), 5);
    EXPECT_EQ(errorOf([] { rt::DateTime(9999, 12, 31).addMonths(1); }), 5);
}

TEST(DateTime, SerialsOutsideTheRangeOverflow) {
    struct Row {
        const char* name;
        double serial;
        int error;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {"1/1/100", -657434, 0},
        {"1/1/100 9:36 PM", -657434.9, 0},
        {"12/31/9999 11:59:58 PM", 2958465.99997, 0},
        {"a day before 1/1/100", -657435, 6},
        {"a day after 12/31/9999", 2958466, 6},
        {"far future", 1e15, 6},
        {"far past", -1e15, 6},
        {"not a number", nan, 6},
        {"infinite", inf, 6},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(errorOf([&] { (void)rt::DateTime(row.serial).year(); }), row.error) << row.name;
    }
    expectParts(rt::DateTime(-657434.9), {100, 1, 1, 21, 36, 0});
    expectParts(rt::DateTime(2958465.99997), {9999, 12, 31, 23, 59, 57});
    EXPECT_EQ(errorOf([] { rt::DateTime(2024, 3, 15).addDays(1e15); }), 5);
    EXPECT_EQ(errorOf([&] { rt::DateTime(2024, 3, 15).addSeconds(nan); }), 5);
}

TEST(DateTime, AddingMonthsAndYearsKeepsTheDayWithinTheMonth) {
    struct Row {
        const char* name;
        rt::DateTime got;
        Ymdhns want;
    };
    const rt::DateTime jan31(2024, 1, 31, 7, 30, 0);
    const rt::DateTime leapDay(2024, 2, 29);
    const std::vector<Row> rows = {
        {"Jan 31 + 1 month", jan31.addMonths(1), {2024, 2, 29, 7, 30, 0}},
        {"Jan 31 + 13 months", jan31.addMonths(13), {2025, 2, 28, 7, 30, 0}},
        {"Jan 31 - 2 months", jan31.addMonths(-2), {2023, 11, 30, 7, 30, 0}},
        {"leap day + 1 year", leapDay.addYears(1), {2025, 2, 28}},
        {"leap day + 4 years", leapDay.addYears(4), {2028, 2, 29}},
        {"1.5 days", jan31.addDays(1.5), {2024, 2, 1, 19, 30, 0}},
        {"seconds past midnight",
         rt::DateTime(2024, 3, 15, 23, 59, 50).addSeconds(15),
         {2024, 3, 16, 0, 0, 5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        expectParts(r.got, r.want);
    }
    EXPECT_DOUBLE_EQ(rt::DateTime(2024, 3, 1) - rt::DateTime(2024, 2, 28), 2);
    EXPECT_LT(rt::DateTime(2024, 3, 15, 8, 0, 0), rt::DateTime(2024, 3, 15, 8, 0, 1));
}

TEST(DateTime, LeapYears) {
    EXPECT_TRUE(rt::isLeapYear(2024));
    EXPECT_TRUE(rt::isLeapYear(2000));
    EXPECT_FALSE(rt::isLeapYear(1900));
    EXPECT_FALSE(rt::isLeapYear(2023));
    EXPECT_EQ(rt::daysInMonth(2024, 2), 29);
    EXPECT_EQ(rt::daysInMonth(2100, 2), 28);
}

TEST(Names, WeekdaysFromSundayAndMonths) {
    EXPECT_EQ(rt::weekdayName(1), "Sunday");
    EXPECT_EQ(rt::weekdayName(7), "Saturday");
    EXPECT_EQ(rt::weekdayName(4, true), "Wed");
    EXPECT_EQ(rt::monthName(9), "September");
    EXPECT_EQ(rt::monthName(9, true), "Sep");
    EXPECT_EQ(errorOf([] { rt::weekdayName(0); }), 5);
    EXPECT_EQ(errorOf([] { rt::monthName(13); }), 5);
}

// Each pattern on a morning with one-digit parts and on the scenario clock's evening.
TEST(FormatDate, PatternsOnAMorningAndAnEvening) {
    const rt::DateTime morning(2009, 11, 5, 8, 4, 9);     // a Thursday
    const rt::DateTime evening(2024, 3, 15, 19, 42, 10);  // a Friday
    struct Row {
        const char* pattern;
        const char* morning;
        const char* evening;
    };
    const std::vector<Row> rows = {
        {"mm-dd-yyyy", "11-05-2009", "03-15-2024"},
        {"mm/dd/yy", "11/05/09", "03/15/24"},
        {"mm-dd-yy", "11-05-09", "03-15-24"},
        {"mm-dd", "11-05", "03-15"},
        {"m/d/yyyy", "11/5/2009", "3/15/2024"},
        {"m:ss", "4:09", "42:10"},
        {"h:mm", "8:04", "19:42"},
        {"h:mm AM/PM", "8:04 AM", "7:42 PM"},
        {"h:mm am/pm", "8:04 am", "7:42 pm"},
        {"HH:mm AM/PM", "08:04 AM", "07:42 PM"},
        {"h:mm:ss", "8:04:09", "19:42:10"},
        {"hh:mm:ss", "08:04:09", "19:42:10"},
        {"HH:mm:ss", "08:04:09", "19:42:10"},
        {"h:mm:ss AM/PM", "8:04:09 AM", "7:42:10 PM"},
        {"hh:mm:ss AM/PM", "08:04:09 AM", "07:42:10 PM"},
        {"H:MM:SS AMPM", "8:04:09 AM", "7:42:10 PM"},
        {"h:mm A/P", "8:04 A", "7:42 P"},
        {"hhmmssmmddyy", "080409110509", "194210031524"},
        {"mmmm d, yyyy", "November 5, 2009", "March 15, 2024"},
        {"dddd", "Thursday", "Friday"},
        {"ddd", "Thu", "Fri"},
        {"mmm", "Nov", "Mar"},
        {"yyyy", "2009", "2024"},
        {"d", "5", "15"},
        {"dddd \"at\" h:mm", "Thursday at 8:04", "Friday at 19:42"},
        {"w q y", "5 4 309", "6 1 75"},
        {"", "11/5/2009 8:04:09 AM", "3/15/2024 7:42:10 PM"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pattern);
        EXPECT_EQ(rt::formatDate(morning, r.pattern), r.morning);
        EXPECT_EQ(rt::formatDate(evening, r.pattern), r.evening);
    }
}

TEST(FormatDate, TwelveHourClockAroundNoonAndMidnight) {
    struct Row {
        int h, n, s;
        const char* shortAmPm;
        const char* longAmPm;
        const char* twentyFour;
    };
    const std::vector<Row> rows = {
        {0, 0, 0, "12:00 AM", "12:00:00 AM", "00:00:00"},
        {0, 30, 5, "12:30 AM", "12:30:05 AM", "00:30:05"},
        {11, 59, 59, "11:59 AM", "11:59:59 AM", "11:59:59"},
        {12, 0, 0, "12:00 PM", "12:00:00 PM", "12:00:00"},
        {12, 59, 59, "12:59 PM", "12:59:59 PM", "12:59:59"},
        {13, 0, 0, "1:00 PM", "1:00:00 PM", "13:00:00"},
        {23, 59, 59, "11:59 PM", "11:59:59 PM", "23:59:59"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.longAmPm);
        const rt::DateTime v(2024, 3, 15, r.h, r.n, r.s);
        EXPECT_EQ(rt::formatDate(v, "h:mm AM/PM"), r.shortAmPm);
        EXPECT_EQ(rt::formatDate(v, "h:mm:ss AM/PM"), r.longAmPm);
        EXPECT_EQ(rt::formatDate(v, "hh:mm:ss"), r.twentyFour);
        EXPECT_EQ(rt::longTime(v), r.longAmPm);
    }
}

TEST(GeneralDate, LeavesOutTheTimeAtMidnightAndTheDateOnDayZero) {
    struct Row {
        const char* name;
        rt::DateTime value;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"date and time", rt::DateTime(2024, 3, 15, 19, 42, 10), "3/15/2024 7:42:10 PM"},
        {"midnight", rt::DateTime(2024, 3, 15), "3/15/2024"},
        {"noon", rt::DateTime(2009, 11, 5, 12, 0, 0), "11/5/2009 12:00:00 PM"},
        {"time only", rt::timeSerial(7, 42, 10), "7:42:10 AM"},
        {"zero", rt::DateTime(), "12:00:00 AM"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(rt::generalDate(r.value), r.text);
    }
    EXPECT_EQ(rt::shortDate(rt::DateTime(2024, 3, 15, 19, 42, 10)), "3/15/2024");
}

// A date without a year takes the clock's year, so the clock is set.
class ParseDateOnTheTestClock : public ::testing::Test {
protected:
    void SetUp() override { rt::Clock::setTestTime(rt::DateTime(2024, 3, 15, 19, 42, 10)); }
    void TearDown() override { rt::Clock::useSystemTime(); }
};

TEST_F(ParseDateOnTheTestClock, DatesAndTimesThatTheOriginalReads) {
    struct Row {
        const char* text;
        Ymdhns want;
    };
    const std::vector<Row> rows = {
        {"3/15/2024", {2024, 3, 15}},
        {"3-15-24", {2024, 3, 15}},
        {"03/15/1999", {1999, 3, 15}},
        {"11/24/09", {2009, 11, 24}},
        {"  3/15/2024  ", {2024, 3, 15}},
        {"3/15/2024 7:42:10 PM", {2024, 3, 15, 19, 42, 10}},
        {"3/15/2024 19:42", {2024, 3, 15, 19, 42, 0}},
        {"2024-03-15 19:42:10", {2024, 3, 15, 19, 42, 10}},
        {"3.15.2024", {2024, 3, 15}},
        {"March 15, 2024", {2024, 3, 15}},
        {"Friday, March 15, 2024", {2024, 3, 15}},
        {"15-Mar-2024", {2024, 3, 15}},
        {"15/3/2024", {2024, 3, 15}},  // only day first makes a date
        {"3/15", {2024, 3, 15}},       // the clock's year
        {"2/29/2024", {2024, 2, 29}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        expectParts(rt::parseDate(r.text), r.want);
        EXPECT_TRUE(rt::isDate(r.text));
    }
}

TEST(ParseDate, TwoDigitYearsReadAs1930To2029) {
    struct Row {
        const char* text;
        int year;
    };
    const std::vector<Row> rows = {
        {"3/15/00", 2000}, {"3/15/29", 2029}, {"3/15/30", 1930}, {"3/15/99", 1999}, {"3/15/5", 2005},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(rt::parseDate(r.text).year(), r.year);
    }
}

TEST(ParseTime, TimesOfDay) {
    struct Row {
        const char* text;
        int h, n, s;
    };
    const std::vector<Row> rows = {
        {"8:00", 8, 0, 0},          {"1:05:30", 1, 5, 30},    {"7:42 PM", 19, 42, 0},
        {"7:42:10 pm", 19, 42, 10}, {"12:00 AM", 0, 0, 0},    {"12:30 PM", 12, 30, 0},
        {"7 PM", 19, 0, 0},         {"23:59:59", 23, 59, 59}, {"3/15/2024 7:42:10 PM", 19, 42, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const rt::DateTime t = rt::parseTime(r.text);
        EXPECT_EQ(t.datePart().serial(), 0);
        EXPECT_EQ(t.secondsOfDay(), r.h * 3600 + r.n * 60 + r.s);
    }
    EXPECT_EQ(rt::parseDate("7:42 PM").datePart().serial(), 0);
}

TEST(ParseDate, TextThatIsNoDateIsATypeMismatch) {
    const std::vector<const char*> rows = {
        "",          "   ",       "abc",          "13/13/2024",     "2/30/2024",
        "2/29/2023", "0/10/2024", "25:00",        "7:60",           "13:00 PM",
        "8:",        "1.5",       "45366",        "3/15/2024/1",    "3/15/10000",
        "Mar",       "PM",        "7:42 PM 8:00", "3/15/2024 noon", "3/15/2024;",
        "3/15/024",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf([&] { rt::parseDate(text); }), 13);
        EXPECT_EQ(errorOf([&] { rt::parseTime(text); }), 13);
        EXPECT_FALSE(rt::isDate(text));
    }
}

TEST(ParseDate, WhatIsWrittenReadsBackTheSame) {
    const std::vector<rt::DateTime> moments = {
        rt::DateTime(2024, 3, 15, 19, 42, 10),
        rt::DateTime(2009, 11, 5, 8, 4, 9),
        rt::DateTime(2024, 2, 29),
        rt::DateTime(1930, 1, 1, 0, 0, 1),
        rt::DateTime(2029, 12, 31, 12, 0, 0),
    };
    for (const rt::DateTime& v : moments) {
        SCOPED_TRACE(rt::generalDate(v));
        EXPECT_EQ(rt::parseDate(rt::generalDate(v)), v);
        EXPECT_EQ(rt::parseDate(rt::formatDate(v, "mm/dd/yy hh:mm:ss")), v);
        EXPECT_EQ(rt::parseDate(rt::formatDate(v, "mmmm d, yyyy h:mm:ss AM/PM")), v);
        EXPECT_EQ(rt::parseTime(rt::formatDate(v, "h:mm:ss AM/PM")), v.timePart());
    }
}

}  // namespace
