#include "core/team_delete_files.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"
#include "recorded_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teamops::fileNames;

class DeleteTeamFilesTest : public testkit::ProgramTest {};

TEST_F(DeleteTeamFilesTest, RemovesEveryFileOfTheTeamAndLeavesTheRest) {
    for (const char* name :
         {"Lions.tm", "Lions.1", "LIONS.12", "Lions.gam", "lions.CAR", "Lions.bak", "Lions.l7", "Lions.bks",
          "Lions.x", "Lions.0", "Lions.5000", "Hawks.tm", "types.dat"})
        testkit::writeBytes(dataDir() + name, "x\r\n");
    RecordedProgress progress;
    deleteTeamFiles(dataDir(), "Lions.tm", 4999, progress);
    EXPECT_EQ(fileNames(dataDir()),
              (std::vector<std::string>{"Hawks.tm", "Lions.0", "Lions.5000", "Lions.x", "types.dat"}));
    EXPECT_EQ(progress.statuses.front(), "Removing file " + dataDir() + "Lions.tm");
    EXPECT_EQ(progress.steps.back(), (std::pair<int16_t, std::string>{
                                         100, "Deleting Live Game Files for " + dataDir() + "Lions.tm"}));
}

}  // namespace
