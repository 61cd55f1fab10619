// Drive, folder and file lists on a temporary folder with mixed-case names, hidden names, a
// read-only file and an archived one.
#include "platform/forms/file_controls.h"
#include "forms_test_support.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace formstest {
namespace {

namespace fs = std::filesystem;

class FrmFiles : public forms::Form {
public:
    forms::DriveListBox drvMain{this, "drvMain"};
    forms::DirListBox dirMain{this, "dirMain"};
    forms::FileListBox filMain{this, "filMain"};

    FrmFiles() : Form("frmFiles") {
        FORMS_ON(drvMain, Change);
        FORMS_ON(dirMain, Change);
        FORMS_ON(dirMain, Click);
        FORMS_ON(filMain, Click);
        FORMS_ON(filMain, PathChange);
        FORMS_ON(filMain, PatternChange);
    }
    void drvMain_Change() { logEvent("drvMain_Change " + drvMain.drive()); }
    void dirMain_Change() { logEvent("dirMain_Change " + dirMain.path()); }
    void dirMain_Click() { logEvent("dirMain_Click " + std::to_string(dirMain.listIndex())); }
    void filMain_Click() { logEvent("filMain_Click " + filMain.fileName()); }
    void filMain_PathChange() { logEvent("filMain_PathChange " + filMain.path()); }
    void filMain_PatternChange() { logEvent("filMain_PatternChange " + filMain.pattern()); }
};

using Names = std::vector<std::string>;

class FileControlsTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        char pattern[] = "/tmp/tavrix-lists-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = std::string(pattern) + "/";
        for (const char* f : {"Lions.TM", "bears.tm", "Cubs.AR", "notes.txt", ".hidden.tm",
                              ".bears.tm.tavrix-archive", "Locked.tm"})
            std::ofstream(root + f) << "x";
        // The marker gives bears.tm the archive attribute; Locked.tm is read-only.
        ::chmod((root + "Locked.tm").c_str(), 0444);
        for (const char* d : {"Teams/Old", "archive", ".git"})
            fs::create_directories(root + d);
        std::ofstream(root + "Teams/x.tm") << "x";
        frm->show();
        eventLog().clear();
    }
    void TearDown() override {
        fs::remove_all(root);
        FormsTest::TearDown();
    }
    Names fileNames() {
        Names out;
        for (int i = 0; i < frm->filMain.listCount(); ++i)
            out.push_back(frm->filMain.list(i));
        return out;
    }

    std::string root;
    forms::FormRef<FrmFiles> frm;
};

struct FileListCase {
    std::string name;
    std::string pattern;
    std::function<void(forms::FileListBox&)> flags;
    Names expected;
};

class FileListing : public FileControlsTest, public ::testing::WithParamInterface<FileListCase> {};

TEST_P(FileListing, ShowsMatchingFilesSortedWithoutRegardToCase) {
    const FileListCase& c = GetParam();
    forms::FileListBox& fil = frm->filMain;
    fil.setPath(root);
    fil.setPattern(c.pattern);
    if (c.flags) c.flags(fil);
    EXPECT_EQ(fileNames(), c.expected);
    EXPECT_EQ(fil.listIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FileListing,
    ::testing::Values(
        FileListCase{"TwoPatterns", "*.tm;*.ar", {}, {"bears.tm", "Cubs.AR", "Lions.TM", "Locked.tm"}},
        FileListCase{"EveryFile", "*.*", {}, {"bears.tm", "Cubs.AR", "Lions.TM", "Locked.tm", "notes.txt"}},
        FileListCase{"PatternInOtherCase", "*.TM", {}, {"bears.tm", "Lions.TM", "Locked.tm"}},
        FileListCase{"Prefix", "c*", {}, {"Cubs.AR"}},
        FileListCase{"HiddenFilesButNeverMarkers",
                     "*.*",
                     [](forms::FileListBox& f) { f.setHidden(true); },
                     {".hidden.tm", "bears.tm", "Cubs.AR", "Lions.TM", "Locked.tm", "notes.txt"}},
        FileListCase{"NoReadOnlyFiles",
                     "*.tm",
                     [](forms::FileListBox& f) { f.setReadOnly(false); },
                     {"bears.tm", "Lions.TM"}},
        FileListCase{"NoArchivedFiles",
                     "*.tm",
                     [](forms::FileListBox& f) { f.setArchive(false); },
                     {"Lions.TM", "Locked.tm"}},
        FileListCase{"OnlyReadOnlyOrArchivedFiles",
                     "*.tm",
                     [](forms::FileListBox& f) { f.setNormal(false); },
                     {"bears.tm", "Locked.tm"}}),
    [](const auto& row) { return row.param.name; });

TEST_F(FileControlsTest, FileListPathAndPatternRunTheirEventsOnChange) {
    forms::FileListBox& fil = frm->filMain;
    fil.setPath(root + "TEAMS");
    fil.setPath(root + "Teams/");
    fil.setPattern("*.tm");
    fil.setPattern("*.tm");
    EXPECT_EQ(fil.path(), root + "Teams/") << "the folder's real spelling";
    EXPECT_EQ(fileNames(), Names{"x.tm"});
    fil.setFileName("X.TM");
    EXPECT_EQ(fil.fileName(), "x.tm");
    EXPECT_EQ(eventLog(), (Log{"filMain_PathChange " + root + "Teams/", "filMain_PatternChange *.tm",
                               "filMain_Click x.tm"}));

    eventLog().clear();
    fil.setFileName(root + "*.ar");
    EXPECT_EQ(eventLog(), (Log{"filMain_PathChange " + root, "filMain_PatternChange *.ar"}));
    EXPECT_EQ(fileNames(), Names{"Cubs.AR"});
    EXPECT_TRUE(fil.userSelect(0));
    EXPECT_EQ(eventLog().back(), "filMain_Click Cubs.AR");

    EXPECT_EQ(errorOf([&] { fil.setPath(root + "missing"); }), 76);
    EXPECT_EQ(errorOf([&] { fil.setPath(root + "notes.txt"); }), 76);
    EXPECT_EQ(fil.path(), root);
}

TEST_F(FileControlsTest, FileListRefreshSeesNewFiles) {
    forms::FileListBox& fil = frm->filMain;
    fil.setPath(root);
    fil.setPattern("*.txt");
    std::ofstream(root + "Added.TXT") << "x";
    EXPECT_EQ(fileNames(), Names{"notes.txt"});
    fil.refresh();
    EXPECT_EQ(fileNames(), (Names{"Added.TXT", "notes.txt"}));
}

TEST_F(FileControlsTest, DirListShowsParentsAboveAndSubfoldersBelow) {
    forms::DirListBox& dir = frm->dirMain;
    dir.setPath(root.substr(0, root.size() - 1));
    EXPECT_EQ(dir.path(), root);
    EXPECT_EQ(dir.listIndex(), -1);
    EXPECT_EQ(dir.list(-1), root);
    EXPECT_EQ(dir.list(-2), "/tmp/");
    EXPECT_EQ(dir.list(-3), "/");
    EXPECT_EQ(dir.list(-4), "");
    EXPECT_EQ(dir.listCount(), 2) << "hidden folders are left out";
    EXPECT_EQ(dir.list(0), root + "archive/");
    EXPECT_EQ(dir.list(1), root + "Teams/");
    EXPECT_EQ(dir.list(2), "");

    EXPECT_EQ(errorOf([&] { dir.setListIndex(-4); }), 380);
    EXPECT_EQ(errorOf([&] { dir.setListIndex(2); }), 380);
    dir.setListIndex(-2);
    dir.setListIndex(-2);
    EXPECT_TRUE(dir.userOpen(1));
    EXPECT_EQ(dir.path(), root + "Teams/");
    EXPECT_EQ(dir.listIndex(), -1);
    EXPECT_EQ(dir.list(0), root + "Teams/Old/");
    dir.setPath(root + "teams/../ARCHIVE");
    EXPECT_EQ(eventLog(), (Log{"dirMain_Change " + root, "dirMain_Click -2", "dirMain_Click 1",
                               "dirMain_Change " + root + "Teams/", "dirMain_Change " + root + "archive/"}));
    EXPECT_EQ(errorOf([&] { dir.setPath(root + "nope"); }), 76);
}

TEST_F(FileControlsTest, DriveListHoldsTheRootAndTheHomeFolder) {
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", (root + "Teams").c_str(), 1);
    {
        forms::DriveListBox drv(nullptr, "drvLoose");
        drv.Change = [&] { logEvent("Change " + drv.drive()); };
        EXPECT_EQ(drv.listCount(), 2);
        EXPECT_EQ(drv.list(0), "/");
        EXPECT_EQ(drv.list(1), root + "Teams/");
        drv.setDrive("/usr");
        drv.setDrive(root + "Teams/Old");
        drv.setDrive(root + "Teams/x.tm");
        EXPECT_EQ(drv.drive(), root + "Teams/");
        EXPECT_EQ(drv.listIndex(), 1);
        EXPECT_EQ(errorOf([&] { drv.setDrive("relative"); }), forms::ErrDeviceUnavailable);
        EXPECT_TRUE(drv.userSelect(0));
        EXPECT_TRUE(drv.userSelect(0)) << "choosing the same drive again changes nothing";
    }
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
    EXPECT_EQ(eventLog(), (Log{"Change " + root + "Teams/", "Change /"}));
}

}  // namespace
}  // namespace formstest
