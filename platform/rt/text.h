#pragma once
// The original's text functions on UTF-8 text; positions and lengths count characters (code
// points), never bytes, and start at 1. Errors as the original: a start or length the original
// rejects raises rt::Error 5; reading past the end never fails.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Binary compares exactly; Text ignores letter case (ASCII, Latin-1, Latin Extended-A, Greek,
// Cyrillic), as the original's text compare does for the letters of its code page.
enum class Compare { Binary, Text };

int len(std::string_view text);
std::string left(std::string_view text, int length);
std::string right(std::string_view text, int length);
std::string mid(std::string_view text, int start);
std::string mid(std::string_view text, int start, int length);

// 1-based position of `find` at or after `start`, 0 when absent. An empty `find` gives start
// (when start is at most len + 1); an empty text gives 0.
int instr(std::string_view text, std::string_view find, Compare compare = Compare::Binary);
int instr(int start, std::string_view text, std::string_view find, Compare compare = Compare::Binary);
// Last position of `find` lying wholly within the first `start` characters (-1: the whole text).
int instrRev(std::string_view text, std::string_view find, int start = -1, Compare compare = Compare::Binary);

// Every occurrence, left to right, without rescanning replaced text; an empty `find` changes nothing.
std::string replace(std::string_view text, std::string_view find, std::string_view replacement,
                    Compare compare = Compare::Binary);

// The original's Split: the empty text gives no parts; an empty separator gives the whole text.
// With limit > 0 the last part holds the unsplit rest.
std::vector<std::string> split(std::string_view text, std::string_view separator, int limit = -1);

// Field n (from 1) of a separated text: the text between separators n-1 and n; when separator n is
// missing, the rest of the text; fields past the end (and n < 1) are empty.
std::string field(std::string_view text, std::string_view separator, int n);

// Blanks only (the space character), as the original's Trim.
std::string trim(std::string_view text);
std::string ltrim(std::string_view text);
std::string rtrim(std::string_view text);
// Blanks and tabs off both ends, as the original skips them around a number; also how INI lines
// and file name patterns are read.
std::string_view trimBlanksAndTabs(std::string_view text);

std::string ucase(std::string_view text);
// lcaseChar is the one letter-case fold: Text compares, file names and settings names all use it.
// lcase keeps every byte length, and invalid bytes as they are.
std::string lcase(std::string_view text);
char32_t ucaseChar(char32_t cp);
char32_t lcaseChar(char32_t cp);
// Equal under the Text compare: letter case folded by lcaseChar (names of controls, windows,
// properties, keys and URL schemes all compare so).
bool sameText(std::string_view a, std::string_view b);

std::string space(int count);
// `count` copies of a character; the text form takes its first character (empty raises 5).
std::string stringOf(int count, char32_t code);
std::string stringOf(int count, std::string_view character);

// A fixed-length text of `width` characters: padded with blanks on the right, cut after width.
std::string fixed(std::string_view text, int width);

// Character codes as the original: 128-159 are the Windows-1252 characters (chr(149) is the
// bullet); every other code is its Unicode code point. Out of range codes and asc("") raise 5.
std::string chr(int code);
int asc(std::string_view text);
// Unicode code points, whatever the code page.
std::string chrW(int code);
int ascW(std::string_view text);

}  // namespace rt
