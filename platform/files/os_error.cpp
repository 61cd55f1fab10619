#include "platform/files/os_error.h"

#include <cerrno>

namespace files::detail {

int errorNumberFor(int err, int whenMissing) {
    switch (err) {
        case ENOENT: return whenMissing;
        case ENOTDIR: return rt::ErrPathNotFound;
        // Windows reports a file it may not write (read-only, or no right to it) as an access error,
        // and keeps "Permission denied" for files in use and write-protected disks.
        case EACCES:
        case EPERM: return rt::ErrPathFileAccess;
        case EROFS:
        case ETXTBSY:
        case EBUSY: return rt::ErrPermissionDenied;
        case EEXIST: return rt::ErrFileExists;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return rt::ErrDiskFull;
        case EIO: return rt::ErrDeviceIo;
        case ENAMETOOLONG:
        case EINVAL: return rt::ErrBadFileNameOrNumber;
        case EMFILE:
        case ENFILE: return rt::ErrTooManyFiles;
        default: return rt::ErrPathFileAccess;  // EISDIR, ENOTEMPTY, EXDEV, ELOOP...
    }
}

void raiseErrno(int err, int whenMissing) { rt::raise(errorNumberFor(err, whenMissing)); }

}  // namespace files::detail
