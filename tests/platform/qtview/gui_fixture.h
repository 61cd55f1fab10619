#pragma once
// The GUI tier's one application (offscreen, Fusion, a pinned font, no cursor blinking) and a
// fixture that gives each test fresh program state in temporary folders and a fresh Qt driver,
// and leaves no window loaded behind it.
#include "platform/qtview/qt_driver.h"
#include "platform/qtview/view.h"
#include "platform/testkit/test_environment.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

namespace qtview::testing {

QApplication& application();

// Where tests write files for people to look at (the build folder).
std::string outputPath(const std::string& name);

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QtDriver& driver() { return *driver_; }
    View& view() { return driver_->view(); }
    // Lets posted events (deferred deletes, queued paints) run.
    static void settle();

private:
    std::unique_ptr<testkit::TestEnvironment> environment_;
    std::unique_ptr<QtDriver> driver_;
};

}  // namespace qtview::testing
