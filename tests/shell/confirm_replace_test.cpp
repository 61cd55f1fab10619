#include "shell/frmconfirmreplace.h"

#include "platform/testkit/program_test.h"
#include "shell/mainmenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ConfirmReplaceTest : public testkit::ProgramTest {
protected:
    // Asks the file question as the backup and restore do; the user presses button `answer`.
    std::string askReplace(int answer) {
        FrmConfirmReplace& w = frmConfirmReplace.get();
        w.lblHeading[0].setCaption("This folder already contains a team file named Lions");
        w.lblPath[1].setCaption(dataDir() + "backup/Lions.tm");
        w.lblPath[2].setCaption(dataDir() + "Lions.tm");
        driver().answerModal("frmConfirmReplace", [answer](forms::Form& f) {
            static_cast<FrmConfirmReplace&>(f).Command1[answer].userClick();
        });
        w.showModal();
        return w.Command1[0].tag();
    }
};

TEST_F(ConfirmReplaceTest, YesAndNoAnswerThroughTheTagOfTheYesButton) {
    EXPECT_EQ(askReplace(1), "Cancel");
    EXPECT_EQ(askReplace(0), "");  // Yes after an earlier No
    EXPECT_EQ(askReplace(1), "Cancel");

    // Hidden, not unloaded: what the caller put in stays for it to read.
    ASSERT_TRUE(frmConfirmReplace.isLoaded());
    EXPECT_FALSE(frmConfirmReplace->visible());
    EXPECT_EQ(frmConfirmReplace->lblPath[2].caption(), dataDir() + "Lions.tm");
}

TEST_F(ConfirmReplaceTest, ShowsTheFixedTextsOfTheFileQuestion) {
    FrmConfirmReplace& w = frmConfirmReplace.get();
    EXPECT_EQ(w.caption(), "Confirm Team File Replace");
    EXPECT_EQ(w.Label1.caption(), "Would you like to replace the existing file");
    EXPECT_EQ(w.Label2.caption(), "with this one?");
    EXPECT_EQ(w.Label3.caption(), "Last Modified on:");
    EXPECT_EQ(w.Label4.caption(), "Last Modified on:");
    EXPECT_EQ(w.Label5[1].caption(), "From:");
    EXPECT_EQ(w.Label5[0].caption(), "To:");
    EXPECT_EQ(w.Command1[0].caption(), "Yes");
    EXPECT_EQ(w.Command1[1].caption(), "No");
    EXPECT_FALSE(w.pctTallmark.visible());
}

TEST_F(ConfirmReplaceTest, LoadingCentresItOnTheMainWindowOnlyOnce) {
    Mainmenu->move(600, 300, 12000, 9000);
    FrmConfirmReplace& w = frmConfirmReplace.get();
    EXPECT_EQ(w.top(), 300 + 9000 / 2 - w.height() / 2);
    EXPECT_EQ(w.left(), 600 + 12000 / 2 - w.width() / 2);

    Mainmenu->move(0, 0);
    askReplace(0);
    EXPECT_EQ(w.left(), 600 + 12000 / 2 - w.width() / 2);
}

struct PlayerActionCase {
    int index;
    std::string caption;
    std::string hintStart;
};

TEST_F(ConfirmReplaceTest, PlayerActionsAnswerWithTheirIndexAndExplainThemselves) {
    const std::vector<PlayerActionCase> cases = {
        {0, "Replace", "Replace: Remove the existing game stats"},
        {1, "Combine", "Combine: Combine the existing game stats"},
        {2, "Skip Player", "Skip: Skip this players new (imported) stats"},
        {3, "Cancel Import", "Cancel: Stop importing stats for this game."},
    };
    FrmConfirmReplace& w = frmConfirmReplace.get();
    w.pctTallmark.setVisible(true);
    w.lblReplace.setCaption(
        "Player Ann Lee is already in the game.  What to you want to do with the new "
        "statistics for this player? ");
    for (const PlayerActionCase& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(w.cmdPlayerReplace[c.index].caption(), c.caption);
        driver().answerModal("frmConfirmReplace", [&c](forms::Form& f) {
            auto& window = static_cast<FrmConfirmReplace&>(f);
            window.cmdPlayerReplace[c.index].userMouseMove(0, 0, 10, 10);
            EXPECT_EQ(window.lblStatus.caption().rfind(c.hintStart, 0), 0u) << window.lblStatus.caption();
            window.cmdPlayerReplace[c.index].userClick();
        });
        w.showModal();
        EXPECT_EQ(w.cmdPlayerReplace[0].tag(), std::to_string(c.index));
        EXPECT_FALSE(w.visible());
    }
}

TEST_F(ConfirmReplaceTest, TheCloseBoxUnloadsSoTheNextWindowAnswersYes) {
    askReplace(1);
    ASSERT_TRUE(frmConfirmReplace->userClose());
    EXPECT_FALSE(frmConfirmReplace.isLoaded());
    EXPECT_EQ(frmConfirmReplace->Command1[0].tag(), "");
}

}  // namespace
