#include "platform/testkit/golden.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace testkit {

namespace fs = std::filesystem;

bool setModifiedTime(const std::string& path, const rt::DateTime& when) {
    std::tm local{};
    local.tm_year = when.year() - 1900;
    local.tm_mon = when.month() - 1;
    local.tm_mday = when.day();
    local.tm_hour = when.hour();
    local.tm_min = when.minute();
    local.tm_sec = when.second();
    local.tm_isdst = -1;
    const timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&local), 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, std::string_view bytes) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) fs::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

void copyFolder(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) throw std::runtime_error("no folder " + from);
    fs::create_directories(to, ec);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error("cannot copy " + from + " to " + to + ": " + ec.message());
}

std::string visible(std::string_view bytes) {
    std::string out;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02X", c);
                    out += hex;
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

namespace {

// Lines with their own ends (CR LF, LF or a lone CR), so a changed line end is a changed line.
std::vector<std::string_view> linesWithEnds(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

enum class Op { Same, Expected, Actual };
struct Step {
    Op op;
    std::size_t expectedLine;  // 0-based
    std::size_t actualLine;
};

// The edit script from expected to actual: longest common subsequence between a common head
// and tail; past a size limit the middle is compared line by line.
std::vector<Step> editScript(const std::vector<std::string_view>& e, const std::vector<std::string_view>& a) {
    std::size_t head = 0;
    while (head < e.size() && head < a.size() && e[head] == a[head])
        ++head;
    std::size_t tail = 0;
    while (tail < e.size() - head && tail < a.size() - head &&
           e[e.size() - 1 - tail] == a[a.size() - 1 - tail])
        ++tail;
    const std::size_t n = e.size() - head - tail;
    const std::size_t m = a.size() - head - tail;

    std::vector<Step> steps;
    for (std::size_t i = 0; i < head; ++i)
        steps.push_back({Op::Same, i, i});
    if (n * m <= 1'000'000) {
        std::vector<std::uint32_t> len((n + 1) * (m + 1), 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return len[i * (m + 1) + j]; };
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) =
                    e[head + i] == a[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        std::size_t i = 0, j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && e[head + i] == a[head + j]) {
                steps.push_back({Op::Same, head + i++, head + j++});
            } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
                steps.push_back({Op::Expected, head + i++, head + j});
            } else {
                steps.push_back({Op::Actual, head + i, head + j++});
            }
        }
    } else {
        for (std::size_t i = 0; i < std::max(n, m); ++i) {
            if (i < n && i < m && e[head + i] == a[head + i]) {
                steps.push_back({Op::Same, head + i, head + i});
                continue;
            }
            if (i < n) steps.push_back({Op::Expected, head + i, head + i});
            if (i < m) steps.push_back({Op::Actual, head + i, head + i});
        }
    }
    for (std::size_t k = 0; k < tail; ++k)
        steps.push_back({Op::Same, head + n + k, head + m + k});
    return steps;
}

}  // namespace

std::string lineDiff(std::string_view actual, std::string_view expected) {
    if (actual == expected) return {};
    const auto e = linesWithEnds(expected);
    const auto a = linesWithEnds(actual);
    std::ostringstream out;
    out << "actual (" << actual.size() << " bytes) differs from expected (" << expected.size()
        << " bytes); - expected line, + actual line:\n";
    constexpr int kMaxShown = 60;
    int shown = 0, hidden = 0;
    for (const Step& s : editScript(e, a)) {
        if (s.op == Op::Same) continue;
        if (shown == kMaxShown) {
            ++hidden;
            continue;
        }
        ++shown;
        if (s.op == Op::Expected) {
            out << "- " << s.expectedLine + 1 << ": " << visible(e[s.expectedLine]) << "\n";
        } else {
            out << "+ " << s.actualLine + 1 << ": " << visible(a[s.actualLine]) << "\n";
        }
    }
    if (hidden > 0) out << "... and " << hidden << " more differing lines\n";
    return out.str();
}

std::string compareFiles(const std::string& actualPath, const std::string& goldenPath) {
    std::error_code ec;
    if (!fs::is_regular_file(goldenPath, ec)) return "golden file " + goldenPath + " is missing";
    if (!fs::is_regular_file(actualPath, ec)) return "file " + actualPath + " was not written";
    const std::string diff = lineDiff(readBytes(actualPath), readBytes(goldenPath));
    return diff.empty() ? diff : actualPath + " against " + goldenPath + ":\n" + diff;
}

}  // namespace testkit
