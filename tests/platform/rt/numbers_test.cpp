#include "platform/rt/numbers.h"
#include "platform/rt/error.h"
#include "platform/testkit/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using testkit::errorOf;

TEST(Val, ReadsTheLeadingNumber) {
    struct Case {
        std::string text;
        double expected;
    };
    const std::vector<Case> cases = {
        {"8:00", 8},
        {".7", 0.7},
        {"45.5%", 45.5},
        {"5-10", 5},
        {"  -3.5e2x", -350},
        {"", 0},
        {"abc", 0},
        {"1 2", 12},
        {"\t1\n2 .5", 12.5},
        {" - 3", -3},
        {"+5", 5},
        {"--5", 0},
        {"-", 0},
        {".", 0},
        {"1.2.3", 1.2},
        {"5.", 5},
        {"1,000", 1},
        {"12,5", 12},
        {"1D2", 100},
        {"1e-2", 0.01},
        {"1 e + 2", 100},
        {"1e", 1},
        {"2e+x", 2},
        {"\r5", 0},  // a carriage return is not skipped
        {"1e-400", 0},
        {"&H1F", 31},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&O177777", -1},
        {"&HG", 0},
        {"&X1", 0},
        {"12 345 678 901 234 567 890", 12345678901234567890.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(rt::val(c.text), c.expected);
    }
    EXPECT_FALSE(std::signbit(rt::val("-0")));
}

TEST(Val, OverflowRaisesError6) {
    EXPECT_EQ(errorOf([] { rt::val("1e400"); }), 6);
    EXPECT_EQ(errorOf([] { rt::val("-0.5e310"); }), 6);
    EXPECT_EQ(errorOf([] { rt::val("&H100000000"); }), 6);
    EXPECT_EQ(errorOf([] { rt::val("0.0001e-400"); }), 0);
}

TEST(WholeNumbers, RoundHalfToEven) {
    struct Case {
        double value;
        int expected;
    };
    const std::vector<Case> cases = {
        {1.5, 2},         {2.5, 2},           {4.5, 4},           {30.5, 30},       {31.5, 32},  {-2.5, -2},
        {-1.5, -2},       {0.5, 0},           {-0.5, 0},          {2.4999, 2},      {2.5001, 3}, {-2.6, -3},
        {32767.4, 32767}, {-32768.4, -32768}, {-32768.5, -32768}, {32766.5, 32766}, {0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::cint(c.value), c.expected);
        EXPECT_EQ(rt::clng(c.value), c.expected);
    }
    EXPECT_EQ(rt::clng(2147483647.4), 2147483647);
    EXPECT_EQ(rt::clng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(rt::clng(100000.5), 100000);
}

TEST(WholeNumbers, OutOfRangeRaisesError6) {
    for (double v : {32768.0, 32767.5, -32769.0, -32768.6, 1e10, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(errorOf([v] { rt::cint(v); }), 6);
    }
    for (double v : {2147483647.5, 2147483648.0, -2147483649.0}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(errorOf([v] { rt::clng(v); }), 6);
    }
    EXPECT_EQ(errorOf([] { rt::csng(1e39); }), 6);
    EXPECT_EQ(rt::csng(0.1), 0.1f);
}

TEST(WholeNumbers, IntRoundsDownFixTowardZero) {
    struct Case {
        double value, intPart, fix;
    };
    const std::vector<Case> cases = {
        {2.7, 2, 2}, {-2.5, -3, -2}, {-2.0, -2, -2}, {0.3, 0, 0}, {-0.3, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::intPart(c.value), c.intPart);
        EXPECT_EQ(rt::fix(c.value), c.fix);
    }
}

TEST(StrictConversion, AcceptsOnlyWholeNumbers) {
    struct Case {
        std::string text;
        double expected;
    };
    const std::vector<Case> cases = {
        {"12", 12},          {" 12 ", 12},  {"\t-3.5", -3.5}, {".5", 0.5},      {"5.", 5},
        {"+7", 7},           {"1e3", 1000}, {"1D2", 100},     {"2.5E-1", 0.25}, {"1,000", 1000},
        {"1,234.5", 1234.5}, {"&HFF", 255}, {"&HFFFF", -1},   {"&o10", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(rt::toNumber(c.text), c.expected);
    }
    EXPECT_EQ(rt::cintText("2.5"), 2);
    EXPECT_EQ(rt::cintText(" 3.5 "), 4);
    EXPECT_EQ(rt::clngText("100000"), 100000);
}

TEST(StrictConversion, ATextThatIsNotANumberRaisesError13) {
    for (const char* text : {"", "   ", "12a", "a12", "1 2", "-", ".", "1e", "1e+", "&H", "&HZ", "&H1G", ",5",
                             "5,", "1,,0", "$5", "1.2.3", "--1"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        EXPECT_EQ(errorOf([text] { rt::toNumber(text); }), 13);
        EXPECT_EQ(errorOf([text] { rt::cintText(text); }), 13);
    }
    EXPECT_EQ(errorOf([] { rt::cintText("32768"); }), 6);
    EXPECT_EQ(errorOf([] { rt::toNumber("1e999"); }), 6);
    EXPECT_EQ(errorOf([] { rt::clngText("3000000000"); }), 6);
}

TEST(NumberText, StrAndCStrOfDoubles) {
    struct Case {
        double value;
        std::string str, cstr, leadingZero;
    };
    const std::vector<Case> cases = {
        {61, " 61", "61", "61"},
        {-3, "-3", "-3", "-3"},
        {0, " 0", "0", "0"},
        {0.5, " .5", ".5", "0.5"},
        {-0.5, "-.5", "-.5", "-0.5"},
        {123.25, " 123.25", "123.25", "123.25"},
        {7.0 / 3, " 2.33333333333333", "2.33333333333333", "2.33333333333333"},
        {2.0 / 3, " .666666666666667", ".666666666666667", "0.666666666666667"},
        {0.1 + 0.2, " .3", ".3", "0.3"},
        {0.0001, " .0001", ".0001", "0.0001"},
        {1e-5, " 1E-05", "1E-05", "1E-05"},
        {-1.5e-5, "-1.5E-05", "-1.5E-05", "-1.5E-05"},
        {999999999999999, " 999999999999999", "999999999999999", "999999999999999"},
        {1e15, " 1E+15", "1E+15", "1E+15"},
        {1e16, " 1E+16", "1E+16", "1E+16"},
        {-1.2345678901234567e20, "-1.23456789012346E+20", "-1.23456789012346E+20", "-1.23456789012346E+20"},
        {1e100, " 1E+100", "1E+100", "1E+100"},
        {-0.0, " 0", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cstr);
        EXPECT_EQ(rt::str(c.value), c.str);
        EXPECT_EQ(rt::cstr(c.value), c.cstr);
        EXPECT_EQ(rt::cstrLeadingZero(c.value), c.leadingZero);
    }
}

TEST(NumberText, SinglesKeepSevenDigitsAndWholeNumbersAreExact) {
    struct Case {
        float value;
        std::string str, cstr;
    };
    const std::vector<Case> cases = {
        {7.0f / 3, " 2.333333", "2.333333"}, {0.1f, " .1", ".1"},       {16.7f, " 16.7", "16.7"},
        {1234567.0f, " 1234567", "1234567"}, {1e7f, " 1E+07", "1E+07"}, {-0.25f, "-.25", "-.25"},
        {1e-5f, " 1E-05", "1E-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cstr);
        EXPECT_EQ(rt::str(c.value), c.str);
        EXPECT_EQ(rt::cstr(c.value), c.cstr);
    }
    EXPECT_EQ(rt::cstrLeadingZero(0.75f), "0.75");
    EXPECT_EQ(rt::str(5), " 5");
    EXPECT_EQ(rt::str(-5), "-5");
    EXPECT_EQ(rt::str(0), " 0");
    EXPECT_EQ(rt::cstr(std::int16_t{7}), "7");
    EXPECT_EQ(rt::cstr(std::int64_t{1234567890123456789}), "1234567890123456789");
}

TEST(NumberText, HexUsesTheValuesWidth) {
    EXPECT_EQ(rt::hex(255), "FF");
    EXPECT_EQ(rt::hex(0), "0");
    EXPECT_EQ(rt::hex(std::int16_t{-1}), "FFFF");
    EXPECT_EQ(rt::hex(-1), "FFFFFFFF");
    EXPECT_EQ(rt::hex(0x00C0C0u), "C0C0");
    EXPECT_EQ(rt::hex(0x80000005u), "80000005");
    EXPECT_EQ(rt::hex(65535.4), "FFFF");
    EXPECT_EQ(rt::hex(std::int64_t{0xFFFFFFFF}), "FFFFFFFF");
    EXPECT_EQ(errorOf([] { rt::hex(std::int64_t{1} << 40); }), 6);
    EXPECT_EQ(errorOf([] { rt::hex(3e9); }), 6);
}

}  // namespace
