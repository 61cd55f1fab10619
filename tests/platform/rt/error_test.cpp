#include "platform/rt/error.h"
#include "platform/rt/color.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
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

// Only the original's run-time errors are skipped; any other exception is a fault of the program
// and must reach the error reporter, so it passes through untouched and Err() keeps what it had.
TEST(ContinueOnError, ExceptionsThatAreNoRunTimeErrorPassThrough) {
    struct Row {
        const char* name;
        std::function<void()> fault;
    };
    const Row rows[] = {
        {"out of range", [] { throw std::out_of_range("index"); }},
        {"logic error", [] { throw std::logic_error("broken invariant"); }},
        {"bad alloc", [] { throw std::bad_alloc(); }},
        {"not a std::exception", [] { throw 42; }},
    };
    for (const Row& row : rows) {
        rt::Err().set(53, "File not found");
        rt::ResumeNext next;
        bool passed = false;
        try {
            next(row.fault);
        } catch (...) {
            passed = true;
        }
        EXPECT_TRUE(passed) << "ResumeNext skipped: " << row.name;
        EXPECT_EQ(next.failures(), 0) << row.name;

        passed = false;
        try {
            rt::testOr(true, [&] {
                row.fault();
                return false;
            });
        } catch (...) {
            passed = true;
        }
        EXPECT_TRUE(passed) << "testOr took it as true: " << row.name;
        EXPECT_EQ(rt::Err().number, 53) << row.name;

        // A handler's own catch that records the error must not turn a fault into error 5 either.
        passed = false;
        try {
            try {
                row.fault();
            } catch (...) {
                rt::recordCurrentError();
            }
        } catch (...) {
            passed = true;
        }
        EXPECT_TRUE(passed) << "recordCurrentError kept: " << row.name;
        EXPECT_EQ(rt::Err().number, 53) << row.name;
    }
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
