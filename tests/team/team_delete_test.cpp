#include "team/team_delete.h"
#include "core/team_state.h"
#include "game/game_load_state.h"
#include "platform/files/names.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using teamops::crlf;
using teamops::fileNames;
using teamops::fixture;
using teamops::rowName;

const std::string kSelectionHint = "Please make a selection using mouse or by pressing the <ALT> key";

class DeleteTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Mainmenu.get();
        teamDir_ = dataDir() + "teams/";
        testkit::copyFolder(fixture("archive/lions"), teamDir_);
        for (const char* name : {"lions.40", "Lions.4999", "Lions.5000", "Lions.l100", "LIONS.L101",
                                 "Lions.lin", "Lions.bks", "Lions.ba2", "Lions.str", "Lions.sts", "Lions.CAK",
                                 "Lions.skl", "Cubs.1", "Lions2.1", "Lions.ar"})
            testkit::writeBytes(teamDir_ + name, crlf({name}));
    }

    std::string teamDir_;
};

TEST_F(DeleteTest, RemovesTheTeamFilesAfterOkAndLeavesTheRest) {
    driver().answerMsgBox(forms::vbOK);
    int16_t flag = 0;
    std::string folder = dataDir() + "teams";
    DeleteTeam(flag, "Lions.tm", folder);

    EXPECT_EQ(flag, 1);
    EXPECT_EQ(folder, teamDir_);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Are you sure you want to DELETE the team file \r\r" + teamDir_ +
                                                 "Lions.tm\r\r along with all the player's data ?");
    EXPECT_EQ(driver().messages()[0].title, "Confirm Delete");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKCancel);
    // Kept: combination files, the line-up exports, snapshots above 100, player files above
    // RosterMax - 2, the archive, the shared pick lists and other teams.
    EXPECT_EQ(fileNames(teamDir_),
              (std::vector<std::string>{"Cubs.1", "LIONS.L101", "Lions.5000", "Lions.C1", "Lions.ar",
                                        "Lions.lin", "Lions.skl", "Lions2.1", "types.dat"}));
    EXPECT_EQ(frmStatus->lblStatusLine.caption(), kSelectionHint);
    EXPECT_FALSE(frmStatus->visible());
}

TEST_F(DeleteTest, ANameWithoutDotIsItsOwnBase) {
    testkit::writeBytes(teamDir_ + "Bears", "roster\r\n");
    testkit::writeBytes(teamDir_ + "Bears.3", "player\r\n");
    driver().answerMsgBox(forms::vbOK);
    int16_t flag = 0;
    DeleteTeam(flag, "Bears", teamDir_);
    EXPECT_FALSE(files::exists(teamDir_ + "Bears"));
    EXPECT_FALSE(files::exists(teamDir_ + "Bears.3"));
    EXPECT_TRUE(files::exists(teamDir_ + "Lions.tm"));
}

struct KeptCase {
    const char* label;
    std::function<void()> setup;
    int16_t flagIn;
    std::vector<int> answers;
    std::vector<std::string> messages;
    int16_t flagOut;
};

class DeleteRefused : public DeleteTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(DeleteRefused, DeletesNothing) {
    const KeptCase& c = GetParam();
    const std::vector<std::string> before = fileNames(teamDir_);
    if (c.setup) c.setup();
    for (int answer : c.answers)
        driver().answerMsgBox(answer);
    int16_t flag = c.flagIn;
    DeleteTeam(flag, "Lions.tm", teamDir_);
    ASSERT_EQ(driver().messages().size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i)
        EXPECT_TRUE(driver().messages()[i].prompt.starts_with(c.messages[i]))
            << driver().messages()[i].prompt;
    EXPECT_EQ(flag, c.flagOut);
    EXPECT_EQ(fileNames(teamDir_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteRefused,
    ::testing::Values(KeptCase{"UnsavedGameY", [] { gameLoad().GameChanged = "Y"; }, 0, {}, {}, 0},
                      KeptCase{"UnsavedGameO", [] { gameLoad().GameChanged = "O"; }, 0, {}, {}, 0},
                      KeptCase{"TeamOpen",
                               [] { Mainmenu->menuOpenFile.setEnabled(false); },
                               0,
                               {forms::vbOK},
                               {"You must close Lions.tm first"},
                               0},
                      KeptCase{"EarlierDialogCancelled", {}, -1, {}, {}, -1},
                      KeptCase{"Cancel", {}, 0, {forms::vbCancel}, {"Are you sure you want to DELETE"}, 2}),
    rowName<KeptCase>);

}  // namespace
