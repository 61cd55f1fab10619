#pragma once
// A tiny UI driver with a virtual clock and a scripted modal wait, a shared event log, and a
// fixture that gives every test a fresh forms model.
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/testkit/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace formstest {

using testkit::errorOf;

class FakeDriver : public forms::UiDriver {
public:
    std::int64_t clock = 0;
    std::function<void(forms::Form&)> onModal;
    // Answers pop-up menus; none chosen when unset.
    std::function<forms::Menu*(forms::Form&, forms::Menu&, const forms::PopupPlace&)> onPopup;
    std::vector<std::string> messages;

    int msgBox(const std::string& prompt, int, const std::string& title) override {
        messages.push_back(title + ": " + prompt);
        return forms::vbOK;
    }
    forms::Menu* popupMenu(forms::Form& form, forms::Menu& menu, const forms::PopupPlace& place) override {
        return onPopup ? onPopup(form, menu, place) : nullptr;
    }
    void runModal(forms::Form& form) override {
        if (onModal) onModal(form);
    }
    std::int64_t nowMs() const override { return clock; }

    // Moves the virtual clock and fires the timers that fall due.
    void tick(std::int64_t ms) {
        clock += ms;
        forms::timers().advanceTo(clock);
    }
};

// What the handlers of the test windows did, in order.
inline std::vector<std::string>& eventLog() {
    static std::vector<std::string> log;
    return log;
}
inline void logEvent(std::string what) { eventLog().push_back(std::move(what)); }

using Log = std::vector<std::string>;

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        forms::resetForms();
        forms::setDriver(&driver);
        forms::setErrorReporter({});
        forms::clearReportedError();
        eventLog().clear();
    }
    void TearDown() override {
        forms::resetForms();
        forms::setDriver(nullptr);
    }

    FakeDriver driver;
};

}  // namespace formstest
