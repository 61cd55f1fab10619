#include "platform/files/folders.h"

#include "platform/files/attributes.h"
#include "platform/files/file_table.h"
#include "platform/rt/error.h"
#include "platform/testkit/file_size_limit.h"
#include "tests/platform/files/file_test_support.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class Folders : public files_test::TempFolderTest {};

TEST_F(Folders, KillFindsTheFileInAnyCase) {
    writeBytes("Lions.GAM", "x");
    writeBytes("Lions.tm", "x");
    files::kill(path("lions.gam"));
    EXPECT_EQ(rawListing(), Names{"Lions.tm"});
}

TEST_F(Folders, KillWithWildcardsDeletesEveryMatchAndTheirMarkers) {
    writeBytes("G1.GAM", "x");
    writeBytes("g2.gam", "x");
    writeBytes("Lions.tm", "x");
    writeBytes(".G1.GAM.tavrix-archive", "1");
    makeFolder("sub.gam");
    files::kill(path("*.gam"));
    EXPECT_EQ(rawListing(), (Names{"Lions.tm", "sub.gam"}));
    try {
        files::kill(path("*.gam"));
        FAIL() << "nothing matched, yet no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrFileNotFound);
    }
}

TEST_F(Folders, NameRenamesInAnyCaseAndMayChangeOnlyTheCase) {
    makeFolder("Archive");
    writeBytes("Lions.tm", "lions");
    files::name(path("LIONS.TM"), path("archive/Old Lions.tm"));
    EXPECT_EQ(rawListing(), Names{"Archive"});
    EXPECT_EQ(readBytes("Archive/Old Lions.tm"), "lions");

    files::name(path("archive/old lions.tm"), path("ARCHIVE/OLD LIONS.TM"));
    EXPECT_EQ(rawListing("Archive"), Names{"OLD LIONS.TM"});
    EXPECT_EQ(files::getAttr(path("Archive/OLD LIONS.TM")), files::AttrArchive);
}

TEST_F(Folders, FileCopyReplacesTheDestinationInItsOwnSpelling) {
    writeBytes("Lions.tm", "new");
    makeFolder("Backup");
    writeBytes("Backup/LIONS.TM", "old contents");
    files::fileCopy(path("lions.TM"), path("backup/lions.tm"));
    EXPECT_EQ(rawListing("Backup"), Names{"LIONS.TM"});
    EXPECT_EQ(readBytes("Backup/LIONS.TM"), "new");
    EXPECT_EQ(files::getAttr(path("Backup/LIONS.TM")), files::AttrArchive);
    files::fileCopy(path("lions.TM"), path("backup/Second.tm"));
    EXPECT_EQ(readBytes("Backup/Second.tm"), "new");
}

TEST_F(Folders, FileCopyReplacesTheDestinationWholeOrNotAtAll) {
    writeBytes("Big.tm", std::string(4000, 'x'));
    writeBytes("Lions.tm", "the roster\r\n");
    ::chmod(path("Lions.tm").c_str(), 0640);
    try {
        testkit::FileSizeLimit fullDisk(1000);
        files::fileCopy(path("big.tm"), path("LIONS.TM"));
        FAIL() << "a copy past the size limit raised nothing";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrDiskFull);
    }
    EXPECT_EQ(readBytes("Lions.tm"), "the roster\r\n");
    EXPECT_EQ(rawListing(), (Names{"Big.tm", "Lions.tm"})) << "no temporary left";

    files::fileCopy(path("big.tm"), path("LIONS.TM"));
    EXPECT_EQ(readBytes("Lions.tm"), std::string(4000, 'x'));
    struct stat st {};
    ::stat(path("Lions.tm").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the destination keeps its permissions";
}

TEST_F(Folders, MkdirRmdirAndTheCurrentFolder) {
    files::mkdir(path("Data"));
    files::mkdir(path("DATA"), true);
    files::mkdir(path("data/Sub"));
    EXPECT_EQ(rawListing("Data"), Names{"Sub"});
    files::chdir(path("DATA/sub"));
    EXPECT_EQ(files::currentDir(), path("Data/Sub/"));
    files::chdir("..");
    files::rmdir("sub");
    EXPECT_EQ(rawListing("Data"), Names{});
}

TEST_F(Folders, FileLenAndFileDateTime) {
    writeBytes("Lions.tm", "12345");
    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(files::fileLen(path("LIONS.TM")), 5);
    EXPECT_LE(std::abs(files::fileDateTime(path("lions.tm")) - before), 5);
    EXPECT_EQ(files::fileLen(path("")), 0) << "a folder";
}

TEST_F(Folders, WriteFileAtomicReplacesTheFileKeepingItsNameAndPermissions) {
    writeBytes("Settings.INI", "old");
    ::chmod(path("Settings.INI").c_str(), 0600);
    files::writeFileAtomic(path("settings.ini"), "new\r\n");
    EXPECT_EQ(rawListing(), Names{"Settings.INI"}) << "no second spelling, no temporary left";
    EXPECT_EQ(readBytes("Settings.INI"), "new\r\n");
    struct stat st {};
    ::stat(path("Settings.INI").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(files::getAttr(path("Settings.INI")), files::AttrArchive);
    files::writeFileAtomic(path("Fresh.ini"), "");
    EXPECT_EQ(rawListing(), (Names{"Fresh.ini", "Settings.INI"}));
}

}  // namespace
