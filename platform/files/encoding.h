#pragma once
// Text encodings of files: we write UTF-8; files from the Windows program arrive as Windows-1252.
// The characters themselves go through rt::utf8. Never raises.
#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// Bytes of a UTF-8 byte order mark at the start (0 or 3).
std::size_t bomLength(std::string_view bytes);

// Whether a file's bytes after any BOM are UTF-8, and so read as they are.
bool isUtf8File(std::string_view bytes);

// A file's bytes as UTF-8 text: a UTF-8 BOM is skipped, and the rest is taken as UTF-8 when valid,
// otherwise as Windows-1252.
std::string decodeFileText(std::string_view bytes);

}  // namespace files
