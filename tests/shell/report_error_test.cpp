#include "shell/report_error.h"

#include "platform/files/file_table.h"
#include "platform/forms/event.h"
#include "platform/forms/ui_driver.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ReportErrorTest : public testkit::ProgramTest {
protected:
    // A file a caller still has open when the error comes.
    int openCallerFile() {
        int number = files::freeFile();
        files::open(dataDir() + "Lions.tm", files::Mode::Output, number);
        return number;
    }
};

struct AdviceCase {
    const char* name;
    int16_t number;
    std::string prompt;
    std::string title;
};

class ReportErrorAdvice : public ReportErrorTest, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(ReportErrorAdvice, ShowsTheAdviceUnderTheWarningTitleAndClosesTheFiles) {
    const AdviceCase& c = GetParam();
    int file = openCallerFile();
    driver().answerMsgBox(forms::vbOK);
    int16_t number = c.number;

    ReportError(number);

    EXPECT_EQ(number, c.number);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, c.prompt);
    EXPECT_EQ(driver().messages()[0].title, c.title);
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly + forms::vbExclamation);
    EXPECT_FALSE(files::isOpen(file));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReportErrorAdvice,
    ::testing::Values(
        AdviceCase{"DiskFull", 61, "Disk Ruva.", "Warning ! Error #  61 encountered during execution"},
        AdviceCase{"NotInTheTable", 9, "Unknown system problem occurred. Error #  9",
                   "Warning ! Error #  9 encountered during execution"},
        AdviceCase{"Negative", -1, "Unknown system problem occurred. Error # -1",
                   "Warning ! Error # -1 encountered during execution"},
        AdviceCase{
            "FourParts", 7,
            "Out of Memory or System Resources\r\rClose all other Window applications and try again\r\r"
            "Exit the Game form or Stat Viewer if not in use to free up more resources\r\rYou may have to "
            "restart Windows.  Check your free resources in the Program Manager using Help>About",
            "Warning ! Error #  7 encountered during execution"},
        AdviceCase{
            "Printer", 482,
            "Printer Error.  Your printer is missing or no default printer has been configured yet.\r\r"
            "If you are using Windows 10 and have not installed a new printer yet, set the Microsoft PDF "
            "printer to be the default printer.",
            "Warning ! Error #  482 encountered during execution"},
        AdviceCase{"DoubleBlanks", 24, "Device timed out.  Fix problem and try again",
                   "Warning ! Error #  24 encountered during execution"},
        AdviceCase{
            "PathAccess", 75,
            "Path/ Filename access error.  Make sure files are not Write Protected.  See My Computer.  If "
            "data was backed up from a CD set the Read Only properity to OFF for all data files.",
            "Warning ! Error #  75 encountered during execution"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ReportErrorTest, FileNotFoundShowsNoBoxButClosesTheFiles) {
    int file = openCallerFile();
    int16_t number = 53;
    ReportError(number);
    EXPECT_TRUE(driver().messages().empty());
    EXPECT_FALSE(files::isOpen(file));
    EXPECT_EQ(number, 53);
}

TEST_F(ReportErrorTest, Error401IsIgnoredAndLeavesTheFilesOpen) {
    int file = openCallerFile();
    int16_t number = 401;
    ReportError(number);
    EXPECT_TRUE(driver().messages().empty());
    EXPECT_TRUE(files::isOpen(file));
}

TEST_F(ReportErrorTest, ErrorsEscapingAHandlerReachItOnceInstalled) {
    installErrorReporter();
    int file = openCallerFile();
    driver().answerMsgBox(forms::vbOK);

    forms::dispatch([] { rt::raise(rt::ErrPermissionDenied); });

    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Permission denied");
    EXPECT_EQ(driver().messages()[0].title, "Warning ! Error #  70 encountered during execution");
    EXPECT_FALSE(files::isOpen(file));
}

}  // namespace
