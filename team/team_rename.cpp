#include "team/team_rename.h"

#include "core/team_files.h"
#include "core/team_folder.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/names.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/mainmenu.h"
#include "shell/progress.h"
#include "team/team_job.h"

#include <algorithm>
#include <array>

namespace {

constexpr int16_t kPlacement = 1;
const std::string kBreak2 = "\r\r";
constexpr std::array<const char*, 13> kFurtherEndings{".lud", ".lin", ".sts", ".cak", ".bak", ".trn", ".plt",
                                                      ".skl", ".stc", ".txt", ".htm", ".opp", ".bks"};

// A file of the team could not take its new name.
struct RenameStopped {};

// Renames the files of one team, from one base name to another, in one folder.
class Renamer {
public:
    Renamer(std::string folder, std::string oldBase, std::string newBase, bool replace)
        : folder_(std::move(folder)), old_(std::move(oldBase)), new_(std::move(newBase)), replace_(replace) {}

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
            if (cancelConfirmed()) {
                putBack();
                return false;
            }
            ++count;
            percent = jobPercent(count, lineCount, 80, 5, 80);
            const std::string ending = "." + std::to_string(file.number);
            const std::string from = pathIn(folder_, file.name);
            ShowProgress(percent, kPlacement, from + " to " + newPath(ending));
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
    std::vector<Moved> done_;
};

void endRename() {
    setMousePointer(kNormalPointer);
    ShowProgress(101, kPlacement, "");
}

}  // namespace

std::string replaceTeamQuestion(const std::string& rosterPath) {
    return rosterPath + "  currently exists and will be overwritten " + kBreak2 + "Ok to replace team ?";
}

TeamRenameResult renameTeamFiles(const std::string& folder, const std::string& oldBase,
                                 const std::string& newBase, bool replace, int lineCount) {
    TeamRenameResult result;
    Renamer renamer(folder, oldBase, newBase, replace);
    const std::string done = "Renaming " + newBase + " complete";
    try {
        int16_t percent = 5;
        if (!renamer.playerFiles(lineCount, team().RosterMax - 2, percent)) {
            result.cancelled = true;
            return result;
        }

        ShowProgress(percent, kPlacement, "Other Files");
        result.gameList = renamer.rename(".gam");
        renamer.rename(".car");
        result.roster = renamer.rename(".tm");
        renamer.rename(".def");
        for (const char* ending : kFurtherEndings)
            renamer.rename(ending);

        setStatusLine("Renaming LiveGame files");
        for (int n = 1; n <= 100; ++n) {
            renamer.rename(".C" + std::to_string(n));
            renamer.rename(".L" + std::to_string(n));
            ShowProgress(static_cast<int16_t>(n), kPlacement, done);
        }
    } catch (const RenameStopped&) {
        renamer.putBack();
        forms::msgBox(kRenameProblem, forms::vbOKOnly);
        return TeamRenameResult{.failed = true};
    }
    ShowProgress(100, kPlacement, done);
    forms::msgBox("Rename Complete!", forms::vbInformation);
    setStatusLine("Rename Complete");
    return result;
}

void followRenamedTeam(const TeamRenameResult& done, const std::string& folder, const std::string& newBase) {
    TeamState& t = team();
    if (done.gameList) t.GameFile = newBase + ".gam";
    if (!done.roster) return;
    t.TeamFile = newBase + ".tm";
    t.RecentTeam1 = pathIn(folder, t.TeamFile);
    t.TeamBase = newBase;
    Mainmenu->setCaption(mainmenuTeamCaption(t.RecentTeam1));
}

void RenameTeam() {
    TeamState& t = team();
    const std::string folder = t.DataDir;
    std::string newBase;
    bool replace = false;
    while (true) {
        const std::string answer =
            forms::inputBox("Enter a New Filename" + kBreak2, "Rename " + t.TeamFile, t.TeamFile);
        if (answer.empty() || answer == t.TeamFile) return endRename();
        newBase = renameTargetBase(answer);
        if (newBase.empty()) {
            forms::msgBox(kInvalidTeamFileName, forms::vbOKOnly);
            continue;
        }
        setMousePointer(kBusyPointer);
        const std::string target = pathIn(folder, newBase + ".tm");
        if (!files::exists(target)) break;
        if (forms::msgBox(replaceTeamQuestion(target), forms::vbOKCancel) == forms::vbOK) {
            replace = true;
            break;
        }
    }

    ShowProgress(5, kPlacement, "Renaming " + t.TeamFile + " to " + pathIn(folder, newBase + ".tm"));
    int lineCount = 0;
    try {
        lineCount = countLines(pathIn(folder, t.TeamFile));
    } catch (const rt::Error&) {
        forms::msgBox(kRenameProblem, forms::vbOKOnly);
        return endRename();
    }

    const TeamRenameResult done =
        renameTeamFiles(folder, teamBaseOf(t.TeamFile), newBase, replace, lineCount);
    if (!done.cancelled) followRenamedTeam(done, folder, newBase);
    endRename();
}
