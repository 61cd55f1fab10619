#include "platform/sys/secret_store.h"

#include "platform/rt/error.h"
#include "platform/sys/config_folder.h"

#include <memory>

namespace sys {

namespace {

constexpr std::string_view kSection = "Secrets";

void checkName(std::string_view name) {
    if (name.empty()) rt::raise(rt::ErrInvalidCall);
}

std::unique_ptr<SecretStore>& programStore() {
    static std::unique_ptr<SecretStore> store;
    return store;
}

}  // namespace

SecretStore::SecretStore(const std::filesystem::path& folder) : file_(folder / kSecretsFileName, 0600) {}

std::string SecretStore::getSecret(std::string_view name, std::string_view defaultValue) {
    checkName(name);
    const std::string* value = file_.document().find(kSection, name);
    return std::string(value ? std::string_view(*value) : defaultValue);
}

void SecretStore::saveSecret(std::string_view name, std::string_view value) {
    checkName(name);
    file_.update([&](IniDocument& doc) { doc.set(kSection, name, value); });
}

bool SecretStore::deleteSecret(std::string_view name) {
    checkName(name);
    if (file_.document().find(kSection, name) == nullptr) return false;
    file_.update([&](IniDocument& doc) { doc.erase(kSection, name); });
    return true;
}

SecretStore& secretStore() {
    auto& store = programStore();
    if (!store) store = std::make_unique<SecretStore>(userConfigFolder());
    return *store;
}

void resetSecretStore(const std::filesystem::path& folder) {
    programStore() = std::make_unique<SecretStore>(folder.empty() ? userConfigFolder() : folder);
}

std::string getSecret(std::string_view name, std::string_view defaultValue) {
    return secretStore().getSecret(name, defaultValue);
}

void saveSecret(std::string_view name, std::string_view value) { secretStore().saveSecret(name, value); }

bool deleteSecret(std::string_view name) { return secretStore().deleteSecret(name); }

}  // namespace sys
