#pragma once
// Code-point access to UTF-8 text. Never fails: a byte that does not start a valid sequence counts
// as one character, read as its Windows-1252 character, so text from the Windows program survives.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt::utf8 {

// Reads the character at byte offset pos and moves pos past it. pos must be < s.size().
char32_t next(std::string_view s, std::size_t& pos);

// The byte length of the character that starts at pos (1 for an invalid byte).
std::size_t charBytes(std::string_view s, std::size_t pos);

// Number of characters.
std::size_t length(std::string_view s);

// Byte offset just past the first `chars` characters (s.size() when the text is shorter).
std::size_t offsetOf(std::string_view s, std::size_t chars);

void append(std::string& out, char32_t cp);
std::string encode(char32_t cp);
std::string encode(std::u32string_view chars);
// Every character of the text, as next() reads them.
std::u32string decode(std::string_view s);

bool isValid(std::string_view s);

// Windows-1252 <-> code points; bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D, undefined there, map to
// the C1 control of the same value.
char32_t fromWindows1252(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when that code page has none.
int toWindows1252(char32_t cp);
std::string decodeWindows1252(std::string_view bytes);

}  // namespace rt::utf8
