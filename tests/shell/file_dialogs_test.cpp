#include "shell/file_dialogs.h"
#include "shell/frmcmndlg.h"
#include "shell/mainmenu.h"
#include "web/frmwebpagesmade.h"

#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class FileDialogsTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        testkit::ProgramTest::SetUp();
        for (const char* name : {"lions.tm", "lions.car", "notes.tmp", "report1.sts"})
            files::writeFileAtomic(dataDir() + name, "x\r\n");
    }
    // The next showing of the dialog runs the script on it.
    void whenShown(std::function<void(FrmCmnDlg&)> script) {
        driver().answerModal("frmCmnDlg", [script](forms::Form& f) { script(static_cast<FrmCmnDlg&>(f)); });
    }
    std::string folderWithoutSlash() const { return dataDir().substr(0, dataDir().size() - 1); }
};

TEST_F(FileDialogsTest, SaveTakesOffTheTrailingSeparatorAlsoWhenCancelled) {
    std::string name = "stats.html";
    std::string folder = dataDir();
    int16_t cancelled = 0;
    std::string caption, shownName;
    whenShown([&](FrmCmnDlg& w) {
        caption = w.caption();
        shownName = w.txtOpenFile.text();
        ASSERT_TRUE(w.cmdOpenCancel.userClick());
    });
    ShowSaveDialog(name, folder, "", "", 0, cancelled);
    EXPECT_EQ(cancelled, -1);
    EXPECT_EQ(name, "stats.html");
    EXPECT_EQ(folder, folderWithoutSlash());
    EXPECT_EQ(caption, "Save As");
    EXPECT_EQ(shownName, "stats.html");
    EXPECT_FALSE(frmCmnDlg.isLoaded());
}

TEST_F(FileDialogsTest, SaveAcceptsANewNameAndOpenRefusesIt) {
    std::string name;
    std::string folder = dataDir();
    int16_t cancelled = 0;
    whenShown([](FrmCmnDlg& w) {
        EXPECT_EQ(w.txtOpenFile.text(), "*.STS");  // the pattern, upper-cased by the list
        w.txtOpenFile.setText("season.sts");
        ASSERT_TRUE(w.cmdOpenOK.userClick());
    });
    ShowSaveDialog(name, folder, "*.sts", "Save a New Stat File", 0, cancelled);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(name, "season.sts");
    EXPECT_EQ(folder, folderWithoutSlash());

    std::string pattern = "*.sts";
    name.clear();
    folder = dataDir();
    driver().answerMsgBox(forms::vbOK);
    whenShown([](FrmCmnDlg& w) {
        w.txtOpenFile.setText("season.sts");
        ASSERT_TRUE(w.cmdOpenOK.userClick());
        EXPECT_TRUE(w.visible());
        w.txtOpenFile.setText("report1.sts");
        ASSERT_TRUE(w.cmdOpenOK.userClick());
    });
    ShowOpenDialog(name, folder, pattern, "Open a File", 0, cancelled);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "File not found");
    EXPECT_EQ(driver().messages()[0].title, "Open a File");
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(name, "report1.sts");
    EXPECT_EQ(pattern, "");
}

TEST_F(FileDialogsTest, ATypedFilterListsOnlyMatchingFiles) {
    std::string name, folder = dataDir(), pattern = "*.*";
    int16_t cancelled = 0;
    whenShown([](FrmCmnDlg& w) {
        w.txtOpenFile.setText("*.sts");
        ASSERT_TRUE(w.cmdOpenOK.userClick());
        EXPECT_EQ(w.txtOpenFile.text(), "*.STS");
        ASSERT_EQ(w.filOpenList.listCount(), 1);
        EXPECT_EQ(w.filOpenList.list(0), "report1.sts");
        ASSERT_TRUE(w.cmdOpenCancel.userClick());
    });
    ShowOpenDialog(name, folder, pattern, "", 0, cancelled);
    EXPECT_EQ(cancelled, -1);
}

struct TypedNameCase {
    const char* name;
    std::string typed;        // into the name box, then OK, in open mode with the filter *.TM
    bool accepted;            // the dialog closes with this name
    std::string listedAfter;  // else the folder listed afterwards ("" = the data folder)
    bool absolute = false;    // typed after the data folder's own path
};

class TypedName : public FileDialogsTest, public ::testing::WithParamInterface<TypedNameCase> {};

TEST_P(TypedName, AnExistingFileIsTakenAndAFolderIsEntered) {
    const TypedNameCase& c = GetParam();
    files::mkdir(dataDir() + "Season");
    files::writeFileAtomic(dataDir() + "Season/hawks.tm", "x\r\n");
    std::string name, folder = dataDir(), pattern = "*.TM";
    int16_t cancelled = 0;
    std::string listed, nameBox;
    std::vector<std::string> files;
    const std::string typed = (c.absolute ? dataDir() : "") + c.typed;
    whenShown([&](FrmCmnDlg& w) {
        w.txtOpenFile.setText(typed);
        ASSERT_TRUE(w.cmdOpenOK.userClick());
        if (!w.visible()) return;
        listed = w.filOpenList.path();
        nameBox = w.txtOpenFile.text();
        EXPECT_EQ(w.dirOpenList.path(), listed);
        for (int i = 0; i < w.filOpenList.listCount(); ++i)
            files.push_back(w.filOpenList.list(i));
        ASSERT_TRUE(w.cmdOpenCancel.userClick());
    });
    ShowOpenDialog(name, folder, pattern, "", 0, cancelled);
    EXPECT_EQ(cancelled, c.accepted ? 0 : -1);
    if (c.accepted) {
        EXPECT_EQ(name, typed);
        EXPECT_EQ(folder, folderWithoutSlash());
        return;
    }
    EXPECT_EQ(listed, dataDir() + c.listedAfter);
    EXPECT_EQ(nameBox, "*.TM");
    EXPECT_EQ(files, std::vector<std::string>{"hawks.tm"});
}

INSTANTIATE_TEST_SUITE_P(Names, TypedName,
                         ::testing::Values(TypedNameCase{"FileTheFilterHides", "notes.tmp", true, ""},
                                           TypedNameCase{"FileInOtherLetterCase", "REPORT1.STS", true, ""},
                                           TypedNameCase{"FolderWithoutSlash", "Season", false, "Season/"},
                                           TypedNameCase{"FolderWithSlash", "season/", false, "Season/"},
                                           TypedNameCase{"FolderPathWithoutSlash", "Season", false, "Season/",
                                                         true}),
                         [](const auto& row) { return std::string(row.param.name); });

struct TypesCase {
    const char* name;
    std::string title;
    std::vector<std::string> entries;
    std::string shown;
    bool enabled;
    bool ftp;
};

class OpenFileTypes : public FileDialogsTest, public ::testing::WithParamInterface<TypesCase> {};

TEST_P(OpenFileTypes, TheTitlePicksTheTypeList) {
    const TypesCase& c = GetParam();
    std::string name, folder, pattern = "*.TM";
    int16_t cancelled = 0;
    whenShown([&](FrmCmnDlg& w) {
        std::vector<std::string> entries;
        for (int i = 0; i < w.cmbFileTypes.listCount(); ++i)
            entries.push_back(w.cmbFileTypes.list(i));
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(w.cmbFileTypes.text(), c.shown);
        EXPECT_EQ(w.cmbFileTypes.enabled(), c.enabled);
        EXPECT_EQ(w.cmdFtpSite.visible(), c.ftp);
        EXPECT_FALSE(w.cmdMergeAll.visible());
        EXPECT_EQ(w.caption(), c.title);
    });
    ShowOpenDialog(name, folder, pattern, c.title, 0, cancelled);
    EXPECT_EQ(cancelled, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, OpenFileTypes,
    ::testing::Values(
        TypesCase{"Team",
                  "Open a Team File",
                  {"Team Files *.TM", "Archive Files *.AR", "Backup Files *.BAK"},
                  "*.TM",
                  true,
                  false},
        TypesCase{"Ftp",
                  "Open an Archive from FTP (Internet) Site",
                  {"Archive Files *.AR"},
                  "Archive Files *.AR",
                  true,
                  true},
        TypesCase{
            "Merge", "Select a File to Merge", {"Summary files *.lea"}, "Summary files *.lea", true, true},
        TypesCase{"League",
                  "Select Team or League File",
                  {"Team Files *.TM", "League File *.lea", "Summary Files *.lea"},
                  "*.TM",
                  true,
                  false},
        TypesCase{"Play", "Open a Play File", {}, "*.TM", false, false},
        TypesCase{"OtherCase", "open a team file", {}, "*.TM", false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileDialogsTest, MergeAllAcceptsWithTheMarker) {
    std::string name = "x", folder = dataDir(), pattern = "*.lea";
    int16_t cancelled = -1;
    whenShown([](FrmCmnDlg& w) {
        EXPECT_TRUE(w.cmdMergeAll.visible());
        ASSERT_TRUE(w.cmdMergeAll.userClick());
    });
    ShowOpenDialog(name, folder, pattern, "Select a File to Merge", 0, cancelled);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(pattern, "merge all");
}

TEST_F(FileDialogsTest, FindDialogChangesNothing) {
    int16_t result = 7;
    ShowFindDialog(1, 0, 0, result, "form");
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(driver().messages().empty());
}

// Only a name ending in ".tm" is a whole team; "notes.tmp" is one file.
TEST(TeamFileName, EndsInTmInAnyCase) {
    const std::vector<std::pair<std::string, bool>> rows = {
        {"lions.tm", true},  {"LIONS.TM", true}, {"Lions.Tm", true}, {"notes.tmp", false},
        {"a.tm.bak", false}, {"tm", false},      {".tm", true},      {"lions.ar", false}};
    for (const auto& [name, team] : rows)
        EXPECT_EQ(isTeamFileName(name), team) << name;
}

TEST_F(FileDialogsTest, DeleteOfANonTeamFileAsksAndDeletesOnlyThatFile) {
    std::string name, folder = dataDir(), pattern = "*.*";
    int16_t cancelled = 0;
    driver().answerMsgBox(forms::vbOK);
    whenShown([](FrmCmnDlg& w) {
        for (int i = 0; i < w.filOpenList.listCount(); ++i)
            if (w.filOpenList.list(i) == "notes.tmp") w.filOpenList.setListIndex(i);
        ASSERT_TRUE(w.cmdDeleteFile.userClick());
        ASSERT_TRUE(w.cmdOpenCancel.userClick());
    });
    ShowOpenDialog(name, folder, pattern, "", 0, cancelled);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "Are you sure you want to DELETE the file " + dataDir() + "notes.tmp");
    EXPECT_EQ(driver().messages()[0].title, "Confirm Delete");
    EXPECT_FALSE(files::exists(dataDir() + "notes.tmp"));
    EXPECT_TRUE(files::exists(dataDir() + "lions.tm"));
    EXPECT_EQ(team().BrowseDir, dataDir());
}

TEST_F(FileDialogsTest, DeleteWithNothingHighlightedOnlyAdvises) {
    std::string name, folder = dataDir(), pattern = "*.*";
    int16_t cancelled = 0;
    driver().answerMsgBox(forms::vbOK);
    whenShown([](FrmCmnDlg& w) {
        ASSERT_TRUE(w.cmdDeleteFile.userClick());
        ASSERT_TRUE(w.cmdOpenCancel.userClick());
    });
    ShowOpenDialog(name, folder, pattern, "", 0, cancelled);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Select a file in the file list first.  Then press delete.");
    EXPECT_EQ(files::dir(dataDir(), "*.*").size(), 4u);
}

TEST_F(FileDialogsTest, NewFolderWithAnExistingNameReportsAndAsksAgain) {
    files::mkdir(dataDir() + "2024");
    std::string name, folder = dataDir(), pattern = "*.*";
    int16_t cancelled = 0;
    driver().answerInput("2024");
    driver().answerMsgBox(forms::vbOK);  // Ok to create
    driver().answerMsgBox(forms::vbOK);  // the error report
    driver().answerInput("");
    whenShown([](FrmCmnDlg& w) {
        ASSERT_TRUE(w.cmdSubDir.userClick());
        ASSERT_TRUE(w.cmdOpenCancel.userClick());
    });
    ShowOpenDialog(name, folder, pattern, "", 0, cancelled);
    ASSERT_EQ(driver().inputs().size(), 2u);
    EXPECT_EQ(driver().inputs()[0].prompt, "Enter an 8 character subdirectory name");
    EXPECT_EQ(driver().inputs()[0].defaultText, "2024");
    ASSERT_GE(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].prompt, "Ok to create a directory called " + dataDir() + "2024");
}

TEST_F(FileDialogsTest, TheDialogOpensBelowTheMainWindowsCentre) {
    Mainmenu->move(600, 300, 12000, 9000);
    FrmCmnDlg& w = frmCmnDlg.get();
    EXPECT_EQ(w.left(), 600 + 6000 - w.width() / 2);
    EXPECT_EQ(w.top(), 300 + 200 + 4500 - w.height() / 2);
}

}  // namespace

namespace {

TEST_F(FileDialogsTest, FtpSiteOpensTheDownloadBrowserAndReadsTheListAgain) {
    std::string name, folder = dataDir(), pattern = "*.AR";
    int16_t cancelled = 0;
    bool browserShown = false;
    driver().answerModal("frmWebPagesMade", [&](forms::Form& f) {
        auto& web = static_cast<FrmWebPagesMade&>(f);
        browserShown = true;
        EXPECT_EQ(web.caption(), "Select Files to Download");
        EXPECT_TRUE(web.lstFtpDirectory.visible());
        EXPECT_TRUE(web.Command1[8].visible());
        EXPECT_FALSE(web.Command1[0].visible());
        EXPECT_FALSE(web.panelSelectFiles.visible());
        EXPECT_EQ(web.lblFilesMade.caption(), "Remote Files");
        EXPECT_EQ(web.txtOpenFile.text(), "*.ar");
        files::writeFileAtomic(dataDir() + "fetched.ar", "x\r\n");  // as a download would
    });
    whenShown([](FrmCmnDlg& w) {
        EXPECT_TRUE(w.cmdFtpSite.visible());
        ASSERT_TRUE(w.cmdFtpSite.userClick());
        ASSERT_EQ(w.filOpenList.listCount(), 1);
        EXPECT_EQ(w.filOpenList.list(0), "fetched.ar");
        EXPECT_TRUE(w.visible());
    });
    ShowOpenDialog(name, folder, pattern, "Open an Archive from FTP (Internet) Site", 0, cancelled);
    EXPECT_TRUE(browserShown);
    // OK ran with the filter in the name box, so the dialog is still asking, now listing the download.
    EXPECT_EQ(cancelled, -1);
}

}  // namespace
