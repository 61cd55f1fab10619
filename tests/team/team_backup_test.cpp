#include "team/team_backup.h"
#include "core/team_state.h"
#include "game/game_load_state.h"
#include "platform/files/attributes.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/rt/text.h"
#include "platform/sys/settings_store.h"
#include "platform/testkit/expect_file.h"
#include "platform/testkit/file_size_limit.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"
#include "shell/frmabout.h"
#include "shell/frmconfirmreplace.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using teamops::crlf;
using teamops::fileNames;
using teamops::fixture;
using teamops::rowName;
using testkit::setModifiedTime;

const std::string kBreak2 = "\r\r";

class BackupTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Mainmenu.get();
        source_ = dataDir() + "lions/";
        backup_ = dataDir() + "backup/";
        testkit::copyFolder(fixture("archive/lions"), source_);
        // Player file 90 lies beyond 51 missing numbers; the pick lists are shared by the folder.
        for (const char* name : {"Lions.90", "fields.dat", "weather.dat", "Opponent.dat"})
            testkit::writeBytes(source_ + name, crlf({name}));
        files::mkdir(backup_);
        TeamState& t = team();
        t.DataDir = source_;
        t.RecentTeam1 = source_ + "Lions.tm";
    }

    void answerReplaceWindow(int button) {
        driver().answerModal("frmConfirmReplace", [button](forms::Form& window) {
            static_cast<FrmConfirmReplace&>(window).Command1[button].userClick();
        });
    }
    void backUp() {
        int16_t mode = kBackupMode;
        BackupTeam(mode);
    }
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const auto& message : driver().messages())
            out.push_back(message.prompt);
        return out;
    }

    std::string source_;
    std::string backup_;
};

TEST_F(BackupTest, CopiesEveryTeamFileAndWritesTheBackupRecord) {
    const std::string startFolder = files::currentDir();
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(backup_);
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    backUp();

    ASSERT_EQ(driver().dialogs().size(), 2u);
    EXPECT_EQ(driver().dialogs()[0].title, "Select a Team File to Backup");
    EXPECT_EQ(driver().dialogs()[1].title, "Select a folder to backup to");
    EXPECT_EQ(driver().dialogs()[1].kind, testkit::DialogKind::Folder);
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "Ok to Backup Team From: " + source_ + "Lions\r\rTo the folder: " + dataDir() + "backup");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKCancel);
    EXPECT_EQ(driver().messages()[1].prompt,
              "Backing up Complete!\r\rUse Restore from Backup to move this team to another computer.");
    EXPECT_EQ(driver().messages()[1].flags, forms::vbInformation);

    std::vector<std::string> expected{"Lions.GAM", "Lions.90",   "Lions.C1",    "Lions.bks",   "Lions.car",
                                      "Lions.def", "Lions.l3",   "Lions.lea",   "Lions.lud",   "Lions.tm",
                                      "types.dat", "fields.dat", "weather.dat", "Opponent.dat"};
    for (int n :
         {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
        expected.push_back("Lions." + std::to_string(n));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fileNames(backup_), expected);
    for (const std::string& name : expected) {
        if (name != "Lions.bks") testkit::expectFileEquals(backup_ + name, files::resolve(source_ + name));
    }

    const std::string record = crlf({" 2 games: 3/15/2024 7:42:10 PM to " + dataDir() + "backup next@   7"});
    EXPECT_EQ(testkit::readBytes(backup_ + "Lions.bks"), record);
    EXPECT_EQ(testkit::readBytes(source_ + "Lions.bks"), record);
    EXPECT_EQ(sys::getSetting("KVLR6", "Defaults", "BackupDir"), dataDir() + "backup");
    EXPECT_EQ(sys::getSetting("KVLR6", "Defaults", "LastBackup"), "3/15/2024");
    EXPECT_EQ(frmAbout->lblLastBackup.caption(), "3/15/2024");
    EXPECT_EQ(Mainmenu->menuBackupA[2].tag(), dataDir() + "backup");
    EXPECT_EQ(frmStatus->lblStatusLine.caption(), "Backing up  Complete");
    EXPECT_FALSE(frmStatus->visible());
    EXPECT_EQ(files::currentDir(), startFolder);
}

struct SameFolderCase {
    const char* label;
    std::string destination;  // relative to the data folder
};

class BackupIntoItself : public BackupTest, public ::testing::WithParamInterface<SameFolderCase> {};

TEST_P(BackupIntoItself, IsRefusedAndTheFolderIsAskedAgain) {
    std::filesystem::create_directory_symlink(dataDir() + "lions", dataDir() + "link");
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(dataDir() + GetParam().destination);
    driver().answerMsgBox(forms::vbOK);
    driver().answerFolder("");
    backUp();

    EXPECT_EQ(driver().dialogs().size(), 3u);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "You cannot backup to the current drive. Select another drive");
    EXPECT_EQ(driver().messages()[0].title, "Warning");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
    for (const std::string& name : fileNames(fixture("archive/lions")))
        testkit::expectFileEquals(source_ + name, fixture("archive/lions/" + name));
    EXPECT_FALSE(files::exists(source_ + "Lions.bks"));
}

INSTANTIATE_TEST_SUITE_P(Aliases, BackupIntoItself,
                         ::testing::Values(SameFolderCase{"SamePath", "lions/"},
                                           SameFolderCase{"LetterCase", "LIONS/"},
                                           SameFolderCase{"SymbolicLink", "link/"},
                                           SameFolderCase{"DotSegments", "backup/../lions/"}),
                         rowName<SameFolderCase>);

TEST_F(BackupTest, TheIntervalComesFromTheOpeningWindow) {
    frmAbout->txtBackup.setText("0");
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(backup_);
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    backUp();
    EXPECT_TRUE(testkit::readBytes(backup_ + "Lions.bks").ends_with(" next@   7\r\n"));
}

struct ReplaceCase {
    const char* label;
    rt::DateTime destinationTime;
    int windowButton;
    int cautionAnswer;  // 0: no caution box
    bool copied;
};

class BackupReplace : public BackupTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(BackupReplace, AsksBeforeReplacingTheRosterFile) {
    const ReplaceCase& c = GetParam();
    setModifiedTime(source_ + "Lions.tm", rt::DateTime(2024, 3, 10, 12, 0, 0));
    testkit::writeBytes(backup_ + "Lions.tm", "older roster\r\n");
    setModifiedTime(backup_ + "Lions.tm", c.destinationTime);
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(backup_);
    driver().answerMsgBox(forms::vbOK);
    answerReplaceWindow(c.windowButton);
    if (c.cautionAnswer != 0) driver().answerMsgBox(c.cautionAnswer);
    if (c.copied) driver().answerMsgBox(forms::vbOK);
    backUp();

    const FrmConfirmReplace& window = frmConfirmReplace.get();
    EXPECT_EQ(window.lblHeading[0].caption(), "This folder already contains a team file named Lions");
    EXPECT_EQ(window.lblPath[1].caption(), backup_ + "Lions.tm");
    EXPECT_EQ(window.lblHeading[1].caption(), rt::generalDate(c.destinationTime));
    EXPECT_EQ(window.lblPath[2].caption(), source_ + "Lions.tm");
    EXPECT_EQ(window.lblHeading[2].caption(), "3/10/2024 12:00:00 PM");
    if (c.cautionAnswer != 0) {
        ASSERT_GE(driver().messages().size(), 2u);
        EXPECT_EQ(driver().messages()[1].prompt,
                  backup_ + "Lions.tm  has been modified more recently and will be overwritten " + kBreak2 +
                      "ARE YOU SURE YOU WANT TO REPLACE A NEWER FILE WITH AN OLDER ONE ?");
        EXPECT_EQ(driver().messages()[1].title, "Caution!");
    }
    EXPECT_EQ(files::exists(backup_ + "Lions.1"), c.copied);
    EXPECT_EQ(testkit::readBytes(backup_ + "Lions.tm") == "older roster\r\n", !c.copied);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupReplace,
    ::testing::Values(
        ReplaceCase{"OlderYes", rt::DateTime(2024, 3, 9, 23, 0, 0), 0, 0, true},
        ReplaceCase{"OlderNo", rt::DateTime(2024, 3, 9, 23, 0, 0), 1, 0, false},
        ReplaceCase{"NewerDayCancel", rt::DateTime(2024, 3, 11, 8, 0, 0), 0, forms::vbCancel, false},
        ReplaceCase{"LaterSameDayOk", rt::DateTime(2024, 3, 10, 13, 0, 0), 0, forms::vbOK, true}),
    rowName<ReplaceCase>);

TEST_F(BackupTest, ACancelConfirmedDuringTheCopyEndsWithoutCompletion) {
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(backup_);
    driver().answerMsgBox(forms::vbOK);
    driver().whenWaiting([] {});
    driver().whenWaiting([] { frmStatus->cmdCancelit.userClick(); });
    driver().answerMsgBox(forms::vbYes);
    backUp();
    EXPECT_EQ(prompts().back(), "Ok to Cancel Backup");
    EXPECT_EQ(fileNames(backup_), (std::vector<std::string>{"Lions.1", "Lions.tm"}));
    EXPECT_FALSE(frmStatus->visible());
}

TEST_F(BackupTest, AMissingRosterIsReportedAndTheRunStartsOver) {
    driver().answerFile(source_ + "Ghost.tm");
    driver().answerFolder(backup_);
    driver().answerMsgBox(forms::vbOK);
    driver().answerFile("");
    backUp();
    // Error 53 shows no advice box; the team dialog comes again.
    ASSERT_EQ(driver().dialogs().size(), 3u);
    EXPECT_EQ(driver().dialogs()[2].title, "Select a Team File to Backup");
    EXPECT_EQ(prompts().size(), 1u);
    EXPECT_TRUE(fileNames(backup_).empty());
}

TEST_F(BackupTest, AMissingDataFolderStillOpensTheTeamDialog) {
    team().DataDir = dataDir() + "gone/";
    driver().answerFile("");
    backUp();
    EXPECT_EQ(driver().dialogs().size(), 1u);
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(BackupTest, AWriteProtectedDestinationRosterStopsTheCopy) {
    testkit::writeBytes(backup_ + "Lions.tm", "old\r\n");
    setModifiedTime(backup_ + "Lions.tm", rt::DateTime(2020, 1, 1));
    files::setAttr(backup_ + "Lions.tm", files::AttrReadOnly);
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(backup_);
    driver().answerMsgBox(forms::vbOK);
    answerReplaceWindow(0);
    driver().answerMsgBox(forms::vbOK);
    backUp();
    EXPECT_EQ(prompts().back(),
              "Could not save the file due to disk write protection or a disk error.  Fix problem or select "
              "another drive");
    EXPECT_EQ(fileNames(backup_), std::vector<std::string>{"Lions.tm"});
}

// Each backup's folder chooser opens where the last backup went, and its Cancel ends the run;
// a restore's first dialog opens there too once a backup was made.
TEST_F(BackupTest, TheFolderChooserStartsAtTheLastBackupAndItsCancelEndsTheRun) {
    sys::saveSetting("KVLR6", "Defaults", "BackupDir", backup_);
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder("");
    backUp();
    ASSERT_EQ(driver().dialogs().size(), 2u);
    EXPECT_EQ(driver().dialogs()[1].kind, testkit::DialogKind::Folder);
    EXPECT_EQ(driver().dialogs()[1].start, backup_);
    EXPECT_TRUE(driver().messages().empty());
    EXPECT_TRUE(fileNames(backup_).empty());

    int16_t mode = kRestoreMode;
    driver().answerFile("");
    BackupTeam(mode);
    ASSERT_EQ(driver().dialogs().size(), 3u);
    EXPECT_EQ(driver().dialogs()[2].start, backup_);
}

class RestoreTest : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        teams_ = dataDir() + "teams/";
        files::mkdir(teams_);
        team().DataDir = teams_;
    }
    void restore() {
        int16_t mode = kRestoreMode;
        BackupTeam(mode);
    }
    std::string teams_;
};

TEST_F(RestoreTest, CopiesTheBackupAndOpensTheRestoredTeam) {
    testkit::writeBytes(source_ + "Lions.bks", crlf({" 2 games: 3/1/2024 to x next@   7"}));
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(teams_);
    driver().answerMsgBox(forms::vbOK);
    restore();

    ASSERT_EQ(driver().dialogs().size(), 2u);
    EXPECT_EQ(driver().dialogs()[0].title, "Select team file to RESTORE");
    EXPECT_EQ(driver().dialogs()[0].start, teams_) << "no backup folder yet: the data folder";
    EXPECT_EQ(driver().dialogs()[1].title,
              "Select folder to RESTORE " + rt::ucase(dataDir() + "lions") + "/Lions.tm to:");
    EXPECT_EQ(driver().dialogs()[1].kind, testkit::DialogKind::Folder);
    EXPECT_EQ(driver().dialogs()[1].start, teams_);
    EXPECT_EQ(prompts(), std::vector<std::string>{"Restore Complete!"});
    EXPECT_EQ(driver().messages()[0].flags, forms::vbInformation);
    testkit::expectFileEquals(teams_ + "Lions.bks", source_ + "Lions.bks");
    testkit::expectFileEquals(teams_ + "Lions.90", source_ + "Lions.90");
    EXPECT_EQ(sys::getSetting("KVLR6", "Defaults", "BackupDir"), dataDir() + "lions");
    const TeamState& t = team();
    EXPECT_EQ(t.BrowseDir, rt::ucase(dataDir() + "lions"));
    EXPECT_EQ(t.TeamFile, "Lions.tm");
    EXPECT_EQ(t.DataDir, teams_);
    EXPECT_EQ(t.PlayerCount, 5);
}

TEST_F(RestoreTest, UnsavedGameChangesStopItBeforeAnything) {
    gameLoad().GameChanged = "O";
    driver().answerMsgBox(forms::vbOK);
    restore();
    EXPECT_EQ(prompts(), std::vector<std::string>{"You must save changes in the Game form first"});
    EXPECT_EQ(driver().messages()[0].flags, forms::vbCritical);
    EXPECT_TRUE(driver().dialogs().empty());
}

TEST_F(RestoreTest, IntoTheBackupFolderItselfIsRefused) {
    std::filesystem::create_directory_symlink(dataDir() + "lions", dataDir() + "link");
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(dataDir() + "link/");
    driver().answerMsgBox(forms::vbOK);
    restore();
    EXPECT_EQ(prompts(), std::vector<std::string>{"You cannot restore a file from the current drive."});
    EXPECT_EQ(driver().messages()[0].title, "Warning");
    for (const std::string& name : fileNames(fixture("archive/lions")))
        testkit::expectFileEquals(source_ + name, fixture("archive/lions/" + name));
}

TEST_F(RestoreTest, ARosterCopyThatFailsMidwayLeavesTheRosterAsItWas) {
    testkit::writeBytes(teams_ + "Lions.tm", "the roster\r\n");
    setModifiedTime(teams_ + "Lions.tm", rt::DateTime(2020, 1, 1));
    testkit::writeBytes(source_ + "Lions.tm",
                        testkit::readBytes(source_ + "Lions.tm") + std::string(9000, 'x'));
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(teams_);
    answerReplaceWindow(0);
    driver().answerMsgBox(forms::vbOK);
    {
        testkit::FileSizeLimit fullDisk(4000);
        restore();
    }
    EXPECT_EQ(prompts().back(),
              "Could not save the file due to disk write protection or a disk error.  Fix problem or select "
              "another drive");
    EXPECT_EQ(testkit::readBytes(teams_ + "Lions.tm"), "the roster\r\n");
}

struct UncopiedCase {
    const char* label;
    bool restore;
    std::string blocked;  // a folder of that name in the destination stops the file's copy
};

class UncopiedFile : public RestoreTest, public ::testing::WithParamInterface<UncopiedCase> {};

TEST_P(UncopiedFile, IsReportedAndNothingClaimsCompletion) {
    const UncopiedCase& c = GetParam();
    const std::string into = c.restore ? teams_ : backup_;
    files::mkdir(into + c.blocked);
    driver().answerFile(source_ + "Lions.tm");
    driver().answerFolder(into);
    if (!c.restore) driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    if (c.restore)
        restore();
    else
        backUp();
    const testkit::MsgBoxRecord& last = driver().messages().back();
    EXPECT_EQ(last.flags, forms::vbOKOnly + forms::vbExclamation) << testkit::visible(last.prompt);
    for (const std::string& prompt : prompts())
        EXPECT_EQ(prompt.find("Complete!"), std::string::npos) << testkit::visible(prompt);
    EXPECT_EQ(frmStatus->lblStatusLine.caption().find("Complete"), std::string::npos);
    EXPECT_FALSE(files::exists(into + "Lions.bks") && !files::isFolder(into + "Lions.bks"));
    EXPECT_EQ(team().TeamFile, "") << "a restore that stopped opens no team";
}

INSTANTIATE_TEST_SUITE_P(Files, UncopiedFile,
                         ::testing::Values(UncopiedCase{"BackupCareerFile", false, "Lions.car"},
                                           UncopiedCase{"BackupSharedPickList", false, "types.dat"},
                                           UncopiedCase{"RestoreGameList", true, "Lions.GAM"},
                                           UncopiedCase{"RestoreLeagueFile", true, "Lions.lea"}),
                         rowName<UncopiedCase>);

}  // namespace
