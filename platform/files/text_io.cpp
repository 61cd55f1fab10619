// Sequential reading and writing of the numbered files: Line Input, Input #, Input(), Print #
// and Write # as the original has them.
#include "platform/files/file_table.h"
#include "platform/files/open_file.h"
#include "platform/rt/error.h"

#include <cstdio>

namespace files {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Steps over one line end; CR LF counts once.
void skipLineEnd(const std::string& text, std::size_t& pos) {
    if (pos < text.size() && text[pos] == '\r')
        ++pos;
    else if (pos < text.size() && text[pos] == '\n') {
        ++pos;
        return;
    } else {
        return;
    }
    if (pos < text.size() && text[pos] == '\n') ++pos;
}

// The original writes numbers without a zero before the point (".5", "-.25").
std::string numberText(double value, int digits) {
    if (value == 0) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    std::string out = buf;
    if (out.starts_with("0."))
        out.erase(0, 1);
    else if (out.starts_with("-0."))
        out.erase(1, 1);
    return out;
}

}  // namespace

WriteItem::WriteItem(double number) : text_(numberText(number, 15)) {}
WriteItem::WriteItem(float number) : text_(numberText(number, 7)) {}

std::string WriteItem::written() const { return quoted_ ? "\"" + text_ + "\"" : text_; }

std::string lineInput(int fileNumber) {
    detail::OpenFile& f = detail::inputFile(fileNumber);
    const std::string& text = f.text;
    if (f.pos >= text.size()) rt::raise(rt::ErrInputPastEnd);
    const char* const begin = text.data() + f.pos;
    const char* const end = text.data() + text.size();
    const char* p = begin;
    while (p != end && *p != '\r' && *p != '\n')
        ++p;
    std::string line(begin, p);
    f.pos = static_cast<std::size_t>(p - text.data());
    skipLineEnd(text, f.pos);
    return line;
}

std::string inputItem(int fileNumber) {
    detail::OpenFile& f = detail::inputFile(fileNumber);
    const std::string& text = f.text;
    std::size_t pos = f.pos;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    if (pos >= text.size()) {
        f.pos = pos;
        rt::raise(rt::ErrInputPastEnd);
    }
    std::string item;
    if (text[pos] == '"') {
        // A quoted item may hold commas; what follows the closing quote up to the delimiter is dropped.
        const std::size_t close = text.find('"', pos + 1);
        const std::size_t stop = close == std::string::npos ? text.size() : close;
        item.assign(text, pos + 1, stop - pos - 1);
        pos = close == std::string::npos ? text.size() : close + 1;
        while (pos < text.size() && text[pos] != ',' && !isLineEnd(text[pos]))
            ++pos;
    } else {
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ',' && !isLineEnd(text[pos]))
            ++pos;
        std::size_t last = pos;
        while (last > start && (text[last - 1] == ' ' || text[last - 1] == '\t'))
            --last;
        item.assign(text, start, last - start);
    }
    if (pos < text.size() && text[pos] == ',') {
        ++pos;
    } else {
        skipLineEnd(text, pos);
    }
    f.pos = pos;
    return item;
}

std::string inputChars(int fileNumber, std::size_t count) {
    detail::OpenFile& f = detail::inputFile(fileNumber);
    const std::string& text = f.text;
    std::size_t pos = f.pos;
    for (std::size_t k = 0; k < count; ++k) {
        if (pos >= text.size()) {
            // The original counts a character as one byte, so asking for the bytes the file has
            // left, as Input(LOF(n), #n) does, reads the rest; asking for more is past the end.
            const std::size_t charsRead = f.chars - k;
            const auto bytesLeft = static_cast<std::size_t>(f.byteLength) - charsRead;
            if (count > bytesLeft) rt::raise(rt::ErrInputPastEnd);
            break;
        }
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    std::string chars = text.substr(f.pos, pos - f.pos);
    f.pos = pos;
    return chars;
}

std::string inputAll(int fileNumber) {
    detail::OpenFile& f = detail::inputFile(fileNumber);
    std::string rest = f.pos < f.text.size() ? f.text.substr(f.pos) : std::string();
    f.pos = f.text.size();
    return rest;
}

void print(int fileNumber, std::string_view text) {
    detail::OpenFile& f = detail::outputFile(fileNumber);
    f.writeText(text);
    f.writeText("\r\n");
}

void printNoNewline(int fileNumber, std::string_view text) { detail::outputFile(fileNumber).writeText(text); }

void writeItems(int fileNumber, std::initializer_list<WriteItem> items) {
    detail::OpenFile& f = detail::outputFile(fileNumber);
    std::string line;
    for (const WriteItem& item : items) {
        if (&item != items.begin()) line.push_back(',');
        line += item.written();
    }
    line += "\r\n";
    f.writeText(line);
}

}  // namespace files
