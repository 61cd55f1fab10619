#include "core/team_folder.h"

#include "core/team_files.h"
#include "platform/files/attributes.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/os_error.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/rt/wildcard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// The number of a player file's extension: digits only, no leading zero, at most maxNumber.
int playerNumber(std::string_view extension, int maxNumber) {
    if (extension.empty() || extension.size() > 9 || extension.front() == '0') return 0;
    int n = 0;
    for (const char c : extension) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= maxNumber ? n : 0;
}

// The real path of a folder text, without a trailing '/'.
std::string realFolder(std::string_view folder) {
    std::string path = files::resolve(folder.empty() ? std::string_view(".") : folder);
    return withoutTrailingSeparator(path);
}

}  // namespace

std::vector<PlayerDataFile> findPlayerFiles(const std::string& folder, std::string_view base, int maxNumber) {
    std::vector<PlayerDataFile> found;
    // dir() lists names that differ only in letter case next to each other, the one that
    // resolve() picks first, so the first of a number is kept.
    for (const std::string& name : files::dir(files::withTrailingSlash(folder), "")) {
        const size_t dot = name.rfind('.');
        if (dot == std::string::npos || !rt::sameFileName(std::string_view(name).substr(0, dot), base))
            continue;
        const int n = playerNumber(std::string_view(name).substr(dot + 1), maxNumber);
        if (n == 0) continue;
        const bool seen =
            std::any_of(found.begin(), found.end(), [n](const auto& f) { return f.number == n; });
        if (!seen) found.push_back({n, name});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const PlayerDataFile& a, const PlayerDataFile& b) { return a.number < b.number; });
    return found;
}

std::string withoutTrailingSeparator(std::string_view folder) {
    std::string out(folder);
    while (out.size() > 1 && isSeparator(out.back()))
        out.pop_back();
    return out;
}

std::string pathIn(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out = withoutTrailingSeparator(folder);
    if (!isSeparator(out.back())) out += '/';
    return out + std::string(name);
}

bool sameFolder(std::string_view a, std::string_view b) {
    const std::string realA = realFolder(a);
    const std::string realB = realFolder(b);
    struct stat sa {};
    struct stat sb {};
    if (::stat(realA.c_str(), &sa) == 0 && ::stat(realB.c_str(), &sb) == 0) {
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    std::error_code ec;
    const std::string canonA = std::filesystem::weakly_canonical(realA, ec).string();
    const std::string canonB = std::filesystem::weakly_canonical(realB, ec).string();
    return rt::sameFileName(canonA.empty() ? realA : canonA, canonB.empty() ? realB : canonB);
}

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
    });
}

rt::DateTime fileModified(const std::string& path) {
    const std::time_t when = files::fileDateTime(path);
    std::tm local{};
    localtime_r(&when, &local);
    return rt::DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

int copyTextFile(const std::string& from, const std::string& to) {
    const int in = files::freeFile();
    files::open(from, files::Mode::Input, in);
    files::FileCloser closeIn(in);
    std::string text;
    int lines = 0;
    while (!files::eof(in)) {
        text += files::lineInput(in);
        text += "\r\n";
        ++lines;
    }
    // The copy takes the destination's place only whole: a failed write leaves the old file.
    files::writeFileAtomic(to, text);
    return lines;
}

int countLines(const std::string& path) {
    const int number = files::freeFile();
    files::open(path, files::Mode::Input, number);
    files::FileCloser closer(number);
    int lines = 0;
    while (!files::eof(number)) {
        files::lineInput(number);
        ++lines;
    }
    return lines;
}

void removeFile(const std::string& path) {
    const std::string real = files::resolve(path);
    if (!rt::hasWildcards(files::splitAtLastSeparator(real).second)) {
        files::kill(real);
        return;
    }
    // files::kill would read the name as a pattern: check the one file and unlink it.
    struct stat st {};
    if (::lstat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) rt::raise(rt::ErrFileNotFound);
    if (files::detail::isOpenAnywhere(real)) rt::raise(rt::ErrFileAlreadyOpen);
    if (files::detail::isReadOnlyMode(st.st_mode)) rt::raise(rt::ErrPathFileAccess);
    if (::unlink(real.c_str()) != 0) files::detail::raiseErrno(errno, rt::ErrFileNotFound);
}

void renameFile(const std::string& from, const std::string& to, bool replace) {
    const std::string realFrom = files::resolve(from);
    const std::string realTo = files::resolve(to);
    struct stat sf {};
    if (::stat(realFrom.c_str(), &sf) != 0) rt::raise(rt::ErrFileNotFound);
    struct stat st {};
    if (::stat(realTo.c_str(), &st) == 0) {
        if (st.st_dev == sf.st_dev && st.st_ino == sf.st_ino) return;
        if (!replace) rt::raise(rt::ErrFileExists);
        removeFile(realTo);
    }
    files::name(realFrom, to);
}

std::string teamBaseOf(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('.')));
}

std::string renameTargetBase(std::string_view answer) {
    std::string rest(answer);
    if (rt::lcase(rt::right(rest, 3)) == ".tm") rest = rt::left(rest, rt::len(rest) - 3);
    if (rest.empty() || rest.find('.') != std::string::npos || !isPlainFileName(rest)) return {};
    return rest;
}

void rotateRosterBackups(const std::string& folder, const std::string& rosterFile, const std::string& base,
                         bool twoLevels) {
    const std::string ba2 = folder + base + ".ba2", bak = folder + base + ".bak";
    const std::string car = folder + base + ".CAR", cak = folder + base + ".CAK";
    rt::ResumeNext step;
    if (twoLevels) {
        step([&] { files::kill(ba2); });
        step([&] { files::name(bak, ba2); });
    }
    step([&] { files::kill(bak); });
    step([&] { files::name(folder + rosterFile, bak); });
    step([&] { files::kill(cak); });
    step([&] { files::name(car, cak); });
}
