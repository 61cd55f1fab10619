#include "platform/rt/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The scenario clock: 3/15/2024 7:42:10 PM.
class TestClock : public ::testing::Test {
protected:
    void SetUp() override { rt::Clock::setTestTime(rt::DateTime(2024, 3, 15, 19, 42, 10)); }
    void TearDown() override { rt::Clock::useSystemTime(); }
};

TEST_F(TestClock, ReadsTheMomentItWasSetTo) {
    EXPECT_TRUE(rt::Clock::isTestTime());
    EXPECT_EQ(rt::generalDate(rt::Clock::now()), "3/15/2024 7:42:10 PM");
    EXPECT_EQ(rt::Clock::now(), rt::DateTime(2024, 3, 15, 19, 42, 10));
    EXPECT_EQ(rt::Clock::today(), rt::DateTime(2024, 3, 15));
    EXPECT_EQ(rt::Clock::timer(), 70930.0f);
}

TEST_F(TestClock, AdvancingMovesTheTimerWithFractionsAndNowInWholeSeconds) {
    struct Row {
        double advance;
        float timer;
        const char* now;
    };
    // Each row advances from where the row before left the clock.
    const std::vector<Row> rows = {
        {0.25, 70930.25f, "3/15/2024 7:42:10 PM"},
        {0.5, 70930.75f, "3/15/2024 7:42:10 PM"},
        {0.25, 70931.0f, "3/15/2024 7:42:11 PM"},
        {3600, 74531.0f, "3/15/2024 8:42:11 PM"},
        {11869.5, 0.5f, "3/16/2024"},  // past midnight the day timer starts again
        {5, 5.5f, "3/16/2024 12:00:05 AM"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.now);
        rt::Clock::advance(r.advance);
        EXPECT_EQ(rt::Clock::timer(), r.timer);
        EXPECT_EQ(rt::generalDate(rt::Clock::now()), r.now);
    }
    EXPECT_EQ(rt::Clock::today(), rt::DateTime(2024, 3, 16));
}

TEST_F(TestClock, ManySmallStepsAddUpWithoutDrift) {
    // A minute in 10 ms steps: plain double sums fall short of the minute here.
    for (int i = 0; i < 6000; ++i)
        rt::Clock::advance(0.01);
    EXPECT_NEAR(rt::Clock::timer(), 70990.0f, 0.01f);
    EXPECT_EQ(rt::Clock::now(), rt::DateTime(2024, 3, 15, 19, 43, 10));
}

TEST_F(TestClock, AFractionalSetTimeKeepsItsFractionInTheTimer) {
    rt::Clock::setTestTime(rt::DateTime(2024, 3, 15, 8, 0, 0).addSeconds(0.5));
    EXPECT_EQ(rt::Clock::timer(), 28800.5f);
    EXPECT_EQ(rt::Clock::now(), rt::DateTime(2024, 3, 15, 8, 0, 0));
}

TEST(SystemClock, FollowsTheMachinesLocalTime) {
    rt::Clock::useSystemTime();
    EXPECT_FALSE(rt::Clock::isTestTime());
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    const rt::DateTime expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min, local.tm_sec);
    const rt::DateTime now = rt::Clock::now();
    EXPECT_LE(std::fabs(now - expected) * 86400, 2.0) << rt::generalDate(now);
    // The timer has fractions and agrees with Now to within the second (allowing for midnight).
    const double gap = std::fmod(std::fabs(rt::Clock::timer() - rt::Clock::now().secondsOfDay()), 86400.0);
    EXPECT_TRUE(gap <= 2.0 || gap >= 86398.0) << gap;
}

TEST(SystemClock, AdvancingPinsItAtTheCurrentMoment) {
    rt::Clock::useSystemTime();
    rt::Clock::advance(10);
    EXPECT_TRUE(rt::Clock::isTestTime());
    const float first = rt::Clock::timer();
    EXPECT_EQ(rt::Clock::timer(), first);
    rt::Clock::useSystemTime();
}

}  // namespace
