// The real program started offscreen in fresh folders: a first start puts the shipped files in
// place, opens the sample team and, told to exit, leaves through File, Exit with defaults.inf.
#include "platform/sys/settings_store.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/test_environment.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Runs the program with --exit-after-start; returns its exit status, or -1 when it hung.
int runProgramOnce() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> argv = {const_cast<char*>(TAVRIX_PROGRAM), const_cast<char*>("--exit-after-start"),
                               nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, TAVRIX_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return -2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        out.push_back(bytes.substr(start, p - start));
    return out;
}

TEST(ProgramStart, FirstStartOpensTheSampleTeamAndExitsCleanly) {
    testkit::TestEnvironment env;
    ASSERT_EQ(runProgramOnce(), 0);
    EXPECT_TRUE(std::filesystem::exists(env.dataDir() + "sample.tm"));
    const std::vector<std::string> first = lines(testkit::readBytes(env.programDir() + "defaults.inf"));
    ASSERT_EQ(first.size(), 21u);
    EXPECT_EQ(first[7], env.dataDir() + "sample.tm") << "the sample team was opened";
    EXPECT_EQ(first[12], "C:\\RIDAZI");

    // The next start, set to open the last team, opens it again and changes nothing else.
    sys::resetSettingsStore();
    sys::saveSetting("KVLR6", "Defaults", " 0", " 2");
    ASSERT_EQ(runProgramOnce(), 0);
    const std::vector<std::string> second = lines(testkit::readBytes(env.programDir() + "defaults.inf"));
    EXPECT_EQ(second, first);
    sys::resetSettingsStore();
}

}  // namespace
