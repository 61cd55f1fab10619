#pragma once
// GoogleTest fixture base for tests that drive the program: fresh temporary folders (the current
// folder is the data folder), a fresh ScriptedDriver, the program reset and the clock at
// 3/15/2024 7:42:10 PM. A test fails at teardown when a dialog came that nobody scripted or an
// error reached the reporter hook that the test did not take with takeReportedErrors().
#include "platform/forms/event.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/ui_driver.h"
#include "platform/sys/settings_store.h"
#include "platform/testkit/reset_program.h"
#include "platform/testkit/scripted_driver.h"
#include "platform/testkit/test_environment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        environment_.emplace();
        driver_.emplace();
        forms::setDriver(&*driver_);
        forms::setErrorReporter([this](const rt::Error& error) { reported_.push_back(error); });
        resetProgram();
    }

    void TearDown() override {
        for (const std::string& failure : driver_->failures())
            ADD_FAILURE() << failure;
        for (const rt::Error& error : reported_)
            ADD_FAILURE() << "error " << error.number() << " reached the error reporter: " << error.what();
        resetProgram();
        forms::setErrorReporter({});
        forms::setDriver(nullptr);
        driver_.reset();
        environment_.reset();
        sys::resetSettingsStore();
    }

    ScriptedDriver& driver() { return *driver_; }
    const TestEnvironment& environment() const { return *environment_; }
    const std::string& dataDir() const { return environment_->dataDir(); }
    const std::string& programDir() const { return environment_->programDir(); }

    // The errors that reached the reporter so far; taking them tells teardown they were expected.
    std::vector<rt::Error> takeReportedErrors() { return std::exchange(reported_, {}); }

private:
    std::optional<TestEnvironment> environment_;
    std::optional<ScriptedDriver> driver_;
    std::vector<rt::Error> reported_;
};

}  // namespace testkit
