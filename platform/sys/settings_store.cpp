#include "platform/sys/settings_store.h"

#include "platform/rt/error.h"
#include "platform/sys/config_folder.h"

#include <memory>
#include <system_error>

namespace sys {

namespace {

// The application name becomes a file name, so it must be a plain one.
void checkApp(std::string_view app) {
    const bool bad = app.empty() || app == "." || app == ".." || app.find('/') != std::string_view::npos ||
                     foldName(std::string(app) + ".ini") == kSecretsFileName;
    bool control = false;
    for (char c : app)
        control = control || static_cast<unsigned char>(c) < 0x20;
    if (bad || control) rt::raise(rt::ErrInvalidCall);
}

void checkNames(std::string_view app, std::string_view section) {
    checkApp(app);
    if (section.empty()) rt::raise(rt::ErrInvalidCall);
}

void checkNames(std::string_view app, std::string_view section, std::string_view key) {
    checkNames(app, section);
    if (key.empty()) rt::raise(rt::ErrInvalidCall);
}

std::unique_ptr<SettingsStore>& programStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

std::filesystem::path SettingsStore::fileOf(std::string_view app) {
    checkApp(app);
    return fileFor(app).path();
}

IniFile& SettingsStore::fileFor(std::string_view app) {
    std::string folded = foldName(app);
    if (auto it = apps_.find(folded); it != apps_.end()) return it->second;

    // Application names compare without case, as registry keys do: reuse a file however it is spelt.
    const std::string wanted = std::string(app) + ".ini";
    std::filesystem::path file = folder_ / wanted;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        const std::string foldedName = foldName(wanted);
        for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
            if (foldName(it->path().filename().string()) == foldedName) {
                file = it->path();
                break;
            }
        }
    }
    return apps_.try_emplace(std::move(folded), file, 0644).first->second;
}

std::string SettingsStore::getSetting(std::string_view app, std::string_view section, std::string_view key,
                                      std::string_view defaultValue) {
    checkNames(app, section, key);
    const std::string* value = fileFor(app).document().find(section, key);
    return std::string(value ? std::string_view(*value) : defaultValue);
}

void SettingsStore::saveSetting(std::string_view app, std::string_view section, std::string_view key,
                                std::string_view value) {
    checkNames(app, section, key);
    fileFor(app).update([&](IniDocument& doc) { doc.set(section, key, value); });
}

void SettingsStore::deleteSetting(std::string_view app, std::string_view section) {
    checkNames(app, section);
    fileFor(app).update([&](IniDocument& doc) {
        if (!doc.eraseSection(section)) rt::raise(rt::ErrInvalidCall);
    });
}

void SettingsStore::deleteSetting(std::string_view app, std::string_view section, std::string_view key) {
    checkNames(app, section, key);
    fileFor(app).update([&](IniDocument& doc) {
        if (!doc.erase(section, key)) rt::raise(rt::ErrInvalidCall);
    });
}

SettingList SettingsStore::getAllSettings(std::string_view app, std::string_view section) {
    checkNames(app, section);
    return fileFor(app).document().entries(section);
}

SettingsStore& settingsStore() {
    auto& store = programStore();
    if (!store) store = std::make_unique<SettingsStore>(userConfigFolder());
    return *store;
}

void resetSettingsStore(const std::filesystem::path& folder) {
    programStore() = std::make_unique<SettingsStore>(folder.empty() ? userConfigFolder() : folder);
}

std::string getSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    return settingsStore().getSetting(app, section, key, defaultValue);
}

void saveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value) {
    settingsStore().saveSetting(app, section, key, value);
}

void deleteSetting(std::string_view app, std::string_view section) {
    settingsStore().deleteSetting(app, section);
}

void deleteSetting(std::string_view app, std::string_view section, std::string_view key) {
    settingsStore().deleteSetting(app, section, key);
}

SettingList getAllSettings(std::string_view app, std::string_view section) {
    return settingsStore().getAllSettings(app, section);
}

}  // namespace sys
