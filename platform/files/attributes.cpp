#include "platform/files/attributes.h"

#include "platform/files/file_table.h"
#include "platform/files/names.h"
#include "platform/files/os_error.h"
#include "platform/files/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

namespace files {

namespace {

constexpr const char* kXattrName = "user.tavrix.archive";
bool markerOnly = false;

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string markerPath(const std::string& realPath) {
    const auto [folder, name] = splitAtLastSeparator(withoutTrailingSlash(realPath));
    return folder + archiveMarkerName(name);
}

// File systems without user extended attributes answer ENOTSUP, some EPERM; EACCES means we may
// not write this file's attributes, and the marker beside it still works.
bool xattrUnavailable(int err) { return err == ENOTSUP || err == EPERM || err == EACCES; }

bool hasArchive(const std::string& real) {
    if (!markerOnly) {
        if (::getxattr(real.c_str(), kXattrName, nullptr, 0) >= 0) return true;
    }
    struct stat st {};
    return ::stat(markerPath(real).c_str(), &st) == 0;
}

void writeMarker(const std::string& real) {
    const int fd = ::open(markerPath(real).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) detail::raiseErrno(errno);
    const bool ok = ::write(fd, "1", 1) == 1;
    const int err = errno;
    ::close(fd);
    if (!ok) detail::raiseErrno(err);
}

void setArchive(const std::string& real, bool on) {
    if (on) {
        if (!markerOnly) {
            if (::setxattr(real.c_str(), kXattrName, "1", 1, 0) == 0) {
                detail::dropArchiveMarker(real);
                return;
            }
            if (!xattrUnavailable(errno)) detail::raiseErrno(errno, rt::ErrFileNotFound);
        }
        writeMarker(real);
        return;
    }
    if (::removexattr(real.c_str(), kXattrName) != 0 && errno != ENODATA && !xattrUnavailable(errno)) {
        detail::raiseErrno(errno, rt::ErrFileNotFound);
    }
    if (::unlink(markerPath(real).c_str()) != 0 && errno != ENOENT) detail::raiseErrno(errno);
}

struct stat statOrRaise(const std::string& real) {
    struct stat st {};
    if (real.empty()) rt::raise(rt::ErrBadFileNameOrNumber);
    if (::stat(real.c_str(), &st) != 0) detail::raiseErrno(errno, rt::ErrFileNotFound);
    return st;
}

}  // namespace

namespace detail {

void dropArchiveMarker(const std::string& realPath) noexcept { ::unlink(markerPath(realPath).c_str()); }

bool isReadOnlyMode(unsigned mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

}  // namespace detail

std::string archiveMarkerName(std::string_view name) { return "." + std::string(name) + ".tavrix-archive"; }

void setArchiveMarkerOnlyForTest(bool on) { markerOnly = on; }

int getAttr(std::string_view path) {
    const std::string real = withoutTrailingSlash(resolve(path));
    const struct stat st = statOrRaise(real);
    int bits = AttrNormal;
    if (S_ISDIR(st.st_mode)) bits |= AttrDirectory;
    if (detail::isReadOnlyMode(st.st_mode)) bits |= AttrReadOnly;
    if (splitAtLastSeparator(real).second.starts_with('.')) bits |= AttrHidden;
    if (hasArchive(real)) bits |= AttrArchive;
    return bits;
}

void setAttr(std::string_view path, int bits) {
    const std::string real = withoutTrailingSlash(resolve(path));
    const struct stat st = statOrRaise(real);
    if (detail::isOpenAnywhere(real)) rt::raise(rt::ErrFileAlreadyOpen);
    // A read-only folder on Windows still takes new files; here it would not, so folders keep
    // their permissions.
    const bool folder = S_ISDIR(st.st_mode);
    const bool readOnly = (bits & AttrReadOnly) != 0;
    // The write bit first when clearing ReadOnly and last when setting it, so that the extended
    // attribute can still be written in between.
    if (!folder && !readOnly && detail::isReadOnlyMode(st.st_mode)) {
        if (::chmod(real.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0) detail::raiseErrno(errno);
    }
    setArchive(real, (bits & AttrArchive) != 0);
    if (!folder && readOnly && !detail::isReadOnlyMode(st.st_mode)) {
        if (::chmod(real.c_str(), st.st_mode & 07777 & ~(S_IWUSR | S_IWGRP | S_IWOTH)) != 0) {
            detail::raiseErrno(errno);
        }
    }
}

void markArchived(const std::string& realPath) noexcept {
    try {
        setArchive(withoutTrailingSlash(realPath), true);
    } catch (const std::exception&) {
        // The write itself succeeded; the hand-off then simply sees no archive bit.
    }
}

}  // namespace files
