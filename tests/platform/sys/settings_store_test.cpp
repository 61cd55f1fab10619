#include "platform/sys/settings_store.h"
#include "platform/rt/error.h"
#include "platform/sys/config_folder.h"
#include "platform/testkit/errors.h"
#include "tests/platform/sys/temp_config.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

using testkit::errorOf;

using systest::readText;
using systest::writeText;
using Settings = systest::TempConfig;

TEST_F(Settings, MissingValuesReadAsTheirDefault) {
    EXPECT_EQ(sys::getSetting("KVLR6", "Defaults", "LastTeam", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(folder())) << "reading must not create anything";

    sys::saveSetting("KVLR6", "Defaults", "BackupDir", "a:\\");
    struct Row {
        const char* what;
        const char* app;
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"missing key", "KVLR6", "Defaults", "LastTeam", "", ""},
        {"missing section", "KVLR6", "Other", "BackupDir", "x", "x"},
        {"missing application", "Uploader", "Defaults", "BackupDir", "d", "d"},
        {"present value wins", "KVLR6", "Defaults", "BackupDir", "d", "a:\\"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(sys::getSetting(row.app, row.section, row.key, row.defaultValue), row.expected);
    }
}

TEST_F(Settings, FileIsPlainIniInTheUserConfigFolder) {
    sys::saveSetting("KVLR6", "Defaults", "LastTeam", "C:\\RIDAZI\\Lions.tm");
    sys::saveSetting("KVLR6", "Defaults", " 1", " 2");
    sys::saveSetting("KVLR6", "Upload", "Host", "ftp.example.com");
    sys::saveSetting("KVLR6", "Defaults", "Note", "a=b; [c]\nd");
    EXPECT_EQ(readText(folder() / "KVLR6.ini"),
              "[Defaults]\n"
              "LastTeam=C:\\\\RIDAZI\\\\Lions.tm\n"
              "\" 1\"=\" 2\"\n"
              "Note=a=b; [c]\\nd\n"
              "\n"
              "[Upload]\n"
              "Host=ftp.example.com\n");
}

struct TrickyRow {
    const char* name;
    std::string text;
};

void PrintTo(const TrickyRow& row, std::ostream* os) { *os << row.name; }

class TrickyText : public systest::TempConfig, public ::testing::WithParamInterface<TrickyRow> {};

// The same text as a value, a key and a section name must come back exactly after a restart,
// and must not disturb the entries around it.
TEST_P(TrickyText, SurvivesARestartAsValueKeyAndSection) {
    const std::string& text = GetParam().text;
    sys::saveSetting("KVLR6", "Defaults", "Text", text);
    if (!text.empty()) {
        sys::saveSetting("KVLR6", "Defaults", text, "as key");
        sys::saveSetting("KVLR6", text, "k", "in section");
    }
    sys::saveSetting("KVLR6", "Defaults", "After", "1");

    sys::SettingsStore fresh(folder());
    sys::SettingList expected = {{"Text", text}};
    if (!text.empty()) expected.emplace_back(text, "as key");
    expected.emplace_back("After", "1");
    EXPECT_EQ(fresh.getAllSettings("KVLR6", "Defaults"), expected);
    if (!text.empty()) {
        EXPECT_EQ(fresh.getAllSettings("KVLR6", text), (sys::SettingList{{"k", "in section"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, TrickyText,
    ::testing::Values(TrickyRow{"Empty", ""}, TrickyRow{"EqualsSign", "a=b"}, TrickyRow{"Brackets", "[x]"},
                      TrickyRow{"LeadingBlank", " lead"}, TrickyRow{"TrailingBlank", "trail "},
                      TrickyRow{"OnlyBlanks", "   "}, TrickyRow{"LineBreak", "line1\nline2"},
                      TrickyRow{"CrLf", "a\r\nb\r"}, TrickyRow{"WindowsFolder", "C:\\RIDAZI\\"},
                      TrickyRow{"Utf8", "Ñ"}, TrickyRow{"Quoted", "\"q\""}, TrickyRow{"LoneQuote", "\""},
                      TrickyRow{"Comment", ";x"}, TrickyRow{"Hash", "#x"},
                      TrickyRow{"FakeSection", "x\n[Evil]\nk=v"}, TrickyRow{"EscapeLookalike", "\\n\\x41"},
                      TrickyRow{"TabAndControl", std::string("a\tb\x01\x7f", 5)},
                      TrickyRow{"NulByte", std::string("a\0b", 3)}, TrickyRow{"OpeningOption", " 1"}),
    [](const ::testing::TestParamInfo<TrickyRow>& p) { return std::string(p.param.name); });

TEST_F(Settings, NamesCompareWithoutCaseAndKeepTheFirstSpelling) {
    sys::saveSetting("KVLR6", "Defaults", "LastTeam", "Lions");
    sys::saveSetting("kvlr6", "DEFAULTS", "lastteam", "Tigers");
    sys::saveSetting("KVLR6", "defaults", "Ñame", "x");
    EXPECT_EQ(sys::getSetting("Kvlr6", "Defaults", "ñAME"), "x");

    Settings::restart();
    EXPECT_EQ(sys::getAllSettings("kVlR6", "dEfAuLtS"),
              (sys::SettingList{{"LastTeam", "Tigers"}, {"Ñame", "x"}}));
    EXPECT_EQ(systest::namesIn(folder()), (std::vector<std::string>{"KVLR6.ini"}));
}

TEST_F(Settings, AnApplicationFileIsFoundHoweverItIsSpelt) {
    std::filesystem::create_directories(folder());
    writeText(folder() / "kvlr6.INI", "[Defaults]\nLastTeam=Lions\n");
    sys::saveSetting("KVLR6", "Defaults", "BackupDir", "a:\\");
    EXPECT_EQ(systest::namesIn(folder()), (std::vector<std::string>{"kvlr6.INI"}));
    EXPECT_EQ(readText(folder() / "kvlr6.INI"), "[Defaults]\nLastTeam=Lions\nBackupDir=a:\\\\\n");
}

// Files edited by hand: BOM, CR LF, comments, blanks around '=', stray lines, repeated names.
TEST_F(Settings, ReadsHandEditedFiles) {
    std::filesystem::create_directories(folder());
    writeText(folder() / "KVLR6.ini",
              "\xEF\xBB\xBF"
              "orphan=before any section\r\n"
              "; a comment\r\n"
              "[Defaults]\r\n"
              "  LastTeam =  Lions  \r\n"
              "# another comment\r\n"
              "no equals sign here\r\n"
              "lastteam=Tigers\r\n"
              "[Other]\r\n"
              "Key=\"  padded  \"\r\n"
              "Path=C:\\RIDAZI\\\r\n"
              "[defaults]\r\n"
              "BackupDir=a:\\\\\r\n");
    struct Row {
        const char* section;
        const char* key;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"Defaults", "LastTeam", "Lions"},   {"Other", "Key", "  padded  "},
        {"Other", "Path", "C:\\RIDAZI\\"},   {"Defaults", "BackupDir", "a:\\"},
        {"Defaults", "orphan", "(missing)"}, {"Defaults", "no equals sign here", "(missing)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.section) + "/" + row.key);
        EXPECT_EQ(sys::getSetting("KVLR6", row.section, row.key, "(missing)"), row.expected);
    }
    EXPECT_EQ(sys::getAllSettings("KVLR6", "Defaults"),
              (sys::SettingList{{"LastTeam", "Lions"}, {"BackupDir", "a:\\"}}));
}

TEST_F(Settings, GetAllSettingsKeepsTheOrderKeysWereFirstSaved) {
    EXPECT_TRUE(sys::getAllSettings("KVLR6", "Defaults").empty());
    for (const char* key : {"C", "A", "B"})
        sys::saveSetting("KVLR6", "Defaults", key, key);
    sys::saveSetting("KVLR6", "Defaults", "a", "second");
    sys::deleteSetting("KVLR6", "Defaults", "C");
    sys::saveSetting("KVLR6", "Defaults", "C", "again");
    const sys::SettingList expected = {{"A", "second"}, {"B", "B"}, {"C", "again"}};
    EXPECT_EQ(sys::getAllSettings("KVLR6", "Defaults"), expected);
    Settings::restart();
    EXPECT_EQ(sys::getAllSettings("KVLR6", "Defaults"), expected);
}

struct DeleteRow {
    const char* name;
    std::function<void()> action;
    int error;
    sys::SettingList defaults;
    sys::SettingList other;
};

void PrintTo(const DeleteRow& row, std::ostream* os) { *os << row.name; }

class DeleteSetting : public systest::TempConfig, public ::testing::WithParamInterface<DeleteRow> {};

TEST_P(DeleteSetting, RemovesWhatIsThereAndRefusesWhatIsNot) {
    const DeleteRow& row = GetParam();
    for (const char* key : {"A", "B", "C"})
        sys::saveSetting("KVLR6", "Defaults", key, key);
    sys::saveSetting("KVLR6", "Other", "X", "9");
    const std::string before = readText(folder() / "KVLR6.ini");

    EXPECT_EQ(errorOf(row.action), row.error);
    if (row.error != 0) {
        EXPECT_EQ(readText(folder() / "KVLR6.ini"), before);
    }
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "in memory");
        if (restarted) Settings::restart();
        EXPECT_EQ(sys::getAllSettings("KVLR6", "Defaults"), row.defaults);
        EXPECT_EQ(sys::getAllSettings("KVLR6", "Other"), row.other);
    }
}

const sys::SettingList kAllDefaults = {{"A", "A"}, {"B", "B"}, {"C", "C"}};
const sys::SettingList kAllOther = {{"X", "9"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSetting,
    ::testing::Values(DeleteRow{"Key",
                                [] { sys::deleteSetting("KVLR6", "Defaults", "b"); },
                                0,
                                {{"A", "A"}, {"C", "C"}},
                                kAllOther},
                      DeleteRow{"Section", [] { sys::deleteSetting("KVLR6", "DEFAULTS"); }, 0, {}, kAllOther},
                      // As in the registry, a section outlives its last value until it is deleted itself.
                      DeleteRow{"EmptiedSection",
                                [] {
                                    sys::deleteSetting("KVLR6", "Other", "X");
                                    sys::deleteSetting("KVLR6", "Other");
                                },
                                0,
                                kAllDefaults,
                                {}},
                      DeleteRow{"MissingKey", [] { sys::deleteSetting("KVLR6", "Defaults", "Z"); }, 5,
                                kAllDefaults, kAllOther},
                      DeleteRow{"MissingSection", [] { sys::deleteSetting("KVLR6", "Nope"); }, 5,
                                kAllDefaults, kAllOther},
                      DeleteRow{"KeyOfMissingSection", [] { sys::deleteSetting("KVLR6", "Nope", "A"); }, 5,
                                kAllDefaults, kAllOther},
                      DeleteRow{"MissingApplication", [] { sys::deleteSetting("Uploader", "Defaults"); }, 5,
                                kAllDefaults, kAllOther}),
    [](const ::testing::TestParamInfo<DeleteRow>& p) { return std::string(p.param.name); });

TEST_F(Settings, BadNamesAreInvalidCalls) {
    struct Row {
        const char* app;
        const char* section;
        const char* key;
    };
    const std::vector<Row> rows = {
        {"", "Defaults", "k"},        {"a/b", "Defaults", "k"},     {"..", "Defaults", "k"},
        {"secrets", "Defaults", "k"}, {"SECRETS", "Defaults", "k"}, {"KVLR6", "", "k"},
        {"KVLR6", "Defaults", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.app) + "|" + row.section + "|" + row.key);
        EXPECT_EQ(errorOf([&] { sys::saveSetting(row.app, row.section, row.key, "v"); }), 5);
        EXPECT_EQ(errorOf([&] { sys::getSetting(row.app, row.section, row.key); }), 5);
    }
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

// The program reads each file once; a reset stands for the next run.
TEST_F(Settings, ReadsEachFileOncePerRun) {
    sys::saveSetting("KVLR6", "Defaults", "LastTeam", "Lions");
    writeText(folder() / "KVLR6.ini", "[Defaults]\nLastTeam=Tigers\n");
    EXPECT_EQ(sys::getSetting("KVLR6", "Defaults", "LastTeam"), "Lions");
    Settings::restart();
    EXPECT_EQ(sys::getSetting("KVLR6", "Defaults", "LastTeam"), "Tigers");
}

// Two running programs (two stores on one folder, each with the file cached) never undo each
// other: every change is made on the file as it is on disk, the last one made wins.
TEST_F(Settings, TwoStoresOnOneFolderKeepEachOthersChanges) {
    sys::SettingsStore tavrix(folder());
    sys::SettingsStore uploader(folder());
    EXPECT_EQ(tavrix.getSetting("KVLR6", "Defaults", "LastTeam"), "");
    EXPECT_EQ(uploader.getSetting("KVLR6", "Defaults", "LastTeam"), "");

    tavrix.saveSetting("KVLR6", "Defaults", "LastTeam", "Lions");
    uploader.saveSetting("KVLR6", "Upload", "Site", "ftp.example");
    tavrix.saveSetting("KVLR6", "Colors", "Home", "Red");
    uploader.saveSetting("KVLR6", "Colors", "Home", "Blue");
    tavrix.saveSetting("KVLR6", "Colors", "Home", "Red");
    uploader.saveSetting("KVLR6", "Defaults", "Window", "Max");
    EXPECT_EQ(errorOf([&] { uploader.deleteSetting("KVLR6", "Defaults", "LastTeam"); }), 0)
        << "a key the other program saved can be deleted";
    tavrix.saveSetting("KVLR6", "Defaults", "Games", "12");

    sys::SettingsStore later(folder());
    EXPECT_EQ(later.getAllSettings("KVLR6", "Defaults"),
              (sys::SettingList{{"Window", "Max"}, {"Games", "12"}}));
    EXPECT_EQ(later.getSetting("KVLR6", "Upload", "Site"), "ftp.example");
    EXPECT_EQ(later.getSetting("KVLR6", "Colors", "Home"), "Red");
}

// Processes saving at the same moment take turns: the file is locked from reading to replacing.
TEST_F(Settings, ProcessesSavingAtOnceLoseNoKey) {
    constexpr int kProcesses = 3;
    constexpr int kKeys = 30;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                sys::SettingsStore store(folder());
                for (int k = 0; k < kKeys; ++k)
                    store.saveSetting("KVLR6", "Keys", "P" + std::to_string(p) + "K" + std::to_string(k),
                                      "v");
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(sys::SettingsStore(folder()).getAllSettings("KVLR6", "Keys").size(),
              static_cast<std::size_t>(kProcesses * kKeys));
}

TEST(ConfigFolder, FollowsTheEnvironment) {
    struct Row {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"/x/cfg", "/h", "/x/cfg/tavrix"},
        {nullptr, "/h", "/h/.config/tavrix"},
        {"", "/h", "/h/.config/tavrix"},
        {"relative/cfg", "/h", "/h/.config/tavrix"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xdg ? row.xdg : "(unset)");
        systest::EnvVar xdg("XDG_CONFIG_HOME", row.xdg);
        systest::EnvVar home("HOME", row.home);
        EXPECT_EQ(sys::userConfigFolder(), std::filesystem::path(row.expected));
    }
}

}  // namespace
