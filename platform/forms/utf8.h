#pragma once
// Character (code point) positions in UTF-8 text, as the forms model counts SelStart and
// SelLength. Invalid bytes count as one character each.
#include <string>
#include <string_view>

namespace forms::utf8 {

std::u32string decode(std::string_view text);
std::string encode(char32_t ch);
std::string encode(std::u32string_view text);
int length(std::string_view text);
// Byte offset of character number chars (clamped to the end).
std::size_t offset(std::string_view text, int chars);

}  // namespace forms::utf8
