#include "platform/files/encoding.h"

#include "platform/rt/utf8.h"

namespace files {

std::size_t bomLength(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return bytes.starts_with(kBom) ? kBom.size() : 0;
}

bool isUtf8File(std::string_view bytes) { return rt::utf8::isValid(bytes.substr(bomLength(bytes))); }

std::string decodeFileText(std::string_view bytes) {
    bytes.remove_prefix(bomLength(bytes));
    if (rt::utf8::isValid(bytes)) return std::string(bytes);
    return rt::utf8::decodeWindows1252(bytes);
}

}  // namespace files
