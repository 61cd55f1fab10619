#pragma once
// The per-user settings store (the original's GetSetting/SaveSetting/DeleteSetting/GetAllSettings):
// one INI file per application in a folder, names compared without regard to case, every change
// written at once. Bad names and deleting what is missing raise error 5; I/O failures raise
// rt::Error from atomic_file.h and leave both the file and the values in memory as they were.
#include "platform/sys/ini_document.h"
#include "platform/sys/ini_file.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace sys {

// Each application's file is read once, on its first use; the program is single-threaded.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    // The file that holds an application's settings (it need not exist yet).
    std::filesystem::path fileOf(std::string_view app);

    std::string getSetting(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view defaultValue = {});
    void saveSetting(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value);
    void deleteSetting(std::string_view app, std::string_view section);
    void deleteSetting(std::string_view app, std::string_view section, std::string_view key);
    // In the order the keys were first saved; empty when the section holds none.
    SettingList getAllSettings(std::string_view app, std::string_view section);

private:
    IniFile& fileFor(std::string_view app);

    std::filesystem::path folder_;
    std::map<std::string, IniFile> apps_;  // by folded application name
};

// The program-wide store, in userConfigFolder() unless reset to another folder.
SettingsStore& settingsStore();
// Starts afresh (nothing cached) in `folder`, or in userConfigFolder() as the environment says now.
void resetSettingsStore(const std::filesystem::path& folder = {});

std::string getSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});
void saveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value);
void deleteSetting(std::string_view app, std::string_view section);
void deleteSetting(std::string_view app, std::string_view section, std::string_view key);
SettingList getAllSettings(std::string_view app, std::string_view section);

}  // namespace sys
