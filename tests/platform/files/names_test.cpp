#include "platform/files/names.h"

#include "tests/platform/files/file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class CaseInsensitiveNames : public files_test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        makeFolder("RIDAZI/Teams");
        makeFolder("RIDAZI/Games");
        writeBytes("RIDAZI/Teams/Lions.TM", "");
        writeBytes("RIDAZI/Teams/bears.tm", "");
        writeBytes("RIDAZI/Teams/Hawks.ar", "");
        writeBytes("RIDAZI/Teams/Zebras.tm", "");
        writeBytes("RIDAZI/Teams/README", "");
        writeBytes("RIDAZI/Teams/.hidden.tm", "");
        writeBytes("RIDAZI/Teams/.Lions.TM.tavrix-archive", "1");
    }
};

TEST_F(CaseInsensitiveNames, ResolveFindsEachComponentInAnyCase) {
    struct Case {
        const char* asked;
        const char* real;
    };
    const Case cases[] = {
        {"ridazi/teams/lions.tm", "RIDAZI/Teams/Lions.TM"},
        {"RIDAZI/TEAMS/BEARS.TM", "RIDAZI/Teams/bears.tm"},
        {"ridazi/teams/", "RIDAZI/Teams/"},
        {"ridazi\\games", "RIDAZI/Games"},
        // what does not exist keeps the spelling it was given, from that component on
        {"ridazi/teams/New.tm", "RIDAZI/Teams/New.tm"},
        {"ridazi/NoSuch/lions.tm", "RIDAZI/NoSuch/lions.tm"},
        {"ridazi/teams/../games", "RIDAZI/Teams/../Games"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::resolve(path(c.asked)), path(c.real)) << c.asked;
    EXPECT_EQ(files::resolve(""), "");
}

TEST_F(CaseInsensitiveNames, ResolveWorksFromTheCurrentFolderAndPrefersTheExactSpelling) {
    writeBytes("RIDAZI/Teams/LIONS.TM", "");
    std::filesystem::current_path(path("RIDAZI"));
    EXPECT_EQ(files::resolve("teams/LIONS.TM"), "Teams/LIONS.TM");
    EXPECT_EQ(files::resolve("teams/Lions.TM"), "Teams/Lions.TM");
    // Two spellings, neither exact: the first in byte order, whatever the folder's order.
    EXPECT_EQ(files::resolve("teams/lions.tm"), "Teams/LIONS.TM");
}

TEST_F(CaseInsensitiveNames, ExistsAndIsFolder) {
    EXPECT_TRUE(files::exists(path("ridazi/teams/LIONS.tm")));
    EXPECT_TRUE(files::exists(path("ridazi/teams")));
    EXPECT_FALSE(files::exists(path("ridazi/teams/Lions.tmp")));
    EXPECT_FALSE(files::exists(""));
    EXPECT_TRUE(files::isFolder(path("RIDAZI/TEAMS/")));
    EXPECT_FALSE(files::isFolder(path("RIDAZI/Teams/Lions.TM")));
}

TEST_F(CaseInsensitiveNames, DirListsMatchingFilesSortedWithoutRegardToCase) {
    struct Case {
        const char* pattern;
        Names names;
    };
    const Case cases[] = {
        {"*.tm", {"bears.tm", "Lions.TM", "Zebras.tm"}},
        {"*.TM;*.ar", {"bears.tm", "Hawks.ar", "Lions.TM", "Zebras.tm"}},
        {"*.*", {"bears.tm", "Hawks.ar", "Lions.TM", "README", "Zebras.tm"}},
        {"", {"bears.tm", "Hawks.ar", "Lions.TM", "README", "Zebras.tm"}},
        {"lions.tm", {"Lions.TM"}},
        {"*.gam", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files::dir(path("ridazi/teams"), c.pattern), c.names) << c.pattern;
    }
    EXPECT_EQ(files::dir(path("ridazi/TEAMS/b*.tm")), Names{"bears.tm"});
    EXPECT_EQ(files::dir(path("nosuch"), "*.*"), Names{});
}

TEST_F(CaseInsensitiveNames, DirFoldersListsOnlyFolders) {
    makeFolder("RIDAZI/.cache");
    EXPECT_EQ(files::dirFolders(path("ridazi")), (Names{"Games", "Teams"}));
    EXPECT_EQ(files::dirFolders(path("ridazi"), "t*"), Names{"Teams"});
    EXPECT_EQ(files::dir(path("ridazi"), "*"), Names{});
}

}  // namespace
