#include "core/team_move.h"

#include "core/team_folder.h"
#include "platform/files/names.h"
#include "platform/rt/error.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<const char*, 13> kFurtherEndings{".lud", ".lin", ".sts", ".cak", ".bak", ".trn", ".plt",
                                                      ".skl", ".stc", ".txt", ".htm", ".opp", ".bks"};

// A file of the team could not take its new name.
struct RenameStopped {};

// Renames the files of one team, from one base name to another, in one folder.
class Renamer {
public:
    Renamer(std::string folder, std::string oldBase, std::string newBase, bool replace, JobProgress& progress)
        : folder_(std::move(folder)),
          old_(std::move(oldBase)),
          new_(std::move(newBase)),
          replace_(replace),
          progress_(progress) {}

    std::string oldPath(const std::string& ending) const { return pathIn(folder_, old_ + ending); }
    std::string newPath(const std::string& ending) const { return pathIn(folder_, new_ + ending); }

    // A missing file is skipped: false. A file that is there but keeps its name raises
    // RenameStopped, so the team is never left split between two names.
    bool rename(const std::string& ending) { return renameOne(oldPath(ending), ending); }

    // Gives every file renamed so far its old name back, so the team is whole under one name.
    void putBack() {
        for (auto moved = done_.rbegin(); moved != done_.rend(); ++moved)
            renameBack(*moved);
        done_.clear();
    }

    // The player data files; false when the user cancelled, after their names were put back.
    bool playerFiles(int lineCount, int maxNumber, int16_t& percent) {
        int count = 0;
        for (const PlayerDataFile& file : findPlayerFiles(folder_, old_, maxNumber)) {
            if (progress_.cancelled()) {
                putBack();
                return false;
            }
            ++count;
            percent = jobPercent(count, lineCount, 80, 5, 80);
            const std::string ending = "." + std::to_string(file.number);
            const std::string from = pathIn(folder_, file.name);
            progress_.step(percent, from + " to " + newPath(ending));
            renameOne(from, ending);
        }
        return true;
    }

private:
    struct Moved {
        std::string from;  // the old path as it was spelt
        std::string ending;
    };

    bool renameOne(const std::string& from, const std::string& ending) {
        const std::string spelt = files::resolve(from);
        try {
            renameFile(from, newPath(ending), replace_);
        } catch (const rt::Error&) {
            if (files::exists(from)) throw RenameStopped{};
            return false;
        }
        done_.push_back({spelt, ending});
        return true;
    }

    // Back under the name the file had, in its letter case.
    void renameBack(const Moved& moved) {
        try {
            renameFile(newPath(moved.ending), moved.from, false);
        } catch (const rt::Error&) {
        }
    }

    std::string folder_;
    std::string old_;
    std::string new_;
    bool replace_;
    JobProgress& progress_;
    std::vector<Moved> done_;
};

}  // namespace

TeamRenameResult moveTeamFiles(const std::string& folder, const std::string& oldBase,
                               const std::string& newBase, bool replace, int lineCount, int maxPlayerNumber,
                               JobProgress& progress) {
    TeamRenameResult result;
    Renamer renamer(folder, oldBase, newBase, replace, progress);
    const std::string done = "Renaming " + newBase + " complete";
    try {
        int16_t percent = 5;
        if (!renamer.playerFiles(lineCount, maxPlayerNumber, percent)) {
            result.cancelled = true;
            return result;
        }

        progress.step(percent, "Other Files");
        result.gameList = renamer.rename(".gam");
        renamer.rename(".car");
        result.roster = renamer.rename(".tm");
        renamer.rename(".def");
        for (const char* ending : kFurtherEndings)
            renamer.rename(ending);

        progress.status("Renaming LiveGame files");
        for (int n = 1; n <= 100; ++n) {
            renamer.rename(".C" + std::to_string(n));
            renamer.rename(".L" + std::to_string(n));
            progress.step(static_cast<int16_t>(n), done);
        }
    } catch (const RenameStopped&) {
        renamer.putBack();
        return TeamRenameResult{.failed = true};
    }
    progress.step(100, done);
    return result;
}
