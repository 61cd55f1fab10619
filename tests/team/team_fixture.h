#pragma once
// The Lions fixture team copied into the test's data folder, and the checks on recorded
// messages that the team tests share.
#include "core/team_state.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "team/team_open.h"

#include <gtest/gtest.h>

#include <string>

class TeamTest : public testkit::ProgramTest {
protected:
    static std::string fixture(const std::string& name) {
        return std::string(TAVRIX_FIXTURES) + "/team/" + name;
    }

    void copyTeam() { testkit::copyFolder(std::string(TAVRIX_FIXTURES) + "/team", dataDir()); }

    // Opens the team as the Open Team menu does: TeamFile and DataDir themselves.
    void openTeam(const std::string& file = "Lions.tm") {
        TeamState& t = team();
        t.TeamFile = file;
        t.DataDir = dataDir();
        OpenTeamFile(t.TeamFile, t.DataDir);
    }

    void openLions() {
        copyTeam();
        openTeam();
        ASSERT_EQ(team().TeamChanged, "n") << "the fixture team did not open";
    }

    std::string data(const std::string& name) const { return testkit::readBytes(dataDir() + name); }

    // The oldest message not yet checked, with its text, title and flags.
    void expectMessage(const std::string& prompt, int flags, const std::string& title = "") {
        const auto& shown = driver().messages();
        ASSERT_LT(checked_, shown.size()) << "no message box: " << testkit::visible(prompt);
        const testkit::MsgBoxRecord& m = shown[checked_++];
        EXPECT_EQ(testkit::visible(m.prompt), testkit::visible(prompt));
        EXPECT_EQ(m.flags, flags);
        if (!title.empty()) {
            EXPECT_EQ(m.title, title);
        }
    }
    void expectNoMoreMessages() {
        const auto& shown = driver().messages();
        EXPECT_EQ(shown.size(), checked_)
            << (shown.size() > checked_ ? testkit::visible(shown[checked_].prompt) : "");
    }

private:
    size_t checked_ = 0;
};
