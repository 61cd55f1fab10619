#pragma once
// Whole-file reads and crash-safe replacement of small files (settings, secrets). Failures raise
// rt::Error (76 path not found, 70 permission denied, 61 disk full, 75 other) with a description that
// names the file and the cause but never the contents.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// The whole file, or nothing when it does not exist.
std::optional<std::string> readFileIfExists(const std::filesystem::path& file);

// Creates the folder and any missing parents; the folders it creates get `mode` exactly.
void makeFolders(const std::filesystem::path& folder, mode_t mode);

// Replaces `file` so that a crash at any moment leaves either the previous or the new contents:
// a temporary file in the same folder, fsync, rename over, fsync of the folder. The file ends with
// `mode` even when an older file had another. Missing folders are made with mode 0700.
void writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, mode_t mode);

// An exclusive lock on a folder for as long as it lives, so that the read-change-write cycles of
// processes sharing files in that folder follow one another. Makes a missing folder (mode 0700).
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

}  // namespace sys
