#pragma once
// Temporary data, program, configuration and drive-root folders for one test or scenario,
// announced through TAVRIX_DATA_DIR, TAVRIX_PROGRAM_DIR, XDG_CONFIG_HOME and TAVRIX_ROOT and
// entered as the current folder. The destructor restores the variables and the current folder
// and removes everything. The constructor throws std::runtime_error when it cannot make them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestEnvironment {
public:
    // With programIsData the program folder is the data folder, as in scenarios.
    explicit TestEnvironment(bool programIsData = false);
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // Folders end in '/'. The data folder is the drive root's RIDAZI folder, so Windows paths
    // such as C:\RIDAZI\Lions.tm land in it.
    const std::string& root() const { return root_; }
    const std::string& dataDir() const { return dataDir_; }
    const std::string& programDir() const { return programDir_; }
    const std::string& configDir() const { return configDir_; }
    const std::string& driveRoot() const { return driveRoot_; }

private:
    void setVariable(const char* name, const std::string& value);

    std::string root_;
    std::string driveRoot_;
    std::string dataDir_;
    std::string programDir_;
    std::string configDir_;
    std::string oldCwd_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testkit
