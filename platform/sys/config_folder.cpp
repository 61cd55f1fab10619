#include "platform/sys/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace sys {

std::filesystem::path userConfigFolder() {
    // The base directory rules ignore a relative XDG_CONFIG_HOME.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "tavrix";
    const char* home = std::getenv("HOME");
    std::filesystem::path base;
    if (home != nullptr && home[0] != '\0') {
        base = home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        base = pw->pw_dir;
    } else {
        base = "/tmp";
    }
    return base / ".config" / "tavrix";
}

}  // namespace sys
