// Outside programs: argument vectors without a shell, ending only our own children, and web
// addresses checked before the browser gets them.
#include "platform/sys/launcher.h"
#include "platform/rt/error.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

bool alive(int pid) { return ::kill(pid, 0) == 0; }

TEST(Launcher, EndsItsOwnChildWithItsChildrenAndNothingElse) {
    // The shell's own child shares the process group that endProcess signals.
    const int pid = sys::run("sh", {"-c", "sleep 30 & wait"});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(alive(pid));
    EXPECT_FALSE(sys::endProcess(getpid())) << "not a child of ours";
    EXPECT_FALSE(sys::endProcess(1));
    EXPECT_FALSE(sys::endProcess(0));
    EXPECT_TRUE(sys::endProcess(pid));
    for (int i = 0; i < 100 && ::kill(-pid, 0) == 0; ++i) {
        sys::run("true", {});  // each start collects the children that ended
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_NE(::kill(-pid, 0), 0) << "the group is gone";
    EXPECT_FALSE(sys::endProcess(pid)) << "an ended child is not ended twice";
}

TEST(Launcher, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("launcher_" + std::to_string(getpid()));
    const std::string tricky = "a b; rm -rf / $(echo no) 'q' \"d\"";
    const int pid = sys::run("sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "sh", tricky, out.string()});
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, tricky);
    std::filesystem::remove(out);
    sys::endProcess(pid);
}

TEST(Launcher, MissingProgramRaises53) {
    try {
        sys::run("no-such-program-tavrix", {});
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrFileNotFound);
    }
}

TEST(Launcher, OnlyWebAddressesGoToTheBrowser) {
    struct Row {
        const char* address;
        bool web;
    };
    const std::vector<Row> rows = {
        {"https://www.zarvostats.com/support/uac.html", true},
        {"HTTP://example.com", true},
        {"http://example.com/a?b=c&d=e", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"", false},
    };
    std::vector<std::vector<std::string>> opened;
    sys::setRunHook([&](const std::string& program, const std::vector<std::string>& args) {
        EXPECT_EQ(program, "xdg-open");
        opened.push_back(args);
        return 99;
    });
    for (const Row& r : rows) {
        EXPECT_EQ(sys::isWebAddress(r.address), r.web) << r.address;
        opened.clear();
        EXPECT_EQ(sys::openUrl(r.address), r.web) << r.address;
        EXPECT_EQ(opened.size(), r.web ? 1u : 0u) << r.address;
        if (r.web && !opened.empty()) {
            EXPECT_EQ(opened[0], std::vector<std::string>{r.address});
        }
    }
    sys::setRunHook({});
}

}  // namespace
