#include "core/team_move.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"
#include "recorded_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teamops::fileNames;

class TeamMoveTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        for (const char* name : {"Lions.tm", "Lions.gam", "Lions.car", "Lions.1", "LIONS.7", "Lions.bks",
                                 "Lions.L2", "Lions.c3", "Other.tm"})
            testkit::writeBytes(dataDir() + name, std::string(name) + "\r\n");
    }
    TeamRenameResult move(bool replace, RecordedProgress& progress) {
        return moveTeamFiles(dataDir(), "Lions", "Tigers", replace, 4, 4999, progress);
    }
    const std::vector<std::string> before_{"LIONS.7",   "Lions.1",   "Lions.L2", "Lions.bks", "Lions.c3",
                                           "Lions.car", "Lions.gam", "Lions.tm", "Other.tm"};
};

TEST_F(TeamMoveTest, EveryFileOfTheTeamTakesTheNewBaseName) {
    RecordedProgress progress;
    const TeamRenameResult done = move(false, progress);
    EXPECT_FALSE(done.cancelled || done.failed);
    EXPECT_TRUE(done.roster);
    EXPECT_TRUE(done.gameList);
    EXPECT_EQ(fileNames(dataDir()),
              (std::vector<std::string>{"Other.tm", "Tigers.1", "Tigers.7", "Tigers.C3", "Tigers.L2",
                                        "Tigers.bks", "Tigers.car", "Tigers.gam", "Tigers.tm"}));
    EXPECT_EQ(testkit::readBytes(dataDir() + "Tigers.7"), "LIONS.7\r\n");
    // Two player files of four roster lines: 80 % of 1/4 and 2/4, from 5 %.
    ASSERT_GE(progress.steps.size(), 2u);
    EXPECT_EQ(progress.steps[0],
              (std::pair<int16_t, std::string>{25, dataDir() + "Lions.1 to " + dataDir() + "Tigers.1"}));
    EXPECT_EQ(progress.steps[1].first, 45);
    EXPECT_EQ(progress.steps.back(), (std::pair<int16_t, std::string>{100, "Renaming Tigers complete"}));
    EXPECT_EQ(progress.statuses, std::vector<std::string>{"Renaming LiveGame files"});
}

TEST_F(TeamMoveTest, ACancelInThePlayerFilesPutsTheirNamesBack) {
    RecordedProgress progress(2);
    EXPECT_TRUE(move(false, progress).cancelled);
    EXPECT_EQ(fileNames(dataDir()), before_);
}

TEST_F(TeamMoveTest, AFileThatKeepsItsNameSendsEveryFileBack) {
    testkit::writeBytes(dataDir() + "Tigers.car", "another team's career\r\n");
    RecordedProgress progress;
    const TeamRenameResult done = move(false, progress);
    EXPECT_TRUE(done.failed);
    EXPECT_FALSE(done.roster);
    std::vector<std::string> expected = before_;
    expected.push_back("Tigers.car");
    EXPECT_EQ(fileNames(dataDir()), expected);
    EXPECT_EQ(testkit::readBytes(dataDir() + "Tigers.car"), "another team's career\r\n");
}

}  // namespace
