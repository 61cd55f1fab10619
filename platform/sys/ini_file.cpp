#include "platform/sys/ini_file.h"

#include "platform/sys/atomic_file.h"

namespace sys {

const IniDocument& IniFile::document() {
    if (!doc_) {
        const std::optional<std::string> text = readFileIfExists(file_);
        doc_ = text ? IniDocument::parse(*text) : IniDocument();
    }
    return *doc_;
}

void IniFile::write(const IniDocument& next) const { writeFileAtomic(file_, next.toText(), mode_); }

}  // namespace sys
