#include "platform/rt/error.h"
#include "platform/testkit/file_size_limit.h"
#include "tests/platform/sys/temp_config.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testkit::FileSizeLimit;

// The same faults must leave either store as it was.
struct StoreRow {
    const char* name;
    const char* fileName;
    std::function<void(const std::filesystem::path&)> reset;
    std::function<void(const std::string&)> save;
    std::function<std::string()> read;
};

void PrintTo(const StoreRow& row, std::ostream* os) { *os << row.name; }

class WriteFailure : public systest::TempConfig, public ::testing::WithParamInterface<StoreRow> {};

rt::Error caught(const std::function<void()>& action) {
    try {
        action();
    } catch (const rt::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return rt::Error(0);
}

TEST_P(WriteFailure, AWriteFailingMidwayKeepsThePreviousFileAndValue) {
    const StoreRow& row = GetParam();
    row.save("old");
    const std::filesystem::path file = folder() / row.fileName;
    const std::string before = systest::readText(file);

    const std::string big = "SECRET-" + std::string(8192, 'x');
    rt::Error error(0);
    {
        FileSizeLimit limit(before.size() + 64);
        error = caught([&] { row.save(big); });
    }
    EXPECT_EQ(error.number(), rt::ErrDiskFull);
    EXPECT_EQ(std::string(error.what()).find("SECRET"), std::string::npos)
        << "the value leaked into the error";
    EXPECT_EQ(systest::readText(file), before);
    EXPECT_EQ(systest::namesIn(folder()), (std::vector<std::string>{row.fileName})) << "temporary file left";
    EXPECT_EQ(row.read(), "old");
    WriteFailure::restart();
    EXPECT_EQ(row.read(), "old");

    row.save("new");
    EXPECT_EQ(row.read(), "new");
}

TEST_P(WriteFailure, AFolderUnderARegularFileIsPathNotFound) {
    const StoreRow& row = GetParam();
    const std::filesystem::path blocker = root() / "blocker";
    systest::writeText(blocker, "not a folder");
    row.reset(blocker / "tavrix");

    EXPECT_EQ(row.read(), "");
    EXPECT_EQ(caught([&] { row.save("v"); }).number(), rt::ErrPathNotFound);
    EXPECT_EQ(systest::readText(blocker), "not a folder");
    EXPECT_EQ(row.read(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, WriteFailure,
    ::testing::Values(
        StoreRow{"Settings", "KVLR6.ini", [](const std::filesystem::path& f) { sys::resetSettingsStore(f); },
                 [](const std::string& v) { sys::saveSetting("KVLR6", "Defaults", "LastTeam", v); },
                 [] { return sys::getSetting("KVLR6", "Defaults", "LastTeam"); }},
        StoreRow{"Secrets", "secrets.ini", [](const std::filesystem::path& f) { sys::resetSecretStore(f); },
                 [](const std::string& v) { sys::saveSecret("FtpPassword", v); },
                 [] { return sys::getSecret("FtpPassword"); }}),
    [](const ::testing::TestParamInfo<StoreRow>& p) { return std::string(p.param.name); });

}  // namespace
