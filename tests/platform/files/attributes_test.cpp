#include "platform/files/attributes.h"

#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/rt/error.h"
#include "tests/platform/files/file_test_support.h"

#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using files::AttrArchive;
using files::AttrReadOnly;
using Names = std::vector<std::string>;

enum class Store { ExtendedAttribute, MarkerFile };

class ArchiveAttribute : public files_test::TempFolderTest, public ::testing::WithParamInterface<Store> {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        files::setArchiveMarkerOnlyForTest(GetParam() == Store::MarkerFile);
    }

    bool hasXattr(const std::string& relative) const {
        return ::getxattr(path(relative).c_str(), "user.tavrix.archive", nullptr, 0) >= 0;
    }

    // Where the bit lives must match the store in use, and only there.
    void expectStoredIn(const std::string& name, bool set) const {
        const bool marker = GetParam() == Store::MarkerFile;
        const auto listing = rawListing();
        const bool markerPresent =
            std::find(listing.begin(), listing.end(), "." + name + ".tavrix-archive") != listing.end();
        EXPECT_EQ(markerPresent, set && marker) << name;
        EXPECT_EQ(hasXattr(name), set && !marker) << name;
    }

    void writeThroughTable(const std::string& relative, files::Mode mode) const {
        files::open(path(relative), mode, 1);
        if (mode == files::Mode::Binary) {
            files::putBytes(1, "x");
        } else {
            files::print(1, "x");
        }
        files::close(1);
    }
};

TEST_P(ArchiveAttribute, EveryWriteSetsItAndTheUploaderClearsIt) {
    for (files::Mode mode : {files::Mode::Output, files::Mode::Append, files::Mode::Binary}) {
        writeBytes("live.htm", "");
        EXPECT_EQ(files::getAttr(path("live.htm")), files::AttrNormal);
        writeThroughTable("LIVE.htm", mode);
        EXPECT_EQ(files::getAttr(path("live.htm")), AttrArchive);
        expectStoredIn("live.htm", true);
        files::setAttr(path("Live.htm"), files::AttrNormal);
        EXPECT_EQ(files::getAttr(path("live.htm")), files::AttrNormal);
        expectStoredIn("live.htm", false);
    }
}

TEST_P(ArchiveAttribute, ReadingAFileLeavesItAlone) {
    writeBytes("team.tm", "x\r\n");
    files::open(path("team.tm"), files::Mode::Input, 1);
    files::lineInput(1);
    files::close(1);
    files::open(path("team.tm"), files::Mode::Binary, 1);
    files::getBytes(1, 1);
    files::close(1);
    EXPECT_EQ(files::getAttr(path("team.tm")), files::AttrNormal);
}

TEST_P(ArchiveAttribute, CopyAndRenameSetItAndKillLeavesNoMarker) {
    writeBytes("a.htm", "x");
    files::fileCopy(path("a.htm"), path("b.htm"));
    files::name(path("b.htm"), path("c.htm"));
    EXPECT_EQ(files::getAttr(path("c.htm")), AttrArchive);
    expectStoredIn("b.htm", false);
    expectStoredIn("c.htm", true);
    EXPECT_EQ(files::dir(root_, "*.*"), (Names{"a.htm", "c.htm"})) << "markers stay out of listings";
    files::kill(path("C.HTM"));
    EXPECT_EQ(rawListing(), Names{"a.htm"});
}

TEST_P(ArchiveAttribute, ReadOnlyIsTheWritePermissionAndIsObeyed) {
    writeBytes("live.htm", "old");
    files::setAttr(path("live.htm"), AttrReadOnly | AttrArchive);
    EXPECT_EQ(files::getAttr(path("LIVE.HTM")), AttrReadOnly | AttrArchive);
    try {
        files::open(path("live.htm"), files::Mode::Output, 1);
        FAIL() << "wrote a read-only file";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrPathFileAccess);
    }
    EXPECT_EQ(readBytes("live.htm"), "old");

    files::setAttr(path("live.htm"), files::AttrNormal);
    EXPECT_EQ(files::getAttr(path("live.htm")), files::AttrNormal);
    writeThroughTable("live.htm", files::Mode::Output);
    EXPECT_EQ(readBytes("live.htm"), "x\r\n");
}

TEST_P(ArchiveAttribute, FoldersAndHiddenNames) {
    makeFolder("Sub");
    writeBytes(".profile", "");
    EXPECT_EQ(files::getAttr(path("sub")), files::AttrDirectory);
    files::setAttr(path("sub"), AttrReadOnly | AttrArchive);
    EXPECT_EQ(files::getAttr(path("sub")), files::AttrDirectory | AttrArchive) << "folders stay writable";
    EXPECT_EQ(files::getAttr(path(".profile")), files::AttrHidden);
}

INSTANTIATE_TEST_SUITE_P(Stores, ArchiveAttribute,
                         ::testing::Values(Store::ExtendedAttribute, Store::MarkerFile), [](const auto& row) {
                             return row.param == Store::MarkerFile ? "MarkerFile" : "ExtendedAttribute";
                         });

}  // namespace
