#pragma once
// Turning the Windows paths found in data and settings into native ones, and the program's
// default folders. Folder values always end in '/'. Never raises.
#include <string>
#include <string_view>
#include <utility>

namespace files {

// Backslashes become '/', a drive root ("C:\", "c:/", "D:") becomes the data root ($TAVRIX_ROOT,
// default $HOME); a native or relative path keeps its place.
std::string mapPath(std::string_view text);

// The data root that drive letters map to, without a trailing '/' (empty for "/").
std::string dataRoot();

// Splits at the last '/' or '\': the folder keeps its separator; no separator gives ("", path).
std::pair<std::string, std::string> splitAtLastSeparator(std::string_view path);

// The folder with a trailing '/' (a trailing '\' turns into '/'); "" stays "".
std::string withTrailingSlash(std::string_view folder);
// The folder as the system reports it: no trailing '/' or '\' except a lone root "/".
std::string withoutTrailingSlash(std::string_view folder);

// $TAVRIX_DATA_DIR when set, else the data root's RIDAZI folder.
std::string defaultDataDir();

// $TAVRIX_PROGRAM_DIR when set, else the data folder.
std::string defaultProgramDir();

}  // namespace files
