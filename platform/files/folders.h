#pragma once
// Folder and whole-file operations with the original's error numbers: 52 empty name, 53 file
// not found, 55 file open, 58 file exists, 70 permission denied, 75 path/file access error,
// 76 path not found. Names resolve case-insensitively (see names.h).
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace files {

// existingOk: an existing folder is no error (otherwise 75).
void mkdir(std::string_view path, bool existingOk = false);
// Removes an empty folder (75 when it is not empty).
void rmdir(std::string_view path);
// The current folder, ending in '/'.
std::string currentDir();
void chdir(std::string_view path);

// Deletes a file, or every file matching a wildcard name (53 when none matches). A read-only file
// is refused with 75, as Windows does.
void kill(std::string_view pathOrPattern);
// Renames or moves a file or folder; 58 when the new name exists (a change of letter case only
// is allowed).
void name(std::string_view oldPath, std::string_view newPath);
// Copies a file. The destination is replaced whole or not at all (see writeFileAtomic): a copy
// that fails midway leaves it as it was. A read-only destination is refused with 75.
void fileCopy(std::string_view source, std::string_view destination);

std::int64_t fileLen(std::string_view path);
// The time of the last change, in seconds since the epoch.
std::time_t fileDateTime(std::string_view path);

// Replaces the file's contents all at once: a temporary file in the same folder, synced, then
// renamed over the old one, so a crash leaves the old or the new contents, never a mix.
void writeFileAtomic(std::string_view path, std::string_view bytes);

}  // namespace files
