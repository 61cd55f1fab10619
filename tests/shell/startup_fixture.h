#pragma once
// The start-up and exit tests' fixture: defaults.inf texts, the Lions fixture team, the program's
// start, and outside programs recorded instead of started.
#include "platform/sys/launcher.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/reset_program.h"
#include "shell/frmvista.h"

#include <string>
#include <utility>
#include <vector>

// A defaults.inf of `count` lines (CR LF): plain values, with some lines replaced (1-based).
inline std::string defaultsLines(int count, const std::vector<std::pair<int, std::string>>& replaced = {}) {
    static const char* base[] = {" 1", " 3", " 1",        " 10", " 10",   " 9000",      " 12000",
                                 "",   "",   "&Sound On", "",    "plays", "C:\\RIDAZI", "-1",
                                 "-1", "0",  "",          "",    "",      "",           ""};
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k)
        lines.push_back(k < 21 ? base[k] : "");
    for (const auto& [line, text] : replaced)
        lines[static_cast<size_t>(line - 1)] = text;
    std::string bytes;
    for (const std::string& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

struct StartedProgram {
    std::string program;
    std::vector<std::string> args;
};

class StartupTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        testkit::ProgramTest::SetUp();
        sys::setRunHook([this](const std::string& program, const std::vector<std::string>& args) {
            started_.push_back({program, args});
            return 40000 + static_cast<int>(started_.size());
        });
    }
    void TearDown() override {
        sys::setRunHook({});
        testkit::ProgramTest::TearDown();
    }

    std::string fixture(const std::string& name) const { return std::string(TAVRIX_FIXTURES) + "/" + name; }
    void writeDefaults(const std::string& bytes) {
        testkit::writeBytes(programDir() + "defaults.inf", bytes);
    }
    std::string defaultsWritten() const { return testkit::readBytes(programDir() + "defaults.inf"); }
    void copyLions(const std::string& into = {}) { testkit::copyFolder(fixture("team"), dataDir() + into); }
    // A new run of the program: nothing of the last run is left but its files and settings.
    void restart(const std::vector<std::string>& args = {}) {
        testkit::resetProgram();
        startProgram(args);
    }
    const std::vector<StartedProgram>& started() const { return started_; }

    // The oldest message not yet checked.
    const testkit::MsgBoxRecord& nextMessage() {
        const auto& shown = driver().messages();
        if (checked_ >= shown.size()) {
            static const testkit::MsgBoxRecord none{"(no message)", "", -1, 0};
            return none;
        }
        return shown[checked_++];
    }
    size_t uncheckedMessages() { return driver().messages().size() - checked_; }

private:
    std::vector<StartedProgram> started_;
    size_t checked_ = 0;
};
