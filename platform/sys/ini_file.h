#pragma once
// One INI file held in memory: read on first use, rewritten whole and atomically on every change.
// Another process may change the file too: a change re-reads it under a lock of its folder and is
// made on what is there now, so neither loses the other's entries. Read and write failures raise
// rt::Error (see atomic_file.h); a failed write changes nothing on disk.
#include "platform/sys/atomic_file.h"
#include "platform/sys/ini_document.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace sys {

class IniFile {
public:
    IniFile(std::filesystem::path file, mode_t mode) : file_(std::move(file)), mode_(mode) {}

    const std::filesystem::path& path() const { return file_; }
    const IniDocument& document();

    // The change is made on a copy of the file as it is now, so memory keeps agreeing with the disk
    // when the change raises or the write fails. A change that changes nothing writes nothing.
    template <class Change>
    void update(Change&& change) {
        const FolderLock lock(file_.parent_path());
        reread();
        IniDocument next = *doc_;
        change(next);
        write(std::move(next));
    }

private:
    void reread();
    void write(IniDocument next);

    std::filesystem::path file_;
    mode_t mode_;
    std::optional<IniDocument> doc_;
};

}  // namespace sys
