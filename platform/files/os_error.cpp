#include "platform/files/os_error.h"

#include <cerrno>

namespace files::detail {

int errorNumberFor(int err, int whenMissing) {
    switch (err) {
        case ENOENT: return whenMissing;
        case ENOTDIR: return rt::ErrPathNotFound;
        case EACCES:
        case EPERM:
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
