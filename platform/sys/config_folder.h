#pragma once
// Where the per-user settings and secrets live: $XDG_CONFIG_HOME/tavrix/, by default
// $HOME/.config/tavrix/. Never fails; the folder is made only when something is written.
#include <filesystem>

namespace sys {

// The secrets file shares the folder with the settings files, so no application may take its name.
inline constexpr const char* kSecretsFileName = "secrets.ini";

// Read from the environment at each call, so tests can point it at a temporary folder.
std::filesystem::path userConfigFolder();

}  // namespace sys
