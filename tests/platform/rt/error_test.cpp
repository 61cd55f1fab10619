#include "platform/rt/error.h"
#include "platform/rt/color.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ResumeNext, SkipsTheFailingStepAndKeepsItsError) {
    rt::Err().clear();
    std::vector<int> ran;
    rt::ResumeNext next;
    next([&] { ran.push_back(1); });
    next([&] {
        rt::raise(rt::ErrFileNotFound);
        ran.push_back(2);
    });
    next([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(next.failures(), 1);
    EXPECT_EQ(rt::Err().number, 53);
    EXPECT_EQ(rt::Err().description, "File not found");
}

TEST(ResumeNext, ForeignExceptionsCountAsInvalidCall) {
    rt::Err().clear();
    rt::ResumeNext next;
    EXPECT_FALSE(next([] { throw std::out_of_range("index"); }));
    EXPECT_EQ(rt::Err().number, 5);
}

TEST(TestOr, AFailingConditionTakesTheGivenValue) {
    rt::Err().clear();
    EXPECT_TRUE(rt::testOr(true, []() -> bool { rt::raise(rt::ErrTypeMismatch); }));
    EXPECT_EQ(rt::Err().number, 13);
    EXPECT_FALSE(rt::testOr(true, [] { return false; }));
}

TEST(Error, CustomDescriptionWins) {
    rt::Error e(rt::ErrPathNotFound, "no such folder: x");
    EXPECT_EQ(e.number(), 76);
    EXPECT_EQ(e.description(), "no such folder: x");
    EXPECT_EQ(rt::Error(32755).description(), "Cancel was selected.");
}

TEST(Color, RgbQbColorAndSystemColoursKeepTheirRawValues) {
    EXPECT_EQ(rt::rgb(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(rt::rgb(0, 0, 255), 0xFF0000u);
    EXPECT_EQ(rt::qbColor(1), 0x800000u);
    EXPECT_EQ(rt::qbColor(12), 0x0000FFu);
    EXPECT_THROW(rt::qbColor(16), rt::Error);
    EXPECT_TRUE(rt::isSystemColor(rt::syscolor::ButtonFace));
    EXPECT_EQ(rt::toLong(rt::syscolor::WindowBackground), -2147483643);
    EXPECT_EQ(rt::fromLong(-2147483643), rt::syscolor::WindowBackground);
}

}  // namespace
