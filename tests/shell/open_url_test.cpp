// Opening web pages: blanks are escaped, and an address that is no web page says so.
#include "liveout/open_url.h"
#include "platform/sys/launcher.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OpenUrlTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        sys::setRunHook([this](const std::string& program, const std::vector<std::string>& args) {
            started.push_back(program + " " + (args.empty() ? "" : args[0]));
            return 4243;
        });
    }
    void TearDown() override {
        sys::setRunHook({});
        ProgramTest::TearDown();
    }
    std::vector<std::string> started;
};

TEST_F(OpenUrlTest, BlanksInAWebAddressAreEscaped) {
    std::string address = "https://www.zarvostats.com/second display.html";
    OpenUrl(address);
    EXPECT_EQ(address, "https://www.zarvostats.com/second%20display.html");
    EXPECT_EQ(started, std::vector<std::string>{"xdg-open https://www.zarvostats.com/second%20display.html"});
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(OpenUrlTest, AnythingButAWebPageIsRefused) {
    for (std::string address : {"file:///etc/passwd", "--help", "C:\\RIDAZI\\page.html"}) {
        driver().answerMsgBox(forms::vbOK);
        OpenUrl(address);
        ASSERT_FALSE(driver().messages().empty()) << address;
        EXPECT_EQ(driver().messages().back().prompt, "Problem or cannot locate your web browser");
    }
    EXPECT_TRUE(started.empty());
}

}  // namespace
