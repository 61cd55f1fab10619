#include "shell/message_window.h"

#include "platform/testkit/program_test.h"
#include "shell/mainmenu.h"
#include "web/frmwebpagesmade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MessageWindowTest : public testkit::ProgramTest {
protected:
    std::string accepted() { return frmWebPagesMade->txtLiveSettings[0].text(); }
    int ticked() { return frmWebPagesMade->chkOptions[22].value(); }
};

TEST(MessageDisplayText, EachCrBecomesCrLf) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"A\rB", "A\r\nB"}, {"A\r\nB", "A\r\n\nB"}, {"", ""}, {"\r\r", "\r\n\r\n"}, {"no break", "no break"}};
    for (const auto& [in, out] : rows)
        EXPECT_EQ(messageDisplayText(in), out) << in;
}

TEST_F(MessageWindowTest, PlainModesShowOkAloneAndReturnAtOnce) {
    for (int16_t mode : {0, 1, 4}) {
        ShowMessageWindow("A\rB", mode, "Quick Tips");
        FrmMessage& w = Message.get();
        EXPECT_TRUE(w.visible()) << mode;
        EXPECT_FALSE(w.isModal()) << mode;
        EXPECT_FALSE(w.Check1.visible()) << mode;
        EXPECT_FALSE(w.CancelButton.visible()) << mode;
        EXPECT_TRUE(w.OKButton.enabled()) << mode;
        EXPECT_EQ(w.caption(), "Quick Tips");
        EXPECT_EQ(w.Box.text(), "A\r\nB");
        ASSERT_TRUE(w.OKButton.userClick());
        EXPECT_FALSE(Message.isLoaded());
    }
}

TEST_F(MessageWindowTest, ASecondPlainCallReplacesTheTextWhereTheWindowIs) {
    ShowMessageWindow("first", 0, "One");
    Message->move(100, 200);
    ShowMessageWindow("second", 0, "Two");
    EXPECT_EQ(Message->left(), 100);
    EXPECT_EQ(Message->top(), 200);
    EXPECT_EQ(Message->Box.text(), "second");
    EXPECT_EQ(Message->caption(), "Two");
}

TEST_F(MessageWindowTest, AnEmptyTitleLeftOpenIsCentredBelowTheMiddleNextTime) {
    Mainmenu->move(0, 0, 12000, 9000);
    ShowMessageWindow("first", 0, "");
    Message->move(100, 200);
    ShowMessageWindow("again", 0, "Tips");
    EXPECT_EQ(Message->left(), (12000 - Message->width()) / 2);
    EXPECT_EQ(Message->top(), (9000 - Message->height()) / 2 + 300);
}

TEST_F(MessageWindowTest, AcceptanceNeedsTheTickBeforeOk) {
    driver().answerModal("Message", [](forms::Form& f) {
        auto& w = static_cast<FrmMessage&>(f);
        EXPECT_TRUE(w.Check1.visible());
        EXPECT_TRUE(w.CancelButton.visible());
        EXPECT_FALSE(w.OKButton.enabled());
        ASSERT_TRUE(w.Check1.userClick());
        EXPECT_TRUE(w.OKButton.enabled());
        ASSERT_TRUE(w.Check1.userClick());
        EXPECT_FALSE(w.OKButton.enabled());
        ASSERT_TRUE(w.Check1.userClick());
        ASSERT_TRUE(w.OKButton.userClick());
    });
    ShowMessageWindow("Policy", 2, "ZarvoDrive Privacy Policy");
    EXPECT_FALSE(Message.isLoaded());
    EXPECT_EQ(accepted(), "YES");
    EXPECT_EQ(ticked(), 1);
}

TEST_F(MessageWindowTest, CancelAfterTickingClearsTheAcceptance) {
    driver().answerModal("Message", [](forms::Form& f) {
        auto& w = static_cast<FrmMessage&>(f);
        ASSERT_TRUE(w.Check1.userClick());
        ASSERT_TRUE(w.CancelButton.userClick());
    });
    ShowMessageWindow("Policy", 2, "Policy");
    EXPECT_EQ(accepted(), "");
    EXPECT_EQ(ticked(), 0);
    // A new acceptance request starts unticked with OK disabled.
    driver().answerModal("Message", [](forms::Form& f) {
        auto& w = static_cast<FrmMessage&>(f);
        EXPECT_EQ(w.Check1.value(), 0);
        EXPECT_FALSE(w.OKButton.enabled());
    });
    ShowMessageWindow("Policy", 2, "Policy");
}

TEST_F(MessageWindowTest, AcceptanceWhileOpenInPlainModeFallsBackToTheModalStandBy) {
    ShowMessageWindow("tips", 0, "Tips");
    std::string shownText, shownTitle;
    driver().answerModal("Message2", [&](forms::Form& f) {
        auto& w = static_cast<FrmMessage2&>(f);
        shownText = w.Box.text();
        shownTitle = w.caption();
        ASSERT_TRUE(w.OKButton.userClick());
    });
    ShowMessageWindow("Policy\rText", 2, "Policy");
    EXPECT_EQ(shownText, "Policy\r\nText");
    EXPECT_EQ(shownTitle, "Policy");
    EXPECT_FALSE(Message2.isLoaded());
}

TEST_F(MessageWindowTest, ResizingFollowsTheWindowAndToleratesATinyOne) {
    ShowMessageWindow("x", 0, "T");
    FrmMessage& w = Message.get();
    w.move(0, 0, 8000, 6000);
    EXPECT_EQ(w.Box.width(), 7700);
    EXPECT_EQ(w.Box.height(), 4700);
    EXPECT_EQ(w.OKButton.top(), 5000);
    EXPECT_EQ(w.CancelButton.left(), w.OKButton.left() + w.OKButton.width() + 100);
    w.setHeight(1000);  // a negative text box height is refused and ignored
    EXPECT_TRUE(w.visible());
}

}  // namespace
