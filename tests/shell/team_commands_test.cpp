#include "shell/team_commands.h"

#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/text_box.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "shell/mainmenu.h"
#include "shell/shell_state.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TeamCommandsTest : public testkit::ProgramTest {
protected:
    FrmMainmenu& main() { return Mainmenu.get(); }
    void markTeamOpen(const std::string& file) {
        team().TeamFile = file;
        main().menuOpenFile.setEnabled(false);
    }
};

TEST_F(TeamCommandsTest, RecentTeamWhileATeamIsOpenAsksToCloseItFirst) {
    markTeamOpen("Lions.tm");
    team().RecentTeam1 = dataDir() + "Cubs.tm";
    team().RecentTeam2 = dataDir() + "Bears.tm";
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    main().OpenFileList_Click();
    main().OpenFileList2_Click();
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].prompt, "You must close Lions.tm first");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
    EXPECT_EQ(team().TeamFile, "Lions.tm");
}

TEST_F(TeamCommandsTest, StartUpFolderThatCannotBeEnteredAsksAgainWithTheOldProposal) {
    FrmMainmenu& m = main();
    m.menuPath.setCaption(dataDir());
    const std::string before = files::currentDir();
    files::mkdir(dataDir() + "season");
    driver().answerInput(dataDir() + "nowhere");
    driver().answerInput(dataDir() + "season");
    driver().answerMsgBox(forms::vbOK);
    m.menuPath_Click();
    ASSERT_EQ(driver().inputs().size(), 2u);
    EXPECT_EQ(driver().inputs()[0].prompt, "Enter path");
    EXPECT_EQ(driver().inputs()[0].title, "Set startup directory");
    EXPECT_EQ(driver().inputs()[1].defaultText, dataDir());
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, dataDir() + "nowhere is not a valid directory");
    EXPECT_EQ(m.menuPath.caption(), dataDir() + "season");
    EXPECT_TRUE(m.menuPath.checked());
    EXPECT_EQ(files::currentDir(), before);
}

TEST_F(TeamCommandsTest, StartUpFolderKeepsItsCaptionOnAnEmptyAnswer) {
    FrmMainmenu& m = main();
    m.menuPath.setCaption("");
    files::chdir(dataDir());
    driver().answerInput("");
    m.menuPath_Click();
    ASSERT_EQ(driver().inputs().size(), 1u);
    // The current folder as the system reports it.
    EXPECT_EQ(driver().inputs()[0].defaultText, dataDir().substr(0, dataDir().size() - 1));
    EXPECT_EQ(m.menuPath.caption(), "");
    EXPECT_FALSE(m.menuPath.checked());
}

TEST_F(TeamCommandsTest, ArchiveRefusesAFileWithoutExtension) {
    driver().answerMsgBox(forms::vbOK);
    driver().answerFile(dataDir() + "Lions");
    driver().answerMsgBox(forms::vbOK);
    main().mnuArchiveTeam_Click();
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].title, "Archive Team");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKCancel);
    EXPECT_EQ(driver().messages()[1].prompt, "Invalid file type selected");
    EXPECT_EQ(team().BrowseDir, dataDir());
}

TEST_F(TeamCommandsTest, ArchiveOfTheOpenTeamAsksForNoFile) {
    markTeamOpen("Lions.tm");
    team().DataDir = dataDir();
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbCancel);
    main().mnuArchiveTeam_Click();
    EXPECT_TRUE(driver().dialogs().empty());
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[1].prompt,
              "Ok to make an archive file of team Lions.tm to " + dataDir() + "Lions.ar");
    EXPECT_EQ(main().menuBackupA[2].tag(), "");
}

TEST_F(TeamCommandsTest, DeleteStartsInTheDataFolderAndEndsQuietlyOnACancelledDialog) {
    team().DataDir = dataDir() + "season/";
    driver().answerFile("");
    main().menuDelete_Click();
    ASSERT_EQ(driver().dialogs().size(), 1u);
    EXPECT_EQ(driver().dialogs()[0].start, dataDir() + "season/");
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(TeamCommandsTest, DeleteAsksItsConfirmationAfterAnEarlierCancelledDialog) {
    FrmMainmenu& m = main();
    shell().DialogCancelled = -1;
    driver().answerFile(dataDir() + "Lions.tm");
    driver().answerMsgBox(forms::vbNo);
    driver().answerMsgBox(forms::vbCancel);
    m.menuDelete_Click();
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "Would you like to make an archive file of team Lions.tm before you delete it?");
    EXPECT_EQ(driver().messages()[0].title, "Archive before Delete?");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNoCancel);
    EXPECT_EQ(driver().messages()[1].title, "Confirm Delete");
    EXPECT_EQ(team().BrowseDir, dataDir());
}

TEST_F(TeamCommandsTest, DeleteKeepsTheTeamWhenItsArchiveFails) {
    testkit::writeBytes(dataDir() + "Lions.tm", "Lions\r\n");
    files::mkdir(dataDir() + "Lions.ar");  // the archive cannot be written over a folder
    driver().answerFile(dataDir() + "Lions.tm");
    driver().answerMsgBox(forms::vbYes);
    driver().answerMsgBox(forms::vbOK);
    main().menuDelete_Click();
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_NE(driver().messages()[1].title.find("75"), std::string::npos);
    EXPECT_TRUE(files::exists(dataDir() + "Lions.tm"));
}

TEST_F(TeamCommandsTest, CloseTeamUnloadsTheTeamWindowsAndSwitchesTheToolbar) {
    FrmMainmenu& m = main();
    frmTeamsOpen.get();
    frmGames.get();
    m.GroupPush3D1[0].setEnabled(false);
    m.GroupPush3D1[1].setEnabled(true);
    m.menuOpenFile.setEnabled(false);
    m.lblTabs[1].setCaption("ROSTER");
    m.menuClose_Click();
    EXPECT_FALSE(frmTeamsOpen.isLoaded());
    EXPECT_FALSE(frmGames.isLoaded());
    EXPECT_TRUE(m.GroupPush3D1[0].enabled());
    EXPECT_FALSE(m.GroupPush3D1[1].enabled());
    EXPECT_TRUE(m.menuOpenFile.enabled());
    EXPECT_EQ(m.lblTabs[1].caption(), "TEAMS");
}

TEST_F(TeamCommandsTest, WindowListBringsTheNamedWindowBack) {
    EXPECT_EQ(windowListTarget(1), "frmTeamsOpen");
    EXPECT_EQ(windowListTarget(2), "frmGames");
    EXPECT_EQ(windowListTarget(3), "frmListbox");
    EXPECT_EQ(windowListTarget(4), "frmCalc");
    EXPECT_EQ(windowListTarget(7), "");
    FrmGames& g = frmGames.get();
    g.show();
    g.setWindowState(forms::vbMinimized);
    main().menuChangeWindow_Click(2);
    EXPECT_EQ(g.windowState(), forms::vbNormal);
    main().menuChangeWindow_Click(7);
}

TEST_F(TeamCommandsTest, TechnicalSupportNoticeNamesTheHours) {
    driver().answerMsgBox(forms::vbOK);
    main().menuTechnical_Click();
    ASSERT_EQ(driver().messages().size(), 1u);
    const auto& shown = driver().messages()[0];
    EXPECT_EQ(shown.title, "Technical Support Line");
    EXPECT_EQ(shown.flags, forms::vbInformation);
    EXPECT_NE(shown.prompt.find("We will accept calls up to 6:00 pm Eastern Standard Time"),
              std::string::npos);
    EXPECT_NE(shown.prompt.find("Monday thru Friday"), std::string::npos);
}

class FrmNotes : public forms::Form {
public:
    forms::TextBox txtNotes{this, "txtNotes"};
    FrmNotes() : Form("frmNotes") { txtNotes.move(0, 0, 3000, 300); }
};

TEST_F(TeamCommandsTest, CopyCutAndPasteWorkOnTheActiveTextBox) {
    forms::FormRef<FrmNotes> notes;
    FrmNotes& w = notes.get();
    w.show();
    w.txtNotes.setText("Lions win");
    w.txtNotes.setFocus();
    w.txtNotes.setSelStart(0);
    w.txtNotes.setSelLength(5);
    FrmMainmenu& m = main();
    m.mnuCopyPaste_Click(1);
    EXPECT_EQ(forms::driver().clipboardText(), "Lions");
    EXPECT_EQ(w.txtNotes.text(), "Lions win");
    m.mnuCopyPaste_Click(2);
    EXPECT_EQ(w.txtNotes.text(), " win");
    w.txtNotes.setSelStart(4);
    m.mnuCopyPaste_Click(3);
    EXPECT_EQ(w.txtNotes.text(), " winLions");
    notes.unload();
}

}  // namespace
