#pragma once
// One INI file held in memory: read on first use, rewritten whole and atomically on every change.
// Read and write failures raise rt::Error (see atomic_file.h); a failed write changes nothing.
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

    // The change is made on a copy, so memory keeps agreeing with the disk when the write fails.
    template <class Change>
    void update(Change&& change) {
        IniDocument next = document();
        change(next);
        write(next);
        doc_ = std::move(next);
    }

private:
    void write(const IniDocument& next) const;

    std::filesystem::path file_;
    mode_t mode_;
    std::optional<IniDocument> doc_;
};

}  // namespace sys
