#pragma once
// Passwords, API keys and tokens, kept apart from the settings in secrets.ini (mode 0600, its folder
// 0700 when made here) and written atomically. Nothing here prints a value, and no error text holds
// one. An empty name raises error 5; I/O failures raise rt::Error as in atomic_file.h.
#include "platform/sys/ini_file.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sys {

class SecretStore {
public:
    explicit SecretStore(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return file_.path(); }

    // The default lets a built-in value live where the setting is read, not as a constant.
    std::string getSecret(std::string_view name, std::string_view defaultValue = {});
    void saveSecret(std::string_view name, std::string_view value);
    // Whether there was such a secret; deleting a missing one is not an error.
    bool deleteSecret(std::string_view name);

private:
    IniFile file_;
};

// The program-wide store, in userConfigFolder() unless reset to another folder.
SecretStore& secretStore();
// Starts afresh (nothing cached) in `folder`, or in userConfigFolder() as the environment says now.
void resetSecretStore(const std::filesystem::path& folder = {});

std::string getSecret(std::string_view name, std::string_view defaultValue = {});
void saveSecret(std::string_view name, std::string_view value);
bool deleteSecret(std::string_view name);

}  // namespace sys
