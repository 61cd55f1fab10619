#include "platform/sys/atomic_file.h"

#include "platform/rt/error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace sys {

namespace {

int errorNumberFor(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return rt::ErrPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return rt::ErrPermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return rt::ErrDiskFull;
        case EIO: return rt::ErrDeviceIo;
        default: return rt::ErrPathFileAccess;
    }
}

[[noreturn]] void raiseIo(const char* what, const std::filesystem::path& path, int err) {
    rt::raise(errorNumberFor(err), std::string(what) + ' ' + path.string() + ": " + std::strerror(err));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closing can report a deferred write error, so the caller sees its result.
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// The temporary file goes away unless it has been renamed into place.
class TempFileGuard {
public:
    explicit TempFileGuard(std::string path) : path_(std::move(path)) {}
    ~TempFileGuard() {
        if (!committed_) ::unlink(path_.c_str());
    }
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    void commit() { committed_ = true; }

private:
    std::string path_;
    bool committed_ = false;
};

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseIo("Cannot write", file, errno);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

std::optional<std::string> readFileIfExists(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        raiseIo("Cannot read", file, errno);
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseIo("Cannot read", file, errno);
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

void makeFolders(const std::filesystem::path& folder, mode_t mode) {
    std::filesystem::path current;
    for (const auto& part : folder) {
        current /= part;
        if (part.empty()) continue;
        if (::mkdir(current.c_str(), mode) == 0) {
            // mkdir's mode passes through the umask; a folder we create gets exactly `mode`.
            if (::chmod(current.c_str(), mode) != 0) raiseIo("Cannot set the mode of", current, errno);
            continue;
        }
        const int err = errno;
        struct stat st {};
        if (err == EEXIST && ::stat(current.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) continue;
            raiseIo("Cannot create folder", current, ENOTDIR);
        }
        raiseIo("Cannot create folder", current, err);
    }
}

void writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, mode_t mode) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    makeFolders(folder, 0700);

    const std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) raiseIo("Cannot create a file in", folder, errno);
    TempFileGuard guard(name.data());

    if (::fchmod(fd.get(), mode) != 0) raiseIo("Cannot set the mode of", file, errno);
    writeAll(fd.get(), bytes, file);
    if (::fsync(fd.get()) != 0) raiseIo("Cannot write", file, errno);
    if (fd.close() != 0) raiseIo("Cannot write", file, errno);
    if (::rename(name.data(), file.c_str()) != 0) raiseIo("Cannot replace", file, errno);
    guard.commit();

    // Makes the rename itself durable; the new contents are already in place, so a failure here
    // is not the caller's error.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    makeFolders(folder, 0700);
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) raiseIo("cannot open", folder, errno);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd_);
        raiseIo("cannot lock", folder, err);
    }
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace sys
