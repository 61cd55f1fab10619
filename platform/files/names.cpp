#include "platform/files/names.h"

#include "platform/files/paths.h"
#include "platform/rt/wildcard.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace files {

namespace detail {

bool listFolder(const std::string& folder, std::vector<FolderEntry>& out) {
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!d) return false;
    const std::string prefix = withTrailingSlash(folder);
    while (const dirent* e = ::readdir(d.get())) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st {};
            isDir = ::stat((prefix + e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        out.push_back({std::string(name), isDir});
    }
    return true;
}

std::string folderForCalls(const std::string& folderWithSlash) {
    return folderWithSlash.empty() ? std::string(".") : folderWithSlash;
}

}  // namespace detail

namespace {

bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The spelling of name inside folder; several spellings resolve to the first in byte order so
// the choice never depends on the directory's order.
std::string findSpelling(const std::string& folder, std::string_view name) {
    std::vector<detail::FolderEntry> entries;
    if (!detail::listFolder(folder, entries)) return {};
    std::string best;
    for (const auto& e : entries) {
        if (rt::sameFileName(e.name, name) && (best.empty() || e.name < best)) best = e.name;
    }
    return best;
}

std::vector<std::string> listMatching(std::string_view folder, std::string_view pattern, bool folders) {
    std::vector<std::string> names;
    std::vector<detail::FolderEntry> entries;
    const std::string real = resolve(folder.empty() ? std::string_view(".") : folder);
    if (!detail::listFolder(real, entries)) return names;
    const std::string_view pat = pattern.empty() ? std::string_view("*") : pattern;
    for (auto& e : entries) {
        // Dot names are hidden on this system; that also hides our archive markers.
        if (e.folder != folders || e.name.front() == '.') continue;
        if (rt::wildcardMatch(e.name, pat)) names.push_back(std::move(e.name));
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return rt::fileNameLess(a, b); });
    return names;
}

}  // namespace

std::string resolve(std::string_view path) {
    std::string mapped = mapPath(path);
    if (mapped.empty() || present(mapped)) return mapped;

    const bool absolute = mapped.front() == '/';
    const bool trailing = mapped.back() == '/';
    std::string out = absolute ? "/" : "";
    bool found = true;
    std::size_t start = 0;
    while (start < mapped.size()) {
        std::size_t end = mapped.find('/', start);
        if (end == std::string::npos) end = mapped.size();
        const std::string_view part = std::string_view(mapped).substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        if (!out.empty() && out.back() != '/') out.push_back('/');
        if (!found || part == "." || part == "..") {
            out += part;
            continue;
        }
        std::string exact = out + std::string(part);
        if (present(exact)) {
            out = std::move(exact);
            continue;
        }
        const std::string spelling = findSpelling(out.empty() ? std::string(".") : out, part);
        if (spelling.empty()) {
            found = false;
            out += part;
        } else {
            out += spelling;
        }
    }
    if (trailing && !out.empty() && out.back() != '/') out.push_back('/');
    return out;
}

bool exists(std::string_view path) {
    const std::string real = resolve(path);
    struct stat st {};
    return !real.empty() && ::stat(real.c_str(), &st) == 0;
}

bool isFolder(std::string_view path) {
    const std::string real = resolve(path);
    struct stat st {};
    return !real.empty() && ::stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> dir(std::string_view folder, std::string_view pattern) {
    return listMatching(folder, pattern, false);
}

std::vector<std::string> dir(std::string_view pathPattern) {
    const std::string mapped = mapPath(pathPattern);
    const auto [folder, pattern] = splitAtLastSeparator(mapped);
    return listMatching(folder, pattern, false);
}

std::vector<std::string> dirFolders(std::string_view folder, std::string_view pattern) {
    return listMatching(folder, pattern, true);
}

}  // namespace files
