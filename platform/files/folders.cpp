#include "platform/files/folders.h"

#include "platform/files/attributes.h"
#include "platform/files/file_table.h"
#include "platform/files/names.h"
#include "platform/files/os_error.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "platform/rt/wildcard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <memory>
#include <vector>

namespace files {

namespace {

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The real path of an existing file system object; 53 (or 76 when its folder is missing).
std::string existingPath(std::string_view path, struct stat& st, int whenMissing = rt::ErrFileNotFound) {
    if (mapPath(path).empty()) rt::raise(rt::ErrBadFileNameOrNumber);
    std::string real = withoutTrailingSlash(resolve(path));
    if (::stat(real.c_str(), &st) == 0) return real;
    const int err = errno;
    if (err == ENOENT && !isFolder(detail::folderForCalls(splitAtLastSeparator(real).first))) {
        rt::raise(rt::ErrPathNotFound);
    }
    detail::raiseErrno(err, whenMissing);
}

// The real path of a file about to be written: the folder must exist (76); an existing file
// keeps its own spelling, a new one takes the name given.
std::string targetPath(std::string_view path, struct stat& st, bool& present) {
    const std::string mapped = mapPath(path);
    if (mapped.empty() || splitAtLastSeparator(mapped).second.empty()) rt::raise(rt::ErrBadFileNameOrNumber);
    std::string real = resolve(mapped);
    present = ::stat(real.c_str(), &st) == 0;
    if (!present && errno != ENOENT) detail::raiseErrno(errno);
    if (!present && !isFolder(detail::folderForCalls(splitAtLastSeparator(real).first))) {
        rt::raise(rt::ErrPathNotFound);
    }
    if (present && S_ISDIR(st.st_mode)) rt::raise(rt::ErrPathFileAccess);
    return real;
}

void killOne(const std::string& real, const struct stat& st) {
    if (detail::isOpenAnywhere(real)) rt::raise(rt::ErrFileAlreadyOpen);
    if (detail::isReadOnlyMode(st.st_mode)) rt::raise(rt::ErrPathFileAccess);
    if (::unlink(real.c_str()) != 0) detail::raiseErrno(errno, rt::ErrFileNotFound);
    detail::dropArchiveMarker(real);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now so that a failure of close can be reported.
    int release() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

void writeAllOrRaise(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t w = ::write(fd, bytes.data(), bytes.size());
        if (w < 0) {
            if (errno == EINTR) continue;
            detail::raiseErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(w));
    }
}

void copyContents(int from, int to) {
    std::unique_ptr<char[]> buf(new char[1 << 16]);
    while (true) {
        const ssize_t r = ::read(from, buf.get(), 1 << 16);
        if (r < 0) {
            if (errno == EINTR) continue;
            detail::raiseErrno(errno);
        }
        if (r == 0) return;
        writeAllOrRaise(to, std::string_view(buf.get(), static_cast<std::size_t>(r)));
    }
}

// Writes the file's new contents beside it and renames them over it, so the file holds the old
// or the new contents, never a mix; a failure removes the temporary and leaves the file as it
// was. `old` is the file's stat when it exists: the replacement keeps its permissions (a
// settings file may be private).
template <class Fill>
void replaceWhole(const std::string& real, const struct stat* old, Fill&& fill) {
    const auto [folder, fileName] = splitAtLastSeparator(real);
    static std::atomic<unsigned> counter{0};
    const std::string temp = folder + "." + fileName + ".tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1));
    Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.get() < 0) detail::raiseErrno(errno);
    try {
        if (old != nullptr && ::fchmod(out.get(), old->st_mode & 07777) != 0) detail::raiseErrno(errno);
        fill(out.get());
        if (::fsync(out.get()) != 0) detail::raiseErrno(errno);
        if (out.release() != 0) detail::raiseErrno(errno);
        if (::rename(temp.c_str(), real.c_str()) != 0) detail::raiseErrno(errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    Fd dirFd(::open(detail::folderForCalls(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() >= 0) ::fsync(dirFd.get());  // makes the rename itself durable
    markArchived(real);
}

// Copies then removes the source, for a move across file systems.
void moveAcrossDevices(const std::string& from, const std::string& to) {
    struct stat st {};
    if (::stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) rt::raise(rt::ErrPathFileAccess);
    fileCopy(from, to);
    if (::unlink(from.c_str()) != 0) detail::raiseErrno(errno, rt::ErrFileNotFound);
}

}  // namespace

void mkdir(std::string_view path, bool existingOk) {
    const std::string mapped = withoutTrailingSlash(mapPath(path));
    if (mapped.empty()) rt::raise(rt::ErrBadFileNameOrNumber);
    const std::string real = withoutTrailingSlash(resolve(mapped));
    struct stat st {};
    if (::stat(real.c_str(), &st) == 0) {
        if (existingOk && S_ISDIR(st.st_mode)) return;
        rt::raise(rt::ErrPathFileAccess);
    }
    if (::mkdir(real.c_str(), 0777) != 0) {
        detail::raiseErrno(errno == EEXIST ? EISDIR : errno, rt::ErrPathNotFound);
    }
}

void rmdir(std::string_view path) {
    struct stat st {};
    const std::string real = existingPath(path, st, rt::ErrPathNotFound);
    if (!S_ISDIR(st.st_mode)) rt::raise(rt::ErrPathNotFound);
    if (::rmdir(real.c_str()) != 0) detail::raiseErrno(errno);
}

std::string currentDir() {
    std::vector<char> buf(PATH_MAX);
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE) detail::raiseErrno(errno);
        buf.resize(buf.size() * 2);
    }
    return withTrailingSlash(buf.data());
}

void chdir(std::string_view path) {
    struct stat st {};
    const std::string real = existingPath(path, st, rt::ErrPathNotFound);
    if (!S_ISDIR(st.st_mode)) rt::raise(rt::ErrPathNotFound);
    if (::chdir(real.c_str()) != 0) detail::raiseErrno(errno);
}

void kill(std::string_view pathOrPattern) {
    const std::string mapped = mapPath(pathOrPattern);
    const auto [folder, pattern] = splitAtLastSeparator(mapped);
    if (mapped.empty()) rt::raise(rt::ErrBadFileNameOrNumber);
    if (!rt::hasWildcards(pattern)) {
        struct stat st {};
        const std::string real = existingPath(mapped, st);
        if (S_ISDIR(st.st_mode)) rt::raise(rt::ErrFileNotFound);  // only files are killed
        killOne(real, st);
        return;
    }
    if (!isFolder(detail::folderForCalls(folder))) rt::raise(rt::ErrPathNotFound);
    const std::string realFolder = withTrailingSlash(resolve(detail::folderForCalls(folder)));
    const std::vector<std::string> names = dir(realFolder, pattern);
    if (names.empty()) rt::raise(rt::ErrFileNotFound);
    for (const std::string& n : names) {
        struct stat st {};
        const std::string real = realFolder + n;
        if (::stat(real.c_str(), &st) != 0) detail::raiseErrno(errno, rt::ErrFileNotFound);
        killOne(real, st);
    }
}

void name(std::string_view oldPath, std::string_view newPath) {
    struct stat from {};
    const std::string realOld = existingPath(oldPath, from);
    if (detail::isOpenAnywhere(realOld)) rt::raise(rt::ErrFileAlreadyOpen);

    const std::string mappedNew = withoutTrailingSlash(mapPath(newPath));
    const auto [newFolder, newName] = splitAtLastSeparator(mappedNew);
    if (newName.empty()) rt::raise(rt::ErrBadFileNameOrNumber);
    const std::string realNewFolder =
        newFolder.empty() ? std::string() : withTrailingSlash(resolve(newFolder));
    if (!isFolder(detail::folderForCalls(realNewFolder))) rt::raise(rt::ErrPathNotFound);
    std::string realNew = withoutTrailingSlash(resolve(mappedNew));
    struct stat to {};
    if (::stat(realNew.c_str(), &to) == 0) {
        // Another spelling of the same file is a change of letter case, which Windows allows.
        if (to.st_dev != from.st_dev || to.st_ino != from.st_ino) rt::raise(rt::ErrFileExists);
        realNew = realNewFolder + newName;
        if (realNew == realOld) return;
    }
    if (::rename(realOld.c_str(), realNew.c_str()) != 0) {
        if (errno != EXDEV) detail::raiseErrno(errno, rt::ErrFileNotFound);
        moveAcrossDevices(realOld, realNew);
    }
    detail::dropArchiveMarker(realOld);
    if (S_ISREG(from.st_mode)) markArchived(realNew);
}

void fileCopy(std::string_view source, std::string_view destination) {
    struct stat from {};
    const std::string realSource = existingPath(source, from);
    if (S_ISDIR(from.st_mode)) rt::raise(rt::ErrPathFileAccess);
    struct stat to {};
    bool present = false;
    const std::string realDest = targetPath(destination, to, present);
    if (present && to.st_dev == from.st_dev && to.st_ino == from.st_ino) rt::raise(rt::ErrPermissionDenied);
    // Data still buffered for a file open to write is not in it yet.
    if (detail::isOpenForWriting(realSource) || (present && detail::isOpenAnywhere(realDest))) {
        rt::raise(rt::ErrPermissionDenied);
    }
    if (present && detail::isReadOnlyMode(to.st_mode)) rt::raise(rt::ErrPathFileAccess);

    Fd in(::open(realSource.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) detail::raiseErrno(errno, rt::ErrFileNotFound);
    replaceWhole(realDest, present ? &to : nullptr, [&](int out) { copyContents(in.get(), out); });
}

std::int64_t fileLen(std::string_view path) {
    struct stat st {};
    existingPath(path, st);
    return S_ISDIR(st.st_mode) ? 0 : static_cast<std::int64_t>(st.st_size);
}

std::time_t fileDateTime(std::string_view path) {
    struct stat st {};
    existingPath(path, st);
    return st.st_mtime;
}

void writeFileAtomic(std::string_view path, std::string_view bytes) {
    struct stat st {};
    bool present = false;
    const std::string real = targetPath(path, st, present);
    if (present && detail::isReadOnlyMode(st.st_mode)) rt::raise(rt::ErrPathFileAccess);
    replaceWhole(real, present ? &st : nullptr, [&](int out) { writeAllOrRaise(out, bytes); });
}

}  // namespace files
