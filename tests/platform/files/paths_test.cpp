#include "platform/files/paths.h"

#include "tests/platform/files/file_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using files_test::EnvVar;

struct MapCase {
    const char* text;
    const char* native;
};

TEST(MapPath, DriveRootsGoUnderTheDataRoot) {
    EnvVar root("TAVRIX_ROOT", "/data/coach");
    const MapCase cases[] = {
        {"C:\\RIDAZI\\Lions.tm", "/data/coach/RIDAZI/Lions.tm"},
        {"c:/x", "/data/coach/x"},
        {"D:\\data\\y", "/data/coach/data/y"},
        {"C:\\", "/data/coach/"},
        {"C:", "/data/coach/"},
        {"relative\\path", "relative/path"},
        {"/already/native", "/already/native"},
        {"Lions.tm", "Lions.tm"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::mapPath(c.text), c.native) << c.text;
}

TEST(MapPath, DataRootDefaultsToHome) {
    EnvVar root("TAVRIX_ROOT", std::nullopt);
    EnvVar home("HOME", "/home/coach/");
    EXPECT_EQ(files::mapPath("C:\\RIDAZI\\Lions.tm"), "/home/coach/RIDAZI/Lions.tm");
}

TEST(SplitAtLastSeparator, EitherSlashSplits) {
    using Parts = std::pair<std::string, std::string>;
    EXPECT_EQ(files::splitAtLastSeparator("C:\\RIDAZI\\Lions.tm"), Parts("C:\\RIDAZI\\", "Lions.tm"));
    EXPECT_EQ(files::splitAtLastSeparator("/a\\b/c.gam"), Parts("/a\\b/", "c.gam"));
    EXPECT_EQ(files::splitAtLastSeparator("/a/b/"), Parts("/a/b/", ""));
    EXPECT_EQ(files::splitAtLastSeparator("Lions.tm"), Parts("", "Lions.tm"));
}

TEST(WithTrailingSlash, FolderValuesEndInASlash) {
    EXPECT_EQ(files::withTrailingSlash("/a/b"), "/a/b/");
    EXPECT_EQ(files::withTrailingSlash("/a/b/"), "/a/b/");
    EXPECT_EQ(files::withTrailingSlash("a\\"), "a/");
    EXPECT_EQ(files::withoutTrailingSlash("/a/b/"), "/a/b");
    EXPECT_EQ(files::withoutTrailingSlash("/a/b"), "/a/b");
    EXPECT_EQ(files::withoutTrailingSlash("C:\\RIDAZI\\"), "C:\\RIDAZI");
    EXPECT_EQ(files::withoutTrailingSlash("/"), "/");
    EXPECT_EQ(files::withTrailingSlash(""), "");
}

TEST(DefaultFolders, FollowTheEnvironment) {
    EnvVar root("TAVRIX_ROOT", "/r");
    {
        EnvVar data("TAVRIX_DATA_DIR", std::nullopt);
        EnvVar program("TAVRIX_PROGRAM_DIR", std::nullopt);
        EXPECT_EQ(files::defaultDataDir(), "/r/RIDAZI/");
        EXPECT_EQ(files::defaultProgramDir(), "/r/RIDAZI/");
    }
    {
        EnvVar data("TAVRIX_DATA_DIR", "/tmp/d");
        EnvVar program("TAVRIX_PROGRAM_DIR", std::nullopt);
        EXPECT_EQ(files::defaultDataDir(), "/tmp/d/");
        EXPECT_EQ(files::defaultProgramDir(), "/tmp/d/");
    }
    {
        EnvVar data("TAVRIX_DATA_DIR", "");
        EnvVar program("TAVRIX_PROGRAM_DIR", "/opt/tavrix");
        EXPECT_EQ(files::defaultDataDir(), "/r/RIDAZI/");
        EXPECT_EQ(files::defaultProgramDir(), "/opt/tavrix/");
    }
}

}  // namespace
