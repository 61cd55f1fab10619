#pragma once
// Case-insensitive file names: each path component is matched against the names present in its
// folder, so "lions.gam" finds "Lions.GAM". Paths may be Windows paths (see mapPath). Never raises.
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The real path of what exists; from the first component that exists under no spelling on,
// the rest stays as given (so a new file takes the name it is given).
std::string resolve(std::string_view path);

// True for an existing file or folder.
bool exists(std::string_view path);
bool isFolder(std::string_view path);

// Names of the files in folder that match the wildcard pattern ("" = every file), sorted
// without regard to case. Hidden names (starting with '.') are left out; a missing folder
// gives an empty list, as the original's Dir does.
std::vector<std::string> dir(std::string_view folder, std::string_view pattern);
// The same for a folder and pattern in one text (dataDir + "*.tm").
std::vector<std::string> dir(std::string_view pathPattern);
// Names of the subfolders of folder that match pattern.
std::vector<std::string> dirFolders(std::string_view folder, std::string_view pattern = "*");

namespace detail {

struct FolderEntry {
    std::string name;
    bool folder = false;
};
// Every entry of an existing folder but "." and ".."; false when the folder cannot be read.
bool listFolder(const std::string& folder, std::vector<FolderEntry>& out);

// The folder part of a path, for system calls: "" becomes ".".
std::string folderForCalls(const std::string& folderWithSlash);

}  // namespace detail

}  // namespace files
