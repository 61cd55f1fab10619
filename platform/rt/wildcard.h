#pragma once
// File-name comparison as the original's file system does it: letter case is ignored as the text
// compare ignores it (rt::lcaseChar); patterns use * and ?, several patterns separated by ";".
// Never raises.
#include <string>
#include <string_view>

namespace rt {

// True when name matches one of the ";"-separated patterns ("*.tm;*.ar"). "*.*" matches every
// name, also names without a dot; "name." matches only names without an extension.
bool wildcardMatch(std::string_view name, std::string_view pattern);

// True when pattern holds a * or ?.
bool hasWildcards(std::string_view pattern);

// The name with its letters folded to lower case (rt::lcase), for keys and comparisons.
std::string foldFileName(std::string_view name);

// Equal names as the file system sees them.
bool sameFileName(std::string_view a, std::string_view b);

// Case-insensitive order of names; names that differ only in case fall back to byte order so
// the order is total.
bool fileNameLess(std::string_view a, std::string_view b);

}  // namespace rt
