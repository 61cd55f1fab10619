#include "platform/sys/secret_store.h"
#include "platform/rt/error.h"
#include "tests/platform/sys/temp_config.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Secrets = systest::TempConfig;

TEST_F(Secrets, ValuesSurviveARestartAndMissingOnesReadTheirDefault) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"FtpPassword", "p@ss=word;[x]"},
        {"ApiKey", " lead and trail "},
        {"OAuthToken", "line\nbreak\\"},
        {"Empty", ""},
        {"Ñame", "Ñ"},
    };
    EXPECT_EQ(sys::getSecret("FtpPassword", "built-in"), "built-in");
    for (const auto& [name, value] : rows)
        sys::saveSecret(name, value);

    Secrets::restart();
    for (const auto& [name, value] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sys::getSecret(name, "built-in"), value);
    }
    EXPECT_EQ(sys::getSecret("ftppassword"), "p@ss=word;[x]");
    EXPECT_EQ(sys::getSecret("Missing", "built-in"), "built-in");
    EXPECT_EQ(systest::namesIn(folder()), (std::vector<std::string>{"secrets.ini"}));
}

TEST_F(Secrets, DeleteForgetsTheValueAndToleratesMissingNames) {
    sys::saveSecret("ApiKey", "k1");
    sys::saveSecret("Token", "t1");
    EXPECT_TRUE(sys::deleteSecret("apikey"));
    EXPECT_FALSE(sys::deleteSecret("ApiKey"));
    Secrets::restart();
    EXPECT_EQ(sys::getSecret("ApiKey", "default"), "default");
    EXPECT_EQ(sys::getSecret("Token"), "t1");
    EXPECT_THROW(sys::saveSecret("", "x"), rt::Error);
}

// Modes are set explicitly, so even a permissive umask cannot widen them.
TEST_F(Secrets, FileIsPrivateAfterCreateAndEveryRewrite) {
    const mode_t oldMask = ::umask(0);
    const std::filesystem::path nested = root() / "made" / "here";
    sys::resetSecretStore(nested / "tavrix");

    sys::saveSecret("FtpPassword", "one");
    const std::filesystem::path file = nested / "tavrix" / "secrets.ini";
    EXPECT_EQ(systest::modeOf(file), 0600u);
    for (const auto& made : {root() / "made", nested, nested / "tavrix"})
        EXPECT_EQ(systest::modeOf(made), 0700u) << made;

    std::filesystem::permissions(file, std::filesystem::perms(0644));
    sys::saveSecret("FtpPassword", "two");
    EXPECT_EQ(systest::modeOf(file), 0600u);
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    sys::deleteSecret("FtpPassword");
    EXPECT_EQ(systest::modeOf(file), 0600u);
    ::umask(oldMask);
}

TEST_F(Secrets, ExistingFoldersKeepTheirMode) {
    std::filesystem::create_directories(folder());
    std::filesystem::permissions(folder(), std::filesystem::perms(0755));
    sys::saveSecret("ApiKey", "k");
    EXPECT_EQ(systest::modeOf(folder()), 0755u);
    EXPECT_EQ(systest::modeOf(folder() / "secrets.ini"), 0600u);
}

}  // namespace
