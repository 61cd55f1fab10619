// What ships in resources/ is put in place on the first start only, and never over a user's file.
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "shell/first_start.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string kResources = std::string(TAVRIX_SOURCE_DIR) + "/resources";

using FirstStartTest = testkit::ProgramTest;

TEST_F(FirstStartTest, CopiesTheShippedFilesOnceAndKeepsTheUsersOwn) {
    testkit::writeBytes(dataDir() + "sample.GAM", "the user's games\r\n");
    EXPECT_EQ(provideFirstStartFiles(kResources, dataDir(), programDir()), dataDir() + "sample.tm");
    EXPECT_EQ(testkit::compareFiles(programDir() + "defaults.inf", kResources + "/defaults.inf"), "");
    EXPECT_EQ(testkit::compareFiles(dataDir() + "sample.tm", kResources + "/sample/sample.tm"), "");
    EXPECT_EQ(testkit::readBytes(dataDir() + "sample.GAM"), "the user's games\r\n");

    std::filesystem::remove(dataDir() + "sample.1");
    EXPECT_EQ(provideFirstStartFiles(kResources, dataDir(), programDir()), "") << "not a first start";
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "sample.1")) << "a deleted sample file stays deleted";
}

TEST_F(FirstStartTest, MissingResourcesOrFoldersAreNoError) {
    const std::string data = dataDir() + "new/data/";
    const std::string program = dataDir() + "new/program/";
    EXPECT_EQ(provideFirstStartFiles(dataDir() + "no-resources", data, program), "");
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_TRUE(std::filesystem::is_directory(program));
    EXPECT_FALSE(std::filesystem::exists(program + "defaults.inf"));
}

}  // namespace
