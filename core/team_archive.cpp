#include "core/team_archive.h"

#include "core/archive_format.h"
#include "core/team_files.h"
#include "core/team_folder.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/rt/numbers.h"

#include <algorithm>
#include <functional>

namespace {

using LineSink = std::function<void(const std::string&)>;

// One packing with the archive open.
class Packer {
public:
    Packer(std::string folder, std::string base, int archive, JobProgress& progress)
        : folder_(std::move(folder)), base_(std::move(base)), archive_(archive), progress_(progress) {}

    // Copies folder & readName into a section named marker when the file exists.
    bool section(const std::string& readName, const std::string& marker, int16_t percent,
                 const std::string& prefix, const LineSink& onLine = {}) {
        const std::string path = pathIn(folder_, readName);
        if (!files::exists(path)) return false;
        progress_.step(percent, prefix + path);
        copy(path, marker, onLine);
        return true;
    }

    // The roster's lines after the first; the first goes to ArchiveNames.
    int roster(int source) {
        int lines = 0;
        writeArchiveSection(archive_, base_ + ".tm", source, [&lines](const std::string& line) {
            if (lines++ == 0) team().ArchiveNames = line;
        });
        return std::max(lines - 1, 0);
    }

    // False when the caller cancelled.
    bool playerFiles(int rosterCount, int maxPlayerNumber) {
        int found = 0;
        for (const PlayerDataFile& file : findPlayerFiles(folder_, base_, maxPlayerNumber)) {
            if (progress_.cancelled()) return false;
            ++found;
            const std::string path = pathIn(folder_, file.name);
            progress_.step(jobPercent(found, rosterCount, 80, 5, 80), path);
            copy(path, base_ + "." + std::to_string(file.number));
        }
        return true;
    }

    // The game list, and the values it leaves for the cloud window. Returns its line count.
    int gameList() {
        TeamState& t = team();
        GameListSummary summary(t.ArchiveFileName, t.ArchivePrevName);
        const bool present = section(base_ + ".gam", base_ + ".GAM", 90, "Backing up ",
                                     [&summary](const std::string& line) { summary.line(line); });
        if (present) {
            t.ArchiveFileName = summary.fileNameValue();
            t.ArchivePrevName = summary.prevNameValue();
        }
        return summary.lines();
    }

    // Live snapshots, then combination files, for games 1 to games + 2. False on a cancel.
    bool gameFiles(int games) {
        for (const char* kind : {".L", ".C"}) {
            for (int n = 1; n <= games + 2; ++n) {
                if (progress_.cancelled()) return false;
                const std::string name = base_ + kind + std::to_string(n);
                section(name, name, jobPercent(n, games + 2, 1, 90, 100), "");
            }
        }
        return true;
    }

private:
    void copy(const std::string& path, const std::string& marker, const LineSink& onLine = {}) {
        const int source = files::freeFile();
        files::open(path, files::Mode::Input, source);
        files::FileCloser closeSource(source);
        writeArchiveSection(archive_, marker, source, onLine);
        files::close(source);
    }

    std::string folder_;
    std::string base_;
    int archive_;
    JobProgress& progress_;
};

}  // namespace

ArchivePacked packTeamArchive(const std::string& folder, const std::string& base, int maxPlayerNumber,
                              JobProgress& progress) {
    const std::string dateText = archiveCreateDate(folder, base);
    const std::string rosterPath = pathIn(folder, base + ".tm");
    const int source = files::freeFile();
    try {
        files::open(rosterPath, files::Mode::Input, source);
    } catch (const rt::Error&) {
        return ArchivePacked::NoRoster;
    }
    files::FileCloser closeSource(source);

    progress.step(5, rosterPath);
    const int archive = files::freeFile();
    files::open(pathIn(folder, base + ".ar"), files::Mode::Output, archive);
    files::FileCloser closeArchive(archive);
    Packer packer(folder, base, archive, progress);
    writeArchiveDate(archive, dateText);
    const int rosterCount = packer.roster(source);
    files::close(source);

    if (!packer.playerFiles(rosterCount, maxPlayerNumber)) return ArchivePacked::Cancelled;
    const int lineCount = packer.gameList();
    packer.section(base + ".car", base + ".car", 90, "Backing up ");
    packer.section(base + ".def", base + ".def", 90, "Backing up ");
    packer.section(base + ".lud", base + ".lud", 90, "");
    if (!packer.gameFiles(rt::cint(lineCount / 3.0))) return ArchivePacked::Cancelled;
    packer.section(base + ".lea", base + ".lea", 99, "");
    files::close(archive);
    return ArchivePacked::Complete;
}

ArchiveContents readTeamArchive(const std::string& path) {
    const int archive = files::freeFile();
    files::open(path, files::Mode::Input, archive);
    files::FileCloser closeArchive(archive);
    ArchiveContents contents;
    std::string dateText;
    bool inSection = false;
    try {
        while (!files::eof(archive)) {
            const ArchiveLine line = readArchiveLine(files::lineInput(archive));
            switch (line.kind) {
                case ArchiveLine::Kind::FileStart:
                    contents.sections.push_back({line.value, dateText, {}});
                    inSection = true;
                    break;
                case ArchiveLine::Kind::FileEnd: inSection = false; break;
                case ArchiveLine::Kind::CreateDate: dateText = line.value; break;
                case ArchiveLine::Kind::Content:
                    if (inSection) {
                        contents.sections.back().lines.push_back(line.value);
                    } else if (!contents.sections.empty()) {
                        // A line between sections belongs to no file: the archive is damaged there.
                        contents.damaged = true;
                        return contents;
                    }
                    break;
            }
        }
    } catch (const rt::Error&) {
        // The section being read is cut short: none of it counts.
        if (inSection) contents.sections.pop_back();
        contents.damaged = true;
    }
    return contents;
}

void writeSectionFile(const std::string& path, const ArchiveSection& section) {
    std::string text;
    for (const std::string& line : section.lines)
        text += line + "\r\n";
    files::writeFileAtomic(path, text);
}
