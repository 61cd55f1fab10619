#include "core/team_files.h"

#include "platform/files/file_table.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

namespace {

constexpr int kLayouts = 10;
constexpr int kPositions = 17;

// The text of s from pos up to the next sep (or the end); pos moves past the separator.
std::string nextPart(std::string_view s, size_t& pos, char sep) {
    if (pos > s.size()) return {};
    const size_t end = s.find(sep, pos);
    std::string part(s.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    pos = end == std::string_view::npos ? s.size() + 1 : end + 1;
    return part;
}

}  // namespace

RosterTables teamTables() {
    TeamState& t = team();
    return {t.PlayerNames, t.PlayerFileNos, t.PlayerAddress, t.PlayerDetails, t.CareerTable, true};
}

RosterTables opponentTables() {
    TeamState& t = team();
    return {t.OppPlayerNames,   t.OppPlayerFileNos, t.OppPlayerAddress,
            t.OppPlayerDetails, t.OppCareerTable,   false};
}

void sizeRosterTables(const RosterTables& tables, int upper) {
    tables.names.redim(upper);
    tables.fileNos.redim(upper);
    tables.address.redim(upper);
    tables.details.redim(upper);
    tables.career.redim(2, upper);
}

RosterLine parseRosterLine(std::string_view line) {
    RosterLine out;
    const size_t bar = line.find('|');
    if (bar == std::string_view::npos) {
        out.name = rt::trim(line);
        return out;
    }
    out.hasFields = true;
    out.name = rt::trim(line.substr(0, bar));
    size_t pos = bar + 1;
    out.fileNo = nextPart(line, pos, '|');
    out.address = nextPart(line, pos, '|');
    out.details = nextPart(line, pos, '|');
    return out;
}

std::string rosterSubField(std::string_view field, int n) {
    size_t pos = 0;
    std::string part;
    for (int i = 1; i <= n; ++i) {
        if (pos > field.size()) return {};
        part = nextPart(field, pos, '~');
    }
    return part;
}

std::string uniformNumber(std::string_view details) {
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        pos = details.find('~', pos);
        if (pos == std::string_view::npos) return {};
        ++pos;
    }
    return std::string(details.substr(pos));
}

std::string playerLabel(std::string_view details, std::string_view name) {
    const std::string number = uniformNumber(details);
    return number.empty() ? std::string(name) : number + " " + std::string(name);
}

std::vector<RosterLine> readRosterFile(const std::string& path, int maxEntry) {
    const int f = files::freeFile();
    files::open(path, files::Mode::Input, f);
    files::FileCloser closer(f);
    return readRosterLines(f, maxEntry);
}

std::vector<RosterLine> readRosterLines(int fileNumber, int maxEntry) {
    std::vector<RosterLine> lines;
    while (!files::eof(fileNumber)) {
        if (static_cast<int>(lines.size()) >= maxEntry) rt::raise(rt::ErrSubscript);
        lines.push_back(parseRosterLine(files::lineInput(fileNumber)));
    }
    return lines;
}

void storeRosterLine(const RosterTables& tables, int k, const RosterLine& line) {
    tables.names[k] = line.name;
    if (!line.hasFields) return;
    tables.fileNos[k] = tables.padFileNos ? rt::fixed(line.fileNo, 10) : line.fileNo;
    tables.address[k] = line.address;
    tables.details[k] = line.details;
}

double maxPlayerFileNo(const RosterTables& tables, int count) {
    double highest = 0;
    for (int k = 3; k <= count; ++k)
        highest = std::max(highest, rt::val(tables.fileNos[k]));
    return highest;
}

std::string rosterLineText(const RosterTables& tables, int k) {
    return tables.names[k] + "|" + rt::rtrim(tables.fileNos[k]) + "|" + tables.address[k] + "|" +
           tables.details[k];
}

std::string newTeamFileText(std::string_view teamName, int year) {
    return rt::left(teamName, 20) + "|" + std::to_string(year) + "|\r\n|||\r\n";
}

std::string layoutsText(const IndexedTable2<int16_t>& layouts) {
    std::string text;
    for (int l = 1; l <= kLayouts; ++l)
        for (int p = 1; p <= kPositions; ++p)
            text += std::to_string(layouts(l, p)) + "~";
    return text;
}

void readLayouts(std::string_view text, IndexedTable2<int16_t>& layouts) {
    for (int l = 0; l <= layouts.rowUpper(); ++l)
        for (int p = 0; p <= layouts.entryUpper(); ++p)
            layouts(l, p) = 0;
    size_t pos = 0;
    for (int l = 1; l <= kLayouts; ++l) {
        for (int p = 1; p <= kPositions; ++p) {
            if (pos > text.size()) return;
            const std::string item = nextPart(text, pos, '~');
            if (!item.empty()) layouts(l, p) = rt::cint(rt::val(item));
        }
    }
}

CareerRead readCareerFile(const std::string& path, IndexedTable2<std::string>& career) {
    const int f = files::freeFile();
    try {
        files::open(path, files::Mode::Input, f);
    } catch (const rt::Error& e) {
        if (e.number() == rt::ErrFileNotFound || e.number() == rt::ErrPathNotFound)
            return CareerRead::Missing;
        return CareerRead::Partial;
    }
    files::FileCloser closer(f);
    try {
        for (int i = 0; i < 2 && !files::eof(f); ++i)
            files::lineInput(f);
        for (int k = 2; !files::eof(f); ++k) {
            std::string first = files::lineInput(f);
            if (files::eof(f)) return CareerRead::Partial;  // an odd line out: its pair is lost
            std::string second = files::lineInput(f);
            career(1, k) = std::move(first);
            career(2, k) = std::move(second);
        }
    } catch (const rt::Error&) {
        return CareerRead::Partial;
    }
    return CareerRead::Complete;
}

void createCareerFile(const std::string& path) {
    const int f = files::freeFile();
    files::open(path, files::Mode::Append, f);
    files::FileCloser closer(f);
    files::print(f, "Career Database");
    files::print(f, "");
    files::close(f);
}

std::string careerRowText(std::string_view season, const std::array<float, kCareerValues>& values) {
    std::string row(season);
    for (float v : values)
        row += "\t" + rt::cstr(v);
    return row + "\t";
}

TeamHeaderItems parseTeamHeaderItems(const std::string& field, bool lengthRule) {
    TeamHeaderItems items;
    std::string rest = field;
    auto take = [&rest](size_t p) {
        std::string item = rest.substr(0, p);
        rest = rest.substr(p + 1);
        return item;
    };
    if (const size_t p = rest.find('~'); p == std::string::npos) {
        items.minutes = "32";
    } else {
        items.minutes = take(p);
    }
    if (const size_t p = rest.find('~'); p != std::string::npos) {
        items.periods = take(p);
        items.hasPeriods = true;
    }
    const size_t p = rest.find('~');
    if (p != std::string::npos && !(lengthRule && rt::len(rest) < 2)) {
        items.career = take(p);
        items.hasCareer = true;
    }
    const double page = rt::val(rest.substr(0, rest.find('~')));
    if (!rest.empty() && page >= 0 && page < 5) items.page = static_cast<int>(page);
    return items;
}

TeamFilesWrite writeTeamFiles(const std::string& rosterPath, const std::string& careerPath,
                              const RosterTables& tables, int count,
                              const std::function<void(int)>& onEntry) {
    const int rosterFile = files::freeFile();
    try {
        files::open(rosterPath, files::Mode::Output, rosterFile);
    } catch (const rt::Error& e) {
        return {TeamFilesWrite::Outcome::RosterNotOpened, e.number()};
    }
    files::FileCloser closeRoster(rosterFile);
    try {
        const int careerFile = files::freeFile();
        files::open(careerPath, files::Mode::Output, careerFile);
        files::FileCloser closeCareer(careerFile);
        for (int k = 1; k <= count; ++k) {
            if (onEntry) onEntry(k);
            files::print(rosterFile, rosterLineText(tables, k));
        }
        files::close(rosterFile);
        for (int k = 1; k <= count; ++k) {
            files::print(careerFile, tables.career(1, k));
            files::print(careerFile, tables.career(2, k));
        }
        files::close(careerFile);
    } catch (const rt::Error& e) {
        return {TeamFilesWrite::Outcome::CareerNotWritten, e.number()};
    }
    return {};
}

void writeNewTeamFile(const std::string& path, std::string_view teamName, int year) {
    const int f = files::freeFile();
    files::open(path, files::Mode::Output, f);
    files::FileCloser closer(f);
    files::printNoNewline(f, newTeamFileText(teamName, year));
    files::close(f);
}

std::vector<std::string> readGameSummaries(const std::string& path, bool& cutShort) {
    const int f = files::freeFile();
    files::open(path, files::Mode::Input, f);
    files::FileCloser closer(f);
    std::vector<std::string> summaries;
    cutShort = false;
    while (!files::eof(f)) {
        std::string summary = files::lineInput(f);
        for (int i = 0; i < 2; ++i) {
            if (files::eof(f)) {
                cutShort = true;
                return summaries;
            }
            files::lineInput(f);
        }
        summaries.push_back(std::move(summary));
    }
    return summaries;
}
