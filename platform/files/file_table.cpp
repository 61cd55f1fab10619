#include "platform/files/file_table.h"

#include "platform/files/attributes.h"
#include "platform/files/encoding.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/open_file.h"
#include "platform/files/os_error.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "platform/rt/utf8.h"
#include "platform/rt/wildcard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

namespace files {

namespace detail {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;

// Flushes and closes one entry taken out of the table; raises the first failure after the
// descriptor is closed and Archive is set.
void closeEntry(std::unique_ptr<OpenFile> f) {
    int failure = 0;
    if (f->writesText()) {
        try {
            f->flush();
        } catch (const rt::Error& e) {
            failure = e.number();
        }
    }
    if (f->fd >= 0 && ::close(f->fd) != 0 && failure == 0 && errno != EINTR) {
        failure = errorNumberFor(errno, rt::ErrDeviceIo);
    }
    // Every write through this layer sets Archive, as Windows does.
    if (f->writesText() || f->changed) markArchived(f->path);
    if (failure != 0) rt::raise(failure);
}

class FileTable {
public:
    ~FileTable() { closeAllQuietly(); }

    std::unique_ptr<OpenFile>& slot(int n) { return slots_[static_cast<std::size_t>(n)]; }

    void closeAllQuietly() noexcept {
        for (auto& f : slots_) {
            if (!f) continue;
            try {
                closeEntry(std::move(f));
            } catch (const std::exception&) {
                // Nobody to tell: closeAll runs while an error is being reported already.
            }
        }
    }

    template <class F>
    bool any(F&& pred) const {
        for (const auto& f : slots_) {
            if (f && pred(*f)) return true;
        }
        return false;
    }

private:
    std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> slots_;
};

FileTable& table() {
    static FileTable t;
    return t;
}

void checkNumber(int n) {
    if (n < 1 || n > kMaxFileNumber) rt::raise(rt::ErrBadFileNameOrNumber);
}

bool writeAll(int fd, std::string_view bytes, std::int64_t at, bool positioned) {
    while (!bytes.empty()) {
        const ssize_t w = positioned ? ::pwrite(fd, bytes.data(), bytes.size(), at)
                                     : ::write(fd, bytes.data(), bytes.size());
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(w));
        at += w;
    }
    return true;
}

std::string readAll(int fd, std::size_t sizeHint) {
    std::string bytes;
    bytes.resize(sizeHint + 1);
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
        const ssize_t r = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (r < 0) {
            if (errno == EINTR) continue;
            raiseErrno(errno);
        }
        if (r == 0) break;
        used += static_cast<std::size_t>(r);
    }
    bytes.resize(used);
    return bytes;
}

bool sameFile(const OpenFile& f, const struct stat& st) { return f.dev == st.st_dev && f.ino == st.st_ino; }

template <class Pred>
bool isOpenWhere(const std::string& realPath, Pred&& pred) {
    struct stat st {};
    if (::stat(realPath.c_str(), &st) != 0) return false;
    return table().any([&](const OpenFile& f) { return sameFile(f, st) && pred(f); });
}

// Appending UTF-8 text to a Windows-1252 file would leave a file that reads back in neither
// encoding, so such a file becomes UTF-8 (replaced whole) before anything is appended.
void makeUtf8ForAppend(const std::string& path, std::size_t size) {
    if (size == 0) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseErrno(errno);
    std::string bytes;
    try {
        bytes = readAll(fd, size);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    if (!isUtf8File(bytes)) writeFileAtomic(path, decodeFileText(bytes));
}

// Sets up the entry's descriptor and contents; the caller has checked names and conflicts.
void openDescriptor(OpenFile& f, bool present, const struct stat& st) {
    const bool readOnly = present && isReadOnlyMode(st.st_mode);
    int flags = O_CLOEXEC;
    switch (f.mode) {
        case Mode::Input: flags |= O_RDONLY; break;
        case Mode::Output: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
        case Mode::Append: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
        case Mode::Binary: flags |= readOnly ? O_RDONLY : (O_RDWR | O_CREAT); break;
    }
    // Windows refuses to write a read-only file even to an administrator; so do we.
    if (readOnly && f.writesText()) rt::raise(rt::ErrPathFileAccess);
    f.encodingSettled = !(f.mode == Mode::Append && present && st.st_size > 0);
    f.fd = ::open(f.path.c_str(), flags, 0666);
    if (f.fd < 0 && f.mode == Mode::Binary && present && errno == EACCES) {
        f.fd = ::open(f.path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (f.fd < 0) raiseErrno(errno, rt::ErrFileNotFound);

    struct stat now {};
    ::fstat(f.fd, &now);
    f.dev = now.st_dev;
    f.ino = now.st_ino;
    if (f.mode == Mode::Input) {
        std::string bytes;
        try {
            bytes = readAll(f.fd, static_cast<std::size_t>(now.st_size));
        } catch (...) {
            ::close(f.fd);
            throw;
        }
        ::close(f.fd);
        f.fd = -1;
        f.byteLength = static_cast<std::int64_t>(bytes.size());
        // Valid UTF-8 stays in the buffer as read; anything else is a Windows-1252 file.
        if (isUtf8File(bytes)) {
            f.pos = bomLength(bytes);
            f.text = std::move(bytes);
        } else {
            f.text = decodeFileText(bytes);
        }
        f.chars = rt::utf8::length(std::string_view(f.text).substr(f.pos));
    } else if (f.mode == Mode::Append) {
        f.flushed = now.st_size;
    } else if (f.mode == Mode::Binary) {
        f.writable = (::fcntl(f.fd, F_GETFL) & O_ACCMODE) == O_RDWR;
        f.changed = !present;  // a new file counts as written
    }
}

}  // namespace

void OpenFile::flush() {
    if (pending.empty()) return;
    if (!writeAll(fd, pending, 0, false)) raiseErrno(errno);
    flushed += static_cast<std::int64_t>(pending.size());
    pending.clear();
}

void OpenFile::writeText(std::string_view bytes) {
    if (!encodingSettled && std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; })) {
        // The file is replaced whole, so the descriptor opens again on the new one.
        flush();
        ::close(fd);
        fd = -1;
        makeUtf8ForAppend(path, static_cast<std::size_t>(flushed));
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0) raiseErrno(errno);
        struct stat now {};
        ::fstat(fd, &now);
        dev = now.st_dev;
        ino = now.st_ino;
        flushed = now.st_size;
        encodingSettled = true;
    }
    pending.append(bytes);
    if (pending.size() >= kFlushAt) flush();
}

OpenFile& openFile(int n) {
    checkNumber(n);
    auto& f = table().slot(n);
    if (!f) rt::raise(rt::ErrBadFileNameOrNumber);
    return *f;
}

OpenFile& inputFile(int n) {
    OpenFile& f = openFile(n);
    if (f.mode != Mode::Input) rt::raise(rt::ErrBadFileMode);
    return f;
}

OpenFile& outputFile(int n) {
    OpenFile& f = openFile(n);
    if (!f.writesText()) rt::raise(rt::ErrBadFileMode);
    return f;
}

OpenFile& binaryFile(int n) {
    OpenFile& f = openFile(n);
    if (f.mode != Mode::Binary) rt::raise(rt::ErrBadFileMode);
    return f;
}

bool isOpenAnywhere(const std::string& realPath) {
    return isOpenWhere(realPath, [](const OpenFile&) { return true; });
}

bool isOpenForWriting(const std::string& realPath) {
    return isOpenWhere(realPath, [](const OpenFile& f) { return f.writesText() || f.writable; });
}

}  // namespace detail

int freeFile(int range) {
    const int first = range == 0 ? 1 : 256;
    const int last = range == 0 ? 255 : kMaxFileNumber;
    for (int n = first; n <= last; ++n) {
        if (!detail::table().slot(n)) return n;
    }
    rt::raise(rt::ErrTooManyFiles);
}

void open(std::string_view path, Mode mode, int fileNumber) {
    detail::checkNumber(fileNumber);
    if (detail::table().slot(fileNumber)) rt::raise(rt::ErrFileAlreadyOpen);
    const std::string mapped = mapPath(path);
    const std::string name = splitAtLastSeparator(mapped).second;
    if (name.empty() || rt::hasWildcards(name)) rt::raise(rt::ErrBadFileNameOrNumber);

    auto f = std::make_unique<detail::OpenFile>();
    f->mode = mode;
    f->path = resolve(mapped);
    struct stat st {};
    const bool present = ::stat(f->path.c_str(), &st) == 0;
    if (!present && errno != ENOENT) detail::raiseErrno(errno);
    if (present && S_ISDIR(st.st_mode)) rt::raise(rt::ErrPathFileAccess);
    if (!present) {
        if (!isFolder(detail::folderForCalls(splitAtLastSeparator(f->path).first))) {
            rt::raise(rt::ErrPathNotFound);
        }
        if (mode == Mode::Input) rt::raise(rt::ErrFileNotFound);
    }
    // Output and Append need the file to themselves, as in the original.
    if (present && detail::table().any([&](const detail::OpenFile& o) {
            return detail::sameFile(o, st) && (o.writesText() || f->writesText());
        })) {
        rt::raise(rt::ErrFileAlreadyOpen);
    }
    detail::openDescriptor(*f, present, st);
    detail::table().slot(fileNumber) = std::move(f);
}

bool isOpen(int fileNumber) {
    return fileNumber >= 1 && fileNumber <= kMaxFileNumber && detail::table().slot(fileNumber) != nullptr;
}

void close(int fileNumber) {
    if (!isOpen(fileNumber)) return;
    detail::closeEntry(std::move(detail::table().slot(fileNumber)));
}

void closeAll() noexcept { detail::table().closeAllQuietly(); }

bool eof(int fileNumber) {
    const detail::OpenFile& f = detail::openFile(fileNumber);
    switch (f.mode) {
        case Mode::Input: return f.pos >= f.text.size();
        case Mode::Binary: return f.position >= lof(fileNumber);
        default: return true;
    }
}

std::int64_t lof(int fileNumber) {
    const detail::OpenFile& f = detail::openFile(fileNumber);
    switch (f.mode) {
        case Mode::Input: return f.byteLength;
        case Mode::Binary: {
            struct stat st {};
            if (::fstat(f.fd, &st) != 0) detail::raiseErrno(errno);
            return st.st_size;
        }
        default: return f.flushed + static_cast<std::int64_t>(f.pending.size());
    }
}

std::string getBytes(int fileNumber, std::size_t count) {
    detail::OpenFile& f = detail::binaryFile(fileNumber);
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t r =
            ::pread(f.fd, bytes.data() + got, count - got, f.position + static_cast<off_t>(got));
        if (r < 0) {
            if (errno == EINTR) continue;
            detail::raiseErrno(errno);
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    bytes.resize(got);
    f.position += static_cast<std::int64_t>(got);
    return bytes;
}

void putBytes(int fileNumber, std::string_view bytes) {
    detail::OpenFile& f = detail::binaryFile(fileNumber);
    if (!f.writable) rt::raise(rt::ErrPathFileAccess);
    if (!detail::writeAll(f.fd, bytes, f.position, true)) detail::raiseErrno(errno);
    f.position += static_cast<std::int64_t>(bytes.size());
    f.changed = true;
}

void seek(int fileNumber, std::int64_t position) {
    detail::OpenFile& f = detail::binaryFile(fileNumber);
    if (position < 1) rt::raise(rt::ErrBadRecordNumber);
    f.position = position - 1;
}

std::int64_t seekPos(int fileNumber) { return detail::binaryFile(fileNumber).position + 1; }

FileCloser::~FileCloser() {
    try {
        close(number_);
    } catch (const rt::Error&) {
        // Err keeps the error that made the caller leave; a late close error is not it.
    }
}

}  // namespace files
