#include "platform/testkit/test_environment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace testkit {

namespace fs = std::filesystem;

TestEnvironment::TestEnvironment(bool programIsData) {
    std::string pattern = (fs::temp_directory_path() / "tavrix-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern + "/";
    driveRoot_ = root_ + "drive/";
    dataDir_ = driveRoot_ + "RIDAZI/";
    programDir_ = programIsData ? dataDir_ : root_ + "program/";
    configDir_ = root_ + "config/";
    std::error_code ec;
    auto fail = [&](const std::string& what) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        throw std::runtime_error(what + ": " + ec.message());
    };
    for (const std::string& folder : {dataDir_, programDir_, configDir_}) {
        fs::create_directories(folder, ec);
        if (ec) fail("cannot make " + folder);
    }
    oldCwd_ = fs::current_path(ec).string();
    fs::current_path(dataDir_, ec);
    if (ec) fail("cannot enter " + dataDir_);

    setVariable("TAVRIX_ROOT", driveRoot_.substr(0, driveRoot_.size() - 1));
    setVariable("TAVRIX_DATA_DIR", dataDir_);
    setVariable("TAVRIX_PROGRAM_DIR", programDir_);
    setVariable("XDG_CONFIG_HOME", configDir_.substr(0, configDir_.size() - 1));
}

TestEnvironment::~TestEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second) {
            ::setenv(it->first.c_str(), it->second->c_str(), 1);
        } else {
            ::unsetenv(it->first.c_str());
        }
    }
    std::error_code ec;
    if (!oldCwd_.empty()) fs::current_path(oldCwd_, ec);
    fs::remove_all(root_, ec);
}

void TestEnvironment::setVariable(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name, value.c_str(), 1);
}

}  // namespace testkit
