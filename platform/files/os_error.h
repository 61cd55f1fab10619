#pragma once
// Turns an errno from a failed system call into the original's error number and raises it.
#include "platform/rt/error.h"

namespace files::detail {

// The error number for err; ENOENT gives whenMissing (53 for a file, 76 for a folder).
int errorNumberFor(int err, int whenMissing);

[[noreturn]] void raiseErrno(int err, int whenMissing = rt::ErrPathNotFound);

}  // namespace files::detail
