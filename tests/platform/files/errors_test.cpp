#include "platform/files/attributes.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/rt/error.h"
#include "tests/platform/files/file_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using files::Mode;

// Each row fails for real in a folder holding "Lions.tm", "ro.tm" (read-only), the folder "Sub"
// and file number 1 open for input on Lions.tm.
struct ErrorCase {
    const char* label;
    std::function<void(const std::string& root)> action;
    int number;
};

class FileErrors : public files_test::TempFolderTest, public ::testing::WithParamInterface<ErrorCase> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        writeBytes("Lions.tm", "one line\r\n");
        writeBytes("ro.tm", "x");
        files::setAttr(path("ro.tm"), files::AttrReadOnly);
        makeFolder("Sub");
        files::open(path("Lions.tm"), Mode::Input, 1);
    }
};

TEST_P(FileErrors, RaisesTheOriginalsNumber) {
    const ErrorCase& c = GetParam();
    try {
        c.action(root_);
        FAIL() << c.label << ": no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), c.number) << c.label << ": " << e.what();
    }
}

const ErrorCase kCases[] = {
    {"InputOfAMissingFile", [](const std::string& r) { files::open(r + "Hawks.tm", Mode::Input, 2); }, 53},
    {"GetAttrOfAMissingFile", [](const std::string& r) { files::getAttr(r + "Hawks.tm"); }, 53},
    {"KillOfAMissingFile", [](const std::string& r) { files::kill(r + "Hawks.tm"); }, 53},
    {"CopyOfAMissingFile", [](const std::string& r) { files::fileCopy(r + "Hawks.tm", r + "x"); }, 53},
    {"FileLenOfAMissingFile", [](const std::string& r) { files::fileLen(r + "Hawks.tm"); }, 53},
    {"InputInAMissingFolder", [](const std::string& r) { files::open(r + "No/x.tm", Mode::Input, 2); }, 76},
    {"OutputInAMissingFolder", [](const std::string& r) { files::open(r + "No/x.tm", Mode::Output, 2); }, 76},
    {"OutputBelowAFile", [](const std::string& r) { files::open(r + "Lions.tm/x", Mode::Output, 2); }, 76},
    {"CopyIntoAMissingFolder", [](const std::string& r) { files::fileCopy(r + "Lions.tm", r + "No/x"); }, 76},
    {"ChdirToAMissingFolder", [](const std::string& r) { files::chdir(r + "No"); }, 76},
    {"MkdirBelowAMissingFolder", [](const std::string& r) { files::mkdir(r + "No/Sub"); }, 76},
    {"LineInputPastTheEnd",
     [](const std::string&) {
         files::lineInput(1);
         files::lineInput(1);
     },
     62},
    {"OutputOverAReadOnlyFile", [](const std::string& r) { files::open(r + "RO.TM", Mode::Output, 2); }, 75},
    {"AppendToAReadOnlyFile", [](const std::string& r) { files::open(r + "ro.tm", Mode::Append, 2); }, 75},
    {"PutIntoAReadOnlyFile",
     [](const std::string& r) {
         files::open(r + "ro.tm", Mode::Binary, 2);
         files::putBytes(2, "y");
     },
     75},
    {"CopyOverAReadOnlyFile", [](const std::string& r) { files::fileCopy(r + "Lions.tm", r + "ro.tm"); }, 75},
    {"NumberInUse", [](const std::string& r) { files::open(r + "new.tm", Mode::Output, 1); }, 55},
    {"OutputOfAFileOpenForInput", [](const std::string& r) { files::open(r + "LIONS.tm", Mode::Output, 2); },
     55},
    {"KillOfAnOpenFile", [](const std::string& r) { files::kill(r + "lions.tm"); }, 55},
    {"NameOfAnOpenFile", [](const std::string& r) { files::name(r + "lions.tm", r + "x.tm"); }, 55},
    {"UnknownFileNumber", [](const std::string&) { files::lineInput(7); }, 52},
    {"FileNumberZero", [](const std::string& r) { files::open(r + "x", Mode::Output, 0); }, 52},
    {"FileNumberAbove511", [](const std::string& r) { files::open(r + "x", Mode::Output, 512); }, 52},
    {"GetAttrOfAnEmptyName", [](const std::string&) { files::getAttr(""); }, 52},
    {"SetAttrOfAnOpenFile", [](const std::string& r) { files::setAttr(r + "lions.tm", 0); }, 55},
    {"EmptyName", [](const std::string&) { files::open("", Mode::Output, 2); }, 52},
    {"WildcardInAName", [](const std::string& r) { files::open(r + "*.tm", Mode::Output, 2); }, 52},
    {"NameOntoAnExistingFile",
     [](const std::string& r) {
         files::close(1);
         files::name(r + "lions.tm", r + "RO.tm");
     },
     58},
    {"OpenAFolderAsAFile", [](const std::string& r) { files::open(r + "sub", Mode::Input, 2); }, 75},
    {"OutputOverAFolder", [](const std::string& r) { files::open(r + "SUB", Mode::Output, 2); }, 75},
    {"MkdirOfAnExistingFolder", [](const std::string& r) { files::mkdir(r + "sub"); }, 75},
    {"RmdirOfAFolderNotEmpty",
     [](const std::string& r) {
         files::open(r + "Sub/x", Mode::Output, 2);
         files::close(2);
         files::rmdir(r + "sub");
     },
     75},
    {"KillOfAReadOnlyFile", [](const std::string& r) { files::kill(r + "ro.tm"); }, 75},
    {"PrintToAnInputFile", [](const std::string&) { files::print(1, "x"); }, 54},
    {"GetFromAnInputFile", [](const std::string&) { files::getBytes(1, 1); }, 54},
    {"SeekBeforeTheStart",
     [](const std::string& r) {
         files::open(r + "b.bin", Mode::Binary, 2);
         files::seek(2, 0);
     },
     63},
};

INSTANTIATE_TEST_SUITE_P(Failures, FileErrors, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.label); });

}  // namespace
