// Time codes: the packed form of clock times and the way back with the same kind.
#include "video/time_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PackCase {
    const char* name;
    std::string time;
    std::string kind;
    std::string code;
};

class Pack : public ::testing::TestWithParam<PackCase> {};

TEST_P(Pack, WritesHourDigitAndShiftedCharacters) {
    std::string time = GetParam().time;
    PackTimeCode(time, GetParam().kind);
    EXPECT_EQ(time, GetParam().code);
}

// 12 + 49 = "=", 34 + 49 = "S"; with kind digit 3: "@" and "V".
INSTANTIATE_TEST_SUITE_P(Video, Pack,
                         ::testing::Values(PackCase{"MinutesSeconds", "12:34", "", "x0=S"},
                                           PackCase{"KindWithoutDigit", "12:34", "G1a", "x0=S"},
                                           PackCase{"KindDigitShifts", "12:34", "2024-3", "x0@V"},
                                           PackCase{"OneMinuteDigit", "5:07", "0", "x068"},
                                           PackCase{"Hours", "1:05:09", "", "x16:"},
                                           PackCase{"ZeroTime", "0:00", "7", "x000"},
                                           PackCase{"SecondsAbove59", "12:75", "", "x000"},
                                           PackCase{"SixCharacters", "100:00", "", "x000"},
                                           PackCase{"NotATime", "abc", "", "x000"},
                                           // 43 + 49 = 92, the backslash, written as "*".
                                           PackCase{"BackslashBecomesStar", "43:43", "", "x0**"}),
                         [](const auto& row) { return row.param.name; });

struct UnpackCase {
    const char* name;
    std::string code;
    std::string kind;
    std::string time;
};

class Unpack : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(Unpack, GivesClockText) {
    std::string code = GetParam().code;
    UnpackTimeCode(code, GetParam().kind);
    EXPECT_EQ(code, GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Video, Unpack,
                         ::testing::Values(UnpackCase{"MinutesSeconds", "x0=S", "", "12:34"},
                                           UnpackCase{"PadsSeconds", "x068", "0", "5:07"},
                                           UnpackCase{"Hours", "x16:", "", "1:05:09"},
                                           UnpackCase{"Star", "x0**", "", "43:43"},
                                           UnpackCase{"ZeroTime", "x000", "", "0:00"},
                                           UnpackCase{"NotACode", "12:34", "", "0:00"},
                                           // "u" (117) - 49 = 68 minutes: carried into one hour.
                                           UnpackCase{"OtherKindCarriesMinutes", "x0u2", "", "1:08:01"},
                                           UnpackCase{"OtherKindGivesAnotherTime", "x0=S", "5", "7:29"}),
                         [](const auto& row) { return row.param.name; });

TEST(TimeCodes, EveryTimeUpToTenHoursComesBackWithTheSameKind) {
    for (int kindDigit : {0, 9})
        for (int t = 1; t < 10 * 3600; ++t) {
            const int h = t / 3600, m = t / 60 % 60, s = t % 60;
            char text[16];
            if (h == 0)
                std::snprintf(text, sizeof text, "%d:%02d", m, s);
            else
                std::snprintf(text, sizeof text, "%d:%02d:%02d", h, m, s);
            const std::string kind = "game" + std::to_string(kindDigit);
            std::string code = text;
            PackTimeCode(code, kind);
            ASSERT_EQ(code.size(), 4u) << text;
            UnpackTimeCode(code, kind);
            ASSERT_EQ(code, text);
        }
}

}  // namespace
