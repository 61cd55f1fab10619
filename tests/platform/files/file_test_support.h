#pragma once
// A fresh temporary folder per test, with the numbered files closed and the test hooks reset
// around it; helpers to put raw bytes in and read them back.
#include "platform/files/attributes.h"
#include "platform/files/file_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace files_test {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavrix-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = std::string(pattern) + "/";
        oldCwd_ = std::filesystem::current_path();
        files::closeAll();
        files::setArchiveMarkerOnlyForTest(false);
    }

    void TearDown() override {
        files::closeAll();
        files::setArchiveMarkerOnlyForTest(false);
        std::filesystem::current_path(oldCwd_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string path(const std::string& relative) const { return root_ + relative; }

    void writeBytes(const std::string& relative, const std::string& bytes) const {
        std::ofstream out(path(relative), std::ios::binary);
        out << bytes;
        ASSERT_TRUE(out.good()) << relative;
    }

    std::string readBytes(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void makeFolder(const std::string& relative) const {
        std::filesystem::create_directories(path(relative));
    }

    // Every name in a folder, hidden ones included, sorted by bytes.
    std::vector<std::string> rawListing(const std::string& relative = "") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path(relative))) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root_;
    std::filesystem::path oldCwd_;
};

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace files_test
