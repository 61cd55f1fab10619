#include "core/team_state.h"
#include "platform/testkit/golden.h"
#include "shell/mainmenu.h"
#include "shell/program_exit.h"
#include "team/frmteamsopen.h"
#include "team/team_backup.h"
#include "team_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CloseCase {
    const char* name;
    bool playerEdit;  // a player's field rather than the team's name
    int answer;
    bool saved;
    bool closed;
};

class CloseTeamTest : public TeamTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    void edit(bool playerEdit) {
        FrmTeamsOpen& w = frmTeamsOpen.get();
        if (playerEdit)
            w.txtName.setText("Alan Quick");
        else
            w.txtTeam.setText("Tigers");
    }
    static std::string edited(bool playerEdit) { return playerEdit ? "Alan Quick|" : "Tigers|"; }
};

TEST_P(CloseTeamTest, UnsavedChangesAreAskedAboutAndCancelKeepsTheTeamOpen) {
    const CloseCase& c = GetParam();
    openLions();
    Mainmenu->show();
    const std::string before = data("Lions.tm");
    edit(c.playerEdit);
    driver().answerMsgBox(c.answer);
    ASSERT_TRUE(Mainmenu->menuClose.userClick());
    expectMessage("OK To Save Changes To Lions.tm", forms::vbYesNoCancel);
    expectNoMoreMessages();
    const std::string after = data("Lions.tm");
    EXPECT_EQ(after.find(edited(c.playerEdit)) != std::string::npos, c.saved) << after;
    if (!c.saved) {
        EXPECT_EQ(after, before);
    }
    EXPECT_EQ(frmTeamsOpen.isLoaded(), !c.closed);
    EXPECT_EQ(Mainmenu->menuOpenFile.enabled(), c.closed);
    if (!c.closed) {
        EXPECT_EQ(c.playerEdit ? frmTeamsOpen->txtName.text() : frmTeamsOpen->txtTeam.text(),
                  c.playerEdit ? "Alan Quick" : "Tigers");
        return;
    }
    EXPECT_EQ(team().TeamChanged, "N");
    // Nothing is left pending: Open Team opens the next team without asking again.
    driver().answerFile(dataDir() + "Lions.tm");
    ASSERT_TRUE(Mainmenu->menuOpenFile.userClick());
    EXPECT_TRUE(frmTeamsOpen.isLoaded());
    EXPECT_EQ(team().TeamChanged, "n");
    expectNoMoreMessages();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseTeamTest,
    ::testing::Values(CloseCase{"YesSavesTheTeam", false, forms::vbYes, true, true},
                      CloseCase{"YesSavesThePlayer", true, forms::vbYes, true, true},
                      CloseCase{"NoDropsTheChanges", false, forms::vbNo, false, true},
                      CloseCase{"CancelKeepsTheTeamOpen", false, forms::vbCancel, false, false},
                      CloseCase{"CancelKeepsThePlayerEdit", true, forms::vbCancel, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TeamTest, ASwitchedCareerBoxIsSavedWithoutAsking) {
    openLions();
    Mainmenu->show();
    frmTeamsOpen->chkCareer.setValue(1);
    ASSERT_EQ(team().TeamChanged, "C");
    ASSERT_TRUE(Mainmenu->menuClose.userClick());
    expectNoMoreMessages();
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
    EXPECT_NE(data("Lions.tm").find("32~4~ 1~"), std::string::npos) << data("Lions.tm");
}

TEST_F(TeamTest, AnUnchangedTeamClosesWithoutAsking) {
    openLions();
    Mainmenu->show();
    ASSERT_TRUE(Mainmenu->menuClose.userClick());
    expectNoMoreMessages();
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
    EXPECT_TRUE(Mainmenu->menuOpenFile.enabled());
}

TEST_F(TeamTest, ARestoreLeavesATeamKeptOpenAlone) {
    openLions();
    Mainmenu->show();
    frmTeamsOpen->txtTeam.setText("Tigers");
    driver().answerMsgBox(forms::vbCancel);
    BackupTeam(kRestoreMode);
    expectMessage("OK To Save Changes To Lions.tm", forms::vbYesNoCancel);
    expectNoMoreMessages();
    EXPECT_TRUE(driver().dialogs().empty()) << "no backup was asked for";
    EXPECT_TRUE(frmTeamsOpen.isLoaded());
    EXPECT_EQ(frmTeamsOpen->txtTeam.text(), "Tigers");
}

TEST_F(TeamTest, AfterClosingWithoutSavingExitHasNothingToAsk) {
    openLions();
    Mainmenu->show();
    frmTeamsOpen->txtTeam.setText("Tigers");
    driver().answerMsgBox(forms::vbNo);
    ASSERT_TRUE(Mainmenu->menuClose.userClick());
    expectMessage("OK To Save Changes To Lions.tm", forms::vbYesNoCancel);
    EXPECT_TRUE(settleRosterChanges());
    expectNoMoreMessages();
}

}  // namespace
