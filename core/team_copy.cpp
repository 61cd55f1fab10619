#include "core/team_copy.h"

#include "core/team_folder.h"
#include "platform/files/attributes.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/rt/error.h"

#include <array>

namespace {

// The shared pick lists and the team's further files, with their progress percent.
struct FurtherFile {
    const char* name;  // an ending after the base name, or a whole name when shared
    bool shared;
    int16_t percent;
};
constexpr std::array<FurtherFile, 8> kFurtherFiles{{{".car", false, 90},
                                                    {".def", false, 90},
                                                    {"types.dat", true, 97},
                                                    {"fields.dat", true, 98},
                                                    {"weather.dat", true, 99},
                                                    {".lud", false, 99},
                                                    {"Opponent.dat", true, 99},
                                                    {".lea", false, 99}}};

// Ends the copy with its outcome.
struct Stop {
    TeamCopy result;
};

class Copier {
public:
    Copier(std::string source, std::string destination, std::string word, JobProgress& progress)
        : source_(std::move(source)),
          destination_(std::move(destination)),
          word_(std::move(word)),
          progress_(progress) {}

    std::string from(const std::string& name) const { return pathIn(source_, name); }
    std::string to(const std::string& name) const { return pathIn(destination_, name); }

    void cancelPoint() {
        if (progress_.cancelled()) throw Stop{{TeamCopy::Outcome::Cancelled, 0, {}, 0}};
    }

    // A file that is there but cannot be copied stops the copy, so nothing claims a copy that
    // misses it. Player and per-game copies lose their read-only attribute.
    void copyOrStop(const std::string& sourceName, const std::string& targetName, int16_t percent,
                    bool makeNormal) {
        progress_.step(percent, word_ + from(sourceName));
        try {
            copyTextFile(from(sourceName), to(targetName));
            if (makeNormal) files::setAttr(to(targetName), files::AttrNormal);
        } catch (const rt::Error& error) {
            throw Stop{{TeamCopy::Outcome::FileNotCopied, error.number(), from(sourceName), 0}};
        }
    }

    // The files the team may lack: a missing one is skipped.
    void copyWhenPresent(const std::string& sourceName, const std::string& targetName, int16_t percent) {
        if (!files::exists(from(sourceName)) || files::isFolder(from(sourceName))) return;
        copyOrStop(sourceName, targetName, percent, false);
    }

    void roster(const std::string& name) {
        progress_.step(5, word_ + from(name));
        try {
            files::fileCopy(from(name), to(name));
            files::setAttr(to(name), files::AttrNormal);
        } catch (const rt::Error& error) {
            throw Stop{{TeamCopy::Outcome::RosterNotWritten, error.number(), from(name), 0}};
        }
    }

private:
    std::string source_;
    std::string destination_;
    std::string word_;
    JobProgress& progress_;
};

}  // namespace

TeamCopy copyTeamFiles(const std::string& source, const std::string& destination, const std::string& base,
                       const std::string& word, bool backupRecord, int maxPlayerNumber,
                       JobProgress& progress) {
    Copier copier(source, destination, word, progress);
    const std::string roster = base + ".tm";
    int rosterLines = 0;
    try {
        rosterLines = countLines(copier.from(roster));
    } catch (const rt::Error& error) {
        return {TeamCopy::Outcome::RosterUnreadable, error.number(), copier.from(roster), 0};
    }
    try {
        copier.roster(roster);
        int found = 0;
        for (const PlayerDataFile& file : findPlayerFiles(source, base, maxPlayerNumber)) {
            copier.cancelPoint();
            ++found;
            copier.copyOrStop(file.name, base + "." + std::to_string(file.number),
                              jobPercent(found, rosterLines, 80, 5, 80), true);
        }

        int gameLines = 0;
        if (files::exists(copier.from(base + ".gam"))) {
            try {
                gameLines = countLines(copier.from(base + ".gam"));
            } catch (const rt::Error&) {
            }
            copier.copyWhenPresent(base + ".gam", base + ".GAM", 90);
        }
        for (int k = 1; k <= gameLines; ++k) {
            copier.cancelPoint();
            for (const char* kind : {".C", ".l"}) {
                const std::string name = base + kind + std::to_string(k);
                if (!files::exists(copier.from(name))) continue;
                ++found;
                copier.copyOrStop(name, name, jobPercent(found, gameLines, 80, 5, 80), true);
            }
        }

        for (const FurtherFile& file : kFurtherFiles) {
            const std::string name = file.shared ? std::string(file.name) : base + file.name;
            copier.copyWhenPresent(name, name, file.percent);
        }
        if (backupRecord) copier.copyWhenPresent(base + ".bks", base + ".bks", 99);
        TeamCopy copied;
        copied.gameListLines = gameLines;
        return copied;
    } catch (const Stop& stop) {
        return stop.result;
    }
}
