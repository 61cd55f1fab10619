#include "platform/sys/ini_file.h"

#include "platform/sys/atomic_file.h"

namespace sys {

const IniDocument& IniFile::document() {
    if (!doc_) reread();
    return *doc_;
}

void IniFile::reread() {
    const std::optional<std::string> text = readFileIfExists(file_);
    doc_ = text ? IniDocument::parse(*text) : IniDocument();
}

void IniFile::write(IniDocument next) {
    const std::string text = next.toText();
    if (text == doc_->toText()) return;
    writeFileAtomic(file_, text, mode_);
    doc_ = std::move(next);
}

}  // namespace sys
