#include "platform/files/paths.h"

#include <algorithm>
#include <cstdlib>

namespace files {

namespace {

std::string envOr(const char* name, std::string_view fallback) {
    const char* v = std::getenv(name);
    return (v && *v) ? std::string(v) : std::string(fallback);
}

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string dataRoot() {
    std::string root = envOr("TAVRIX_ROOT", envOr("HOME", "/"));
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return root;
}

std::string mapPath(std::string_view text) {
    std::string path(text);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':') {
        std::string rest = path.substr(2);
        if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
        return dataRoot() + "/" + rest;
    }
    return path;
}

std::pair<std::string, std::string> splitAtLastSeparator(std::string_view path) {
    const std::size_t at = path.find_last_of("/\\");
    if (at == std::string_view::npos) return {std::string(), std::string(path)};
    return {std::string(path.substr(0, at + 1)), std::string(path.substr(at + 1))};
}

std::string withTrailingSlash(std::string_view folder) {
    std::string out(folder);
    if (out.empty()) return out;
    if (out.back() == '\\') {
        out.back() = '/';
    } else if (out.back() != '/') {
        out.push_back('/');
    }
    return out;
}

std::string withoutTrailingSlash(std::string_view folder) {
    std::string out(folder);
    while (out.size() > 1 && (out.back() == '/' || out.back() == '\\'))
        out.pop_back();
    return out;
}

std::string defaultDataDir() {
    const char* v = std::getenv("TAVRIX_DATA_DIR");
    if (v && *v) return withTrailingSlash(v);
    return mapPath("C:\\RIDAZI\\");
}

std::string defaultProgramDir() {
    const char* v = std::getenv("TAVRIX_PROGRAM_DIR");
    if (v && *v) return withTrailingSlash(v);
    return defaultDataDir();
}

}  // namespace files
