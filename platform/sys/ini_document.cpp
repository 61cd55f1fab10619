#include "platform/sys/ini_document.h"

#include "platform/rt/text.h"

#include <algorithm>

namespace sys {

namespace {

// Names also escape '=' (it ends the key) and are quoted when they could read as a comment or header.
std::string encode(std::string_view text, bool isName) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 2);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '\\') {
            out += "\\\\";
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else if (ch == '=' && isName) {
            out += "\\=";
        } else {
            out += ch;
        }
    }
    const bool quote =
        (isName && text.empty()) ||
        (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '"' ||
                           (isName && (text.front() == ';' || text.front() == '#' || text.front() == '['))));
    return quote ? '"' + out + '"' : out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string decode(std::string_view raw) {
    raw = rt::trimBlanksAndTabs(raw);
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const char next = raw[i + 1];
        switch (next) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '\\':
            case '=': out += next; break;
            case 'x':
                if (i + 3 < raw.size() && hexDigit(raw[i + 2]) >= 0 && hexDigit(raw[i + 3]) >= 0) {
                    out += static_cast<char>(hexDigit(raw[i + 2]) * 16 + hexDigit(raw[i + 3]));
                    i += 2;
                    break;
                }
                [[fallthrough]];
            default:
                // An unknown escape in a hand-edited file stays as written.
                out += '\\';
                out += next;
        }
        ++i;
    }
    return out;
}

// The '=' that ends a key: the first one not escaped by a backslash.
size_t findKeyEnd(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '=') {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::string foldName(std::string_view name) { return rt::lcase(name); }

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Section* current = nullptr;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        line = rt::trimBlanksAndTabs(line.substr(0, line.size() - (line.ends_with('\r') ? 1 : 0)));
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = &doc.sectionFor(decode(line.substr(1, line.size() - 2)));
            continue;
        }
        const size_t eq = findKeyEnd(line);
        if (current == nullptr || eq == std::string_view::npos) continue;
        std::string key = decode(line.substr(0, eq));
        std::string folded = foldName(key);
        const auto& entries = current->entries;
        // A key repeated by hand keeps its first entry, as the first spelling is kept elsewhere.
        if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.folded == folded; })) {
            continue;
        }
        current->entries.push_back({std::move(key), std::move(folded), decode(line.substr(eq + 1))});
    }
    return doc;
}

std::string IniDocument::toText() const {
    std::string out;
    for (const Section& section : sections_) {
        if (!out.empty()) out += '\n';
        out += '[' + encode(section.name, true) + "]\n";
        for (const Entry& e : section.entries) {
            out += encode(e.key, true) + '=' + encode(e.value, false) + '\n';
        }
    }
    return out;
}

IniDocument::Section* IniDocument::findSection(std::string_view folded) {
    for (Section& s : sections_) {
        if (s.folded == folded) return &s;
    }
    return nullptr;
}

const IniDocument::Section* IniDocument::findSection(std::string_view folded) const {
    return const_cast<IniDocument*>(this)->findSection(folded);
}

IniDocument::Section& IniDocument::sectionFor(std::string_view name) {
    std::string folded = foldName(name);
    if (Section* s = findSection(folded)) return *s;
    sections_.push_back({std::string(name), std::move(folded), {}});
    return sections_.back();
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(foldName(section));
    if (s == nullptr) return nullptr;
    const std::string folded = foldName(key);
    for (const Entry& e : s->entries) {
        if (e.folded == folded) return &e.value;
    }
    return nullptr;
}

bool IniDocument::hasSection(std::string_view section) const {
    return findSection(foldName(section)) != nullptr;
}

SettingList IniDocument::entries(std::string_view section) const {
    SettingList list;
    if (const Section* s = findSection(foldName(section))) {
        list.reserve(s->entries.size());
        for (const Entry& e : s->entries)
            list.emplace_back(e.key, e.value);
    }
    return list;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    Section& s = sectionFor(section);
    std::string folded = foldName(key);
    for (Entry& e : s.entries) {
        if (e.folded == folded) {
            e.value = value;
            return;
        }
    }
    s.entries.push_back({std::string(key), std::move(folded), std::string(value)});
}

bool IniDocument::erase(std::string_view section, std::string_view key) {
    Section* s = findSection(foldName(section));
    if (s == nullptr) return false;
    const std::string folded = foldName(key);
    const auto it = std::find_if(s->entries.begin(), s->entries.end(),
                                 [&](const Entry& e) { return e.folded == folded; });
    if (it == s->entries.end()) return false;
    s->entries.erase(it);
    return true;
}

bool IniDocument::eraseSection(std::string_view section) {
    const std::string folded = foldName(section);
    const auto it = std::find_if(sections_.begin(), sections_.end(),
                                 [&](const Section& s) { return s.folded == folded; });
    if (it == sections_.end()) return false;
    sections_.erase(it);
    return true;
}

}  // namespace sys
