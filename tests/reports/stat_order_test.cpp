// The report runs' messages about the display order file: LoadStatOrder's warning and
// SaveStatOrder's question.
#include "reports/stat_order.h"

#include "core/stat_state.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The order file in the current folder (the data folder in tests): position p shows column 79 - p.
void writeReversedOrder() {
    std::string text;
    for (int p = 1; p <= StatColumnLast; ++p)
        text += std::to_string(79 - p) + "\r\n";
    testkit::writeBytes("STATORD.INF", text);
}

using StatOrderMessagesTest = testkit::ProgramTest;

TEST_F(StatOrderMessagesTest, LoadWarnsOnlyAboutADamagedFile) {
    driver().answerMsgBox(forms::vbOK);
    LoadStatOrder();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(
        driver().messages()[0].prompt,
        "ZarvoStats has detected a problem with your stat order file statorder.inf.  To repair this file "
        "use TABLE> SET STAT ORDER then press RESET.  You can then re customize your stat order.");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
    EXPECT_EQ(stats().StatOrder[1], 1) << "the default order";

    writeReversedOrder();
    LoadStatOrder();
    EXPECT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(stats().StatOrder[1], 78);
}

class StatOrderQuestionTest : public testkit::ProgramTest {
protected:
    // The file read by the first save, then positions 1 and 2 swapped in the viewer.
    void moved() {
        writeReversedOrder();
        SaveStatOrder();
        ASSERT_TRUE(driver().messages().empty()) << "the first save reads silently";
        ASSERT_EQ(stats().StatOrderChanged, 2);
        std::swap(stats().StatOrder[1], stats().StatOrder[2]);
        stats().StatOrderChanged = 1;
    }
};

TEST_F(StatOrderQuestionTest, YesWritesTheMovedOrder) {
    moved();
    driver().answerMsgBox(forms::vbYes);
    SaveStatOrder();
    EXPECT_EQ(stats().StatOrderChanged, 2);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "Do you want to make the changes you made to the stat order permanent?");
    EXPECT_EQ(driver().messages()[0].title, "Save Stat Order");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNo);
    EXPECT_EQ(testkit::compareFiles("STATORD.INF", std::string(TAVRIX_FIXTURES) + "/stat/statord_moved.inf"),
              "");
}

TEST_F(StatOrderQuestionTest, NoKeepsTheFileAndAsksOncePerMove) {
    moved();
    const std::string before = testkit::readBytes("STATORD.INF");
    driver().answerMsgBox(forms::vbNo);
    SaveStatOrder();
    SaveStatOrder();
    EXPECT_EQ(testkit::readBytes("STATORD.INF"), before);
    EXPECT_EQ(stats().StatOrder[1], 77);
    EXPECT_EQ(driver().messages().size(), 1u);
}

TEST_F(StatOrderQuestionTest, FailedWriteAsksAgain) {
    moved();
    std::filesystem::permissions("STATORD.INF", std::filesystem::perms::owner_read);
    driver().answerMsgBox(forms::vbYes);
    SaveStatOrder();
    EXPECT_EQ(stats().StatOrderChanged, 1);
    driver().answerMsgBox(forms::vbNo);
    SaveStatOrder();
    EXPECT_EQ(driver().messages().size(), 2u);
}

TEST_F(StatOrderQuestionTest, SettledOrderIsLeftAlone) {
    moved();
    stats().StatOrderChanged = 2;
    std::filesystem::remove("STATORD.INF");
    SaveStatOrder();
    EXPECT_EQ(stats().StatOrder[1], 77);
    EXPECT_FALSE(std::filesystem::exists("STATORD.INF"));
    EXPECT_TRUE(driver().messages().empty());
}

}  // namespace
