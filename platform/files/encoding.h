#pragma once
// Text encodings of files: we write UTF-8; files from the Windows program arrive as Windows-1252.
// Never raises.
#include <string>
#include <string_view>

namespace files {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Every byte through the Windows-1252 table (0x80-0x9F per Windows, its five holes as C1 controls).
std::string cp1252ToUtf8(std::string_view bytes);

// A file's bytes as UTF-8 text: a UTF-8 BOM is skipped, and the rest is taken as UTF-8 when valid,
// otherwise as Windows-1252.
std::string decodeFileText(std::string_view bytes);

}  // namespace files
