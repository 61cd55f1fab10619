#include "core/team_copy.h"
#include "platform/files/attributes.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"
#include "recorded_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teamops::crlf;
using teamops::fileNames;

class TeamCopyTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        from_ = dataDir() + "team/";
        to_ = dataDir() + "backup/";
        files::mkdir(from_);
        files::mkdir(to_);
        testkit::writeBytes(from_ + "Lions.tm", "Lions|2024||\r\nlayouts\r\nAl|1||\rno line end");
        testkit::writeBytes(from_ + "Lions.gam", crlf({"g1", "n1", "s1"}));
        for (const char* name :
             {"Lions.1", "Lions.C1", "Lions.l2", "Lions.car", "types.dat", "Lions.bks", "Hawks.tm"})
            testkit::writeBytes(from_ + name, crlf({name}));
    }
    TeamCopy copy(bool backupRecord, RecordedProgress& progress) {
        return copyTeamFiles(from_, to_, "Lions", "Backing up ", backupRecord, 4999, progress);
    }
    std::string from_;
    std::string to_;
};

TEST_F(TeamCopyTest, CopiesEveryFileOfTheTeamAndTheSharedPickLists) {
    RecordedProgress progress;
    const TeamCopy copied = copy(true, progress);
    EXPECT_EQ(copied.outcome, TeamCopy::Outcome::Copied);
    EXPECT_EQ(copied.gameListLines, 3);
    EXPECT_EQ(fileNames(to_), (std::vector<std::string>{"Lions.1", "Lions.C1", "Lions.GAM", "Lions.bks",
                                                        "Lions.car", "Lions.l2", "Lions.tm", "types.dat"}));
    EXPECT_EQ(testkit::readBytes(to_ + "Lions.tm"), testkit::readBytes(from_ + "Lions.tm"))
        << "byte for byte";
    EXPECT_EQ(progress.steps.front(),
              (std::pair<int16_t, std::string>{5, "Backing up " + from_ + "Lions.tm"}));
}

TEST_F(TeamCopyTest, ABackupLeavesTheBackupRecordToItsCaller) {
    RecordedProgress progress;
    copy(false, progress);
    EXPECT_FALSE(files::exists(to_ + "Lions.bks"));
}

TEST_F(TeamCopyTest, AFileThatCannotBeCopiedStopsTheCopyAndIsNamed) {
    files::mkdir(to_ + "Lions.car");
    RecordedProgress progress;
    const TeamCopy copied = copy(true, progress);
    EXPECT_EQ(copied.outcome, TeamCopy::Outcome::FileNotCopied);
    EXPECT_EQ(copied.file, from_ + "Lions.car");
    EXPECT_NE(copied.error, 0);
    EXPECT_FALSE(files::exists(to_ + "types.dat")) << "nothing after it is copied";
}

struct UnwritableRosterCase {
    const char* label;
    bool ontoItself;  // otherwise the destination's roster is read-only
    int error;
};

class UnwritableRoster : public TeamCopyTest, public ::testing::WithParamInterface<UnwritableRosterCase> {};

// The numbers the platform gives every copy: 75 for a read-only file, 70 for the file itself.
TEST_P(UnwritableRoster, StopsTheCopyWithTheOriginalsError) {
    const UnwritableRosterCase& c = GetParam();
    if (c.ontoItself) {
        to_ = from_;
    } else {
        testkit::writeBytes(to_ + "LIONS.TM", "kept\r\n");
        files::setAttr(to_ + "LIONS.TM", files::AttrReadOnly);
    }
    RecordedProgress progress;
    const TeamCopy copied = copy(true, progress);
    EXPECT_EQ(copied.outcome, TeamCopy::Outcome::RosterNotWritten);
    EXPECT_EQ(copied.error, c.error);
    EXPECT_EQ(copied.file, from_ + "Lions.tm");
    if (!c.ontoItself) {
        EXPECT_EQ(testkit::readBytes(to_ + "LIONS.TM"), "kept\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Destinations, UnwritableRoster,
                         ::testing::Values(UnwritableRosterCase{"ReadOnly", false, rt::ErrPathFileAccess},
                                           UnwritableRosterCase{"TheSourceItself", true,
                                                                rt::ErrPermissionDenied}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(TeamCopyTest, AMissingRosterCopiesNothing) {
    RecordedProgress progress;
    const TeamCopy copied = copyTeamFiles(from_, to_, "Tigers", "Backing up ", true, 4999, progress);
    EXPECT_EQ(copied.outcome, TeamCopy::Outcome::RosterUnreadable);
    EXPECT_EQ(copied.error, rt::ErrFileNotFound);
    EXPECT_TRUE(fileNames(to_).empty());
}

TEST_F(TeamCopyTest, ACancelStopsBeforeTheNextFile) {
    RecordedProgress progress(1);
    EXPECT_EQ(copy(true, progress).outcome, TeamCopy::Outcome::Cancelled);
    EXPECT_EQ(fileNames(to_), std::vector<std::string>{"Lions.tm"});
}

}  // namespace
