#pragma once
// Byte-exact file helpers for golden-file tests: reading and writing raw bytes, copying a fixture
// folder, and a readable line diff with line ends made visible. readBytes, writeBytes and
// copyFolder throw std::runtime_error naming the path when the file system refuses.
#include "platform/rt/dates.h"

#include <string>
#include <string_view>

namespace testkit {

std::string readBytes(const std::string& path);
// Creates the missing folders on the way.
void writeBytes(const std::string& path, std::string_view bytes);
// Copies every file and folder under `from` into `to` (made if missing), replacing files.
void copyFolder(const std::string& from, const std::string& to);

// Sets a file's last-modified time to a local date and time; false when the file system refuses.
bool setModifiedTime(const std::string& path, const rt::DateTime& when);

// A text with CR, LF, tab, other control bytes and backslash escaped ("a\r\n" -> "a\\r\\n").
std::string visible(std::string_view bytes);

// "" when the bytes are equal; otherwise the differing lines, each line shown with visible()
// so that a CR LF against a lone LF shows.
std::string lineDiff(std::string_view actual, std::string_view expected);

// "" when the files hold the same bytes; otherwise why not (a missing file, or the diff).
std::string compareFiles(const std::string& actualPath, const std::string& goldenPath);

}  // namespace testkit
