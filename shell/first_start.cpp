#include "shell/first_start.h"

#include "shell/defaults_file.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void copyIfMissing(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::exists(to, ec)) return;
    fs::copy_file(from, to, ec);
}

}  // namespace

std::string provideFirstStartFiles(const std::string& resourcesDir, const std::string& dataDir,
                                   const std::string& programDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    fs::create_directories(programDir, ec);
    const fs::path defaults = fs::path(programDir) / kDefaultsFileName;
    if (fs::exists(defaults, ec) || !fs::is_directory(resourcesDir, ec)) return {};
    copyIfMissing(fs::path(resourcesDir) / kDefaultsFileName, defaults);
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(resourcesDir) / "sample", ec))
        if (entry.is_regular_file(ec))
            copyIfMissing(entry.path(), fs::path(dataDir) / entry.path().filename());
    const fs::path sample = fs::path(dataDir) / "sample.tm";
    return fs::exists(sample, ec) ? sample.string() : std::string();
}
