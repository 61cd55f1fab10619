// UnarchiveTeam: writes an archive's sections back as files of the archive's folder, asking
// before its roster replaces one that is there.
#include "core/team_archive.h"
#include "core/team_files.h"
#include "core/team_folder.h"
#include "platform/files/names.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "platform/rt/wildcard.h"
#include "shell/progress.h"
#include "team/archive.h"
#include "team/team_job.h"

#include <algorithm>

namespace {

constexpr int16_t kPlacement = 1;

bool endsInTm(const std::string& name) { return rt::ucase(rt::right(name, 2)) == "TM"; }

// One restore: the sections in archive order, each written once its turn comes.
class RestoreRun {
public:
    enum class Outcome { Going, Refused, Stopped };

    RestoreRun(std::string folder, std::string archivePath, std::string& fileName)
        : folder_(std::move(folder)), archivePath_(std::move(archivePath)), fileName_(fileName) {}

    Outcome section(const ArchiveSection& section) {
        const std::string& name = section.name;
        if (endsInTm(name)) {
            fileName_ = name;
            const int dot = rt::instr(name, ".");
            if (dot <= 1 || !isPlainFileName(name)) {
                forms::msgBox("Invalid file type selected", forms::vbOKOnly);
                // An unsafe name must not reach the opening as a path.
                if (!isPlainFileName(name)) fileName_.clear();
                return Outcome::Stopped;
            }
            base_ = rt::left(name, dot - 1);
        }
        const bool roster = rt::sameFileName(name, base_ + ".tm");
        const bool hasGameList = files::exists(pathIn(folder_, base_ + ".gam"));
        // A roster already in the folder is replaced only after asking, game list or not.
        if (roster && (hasGameList || files::exists(pathIn(folder_, name)))) {
            if (!replaceAccepted(section, hasGameList)) {
                fileName_.clear();
                return Outcome::Refused;
            }
        } else if (hasGameList) {
            ++counted_;
        }
        const int16_t percent = std::min<int16_t>(100, rt::cint(100.0 * counted_ / (rosterLines_ + 5)));
        ShowProgress(percent, kPlacement, "Un-Archiving File: " + name);
        if (roster) rosterLines_ += static_cast<int>(section.lines.size());
        // A name that is no plain file name never becomes a path: its section is dropped.
        if (isPlainFileName(name)) writeSectionFile(pathIn(folder_, name), section);
        return Outcome::Going;
    }

private:
    // The replace question before the roster section replaces a roster, and the newer-file guard
    // when the folder holds the team's game data.
    bool replaceAccepted(const ArchiveSection& section, bool hasGameList) {
        std::string dateText = section.dateText;
        rt::DateTime archived;
        if (!dateText.empty()) {
            archived = rt::parseDate(dateText);
        } else {
            archived = fileModified(archivePath_);
            dateText = rt::generalDate(archived);
        }
        const std::string rosterPath = pathIn(folder_, section.name);
        std::string rosterDate;
        if (files::exists(rosterPath)) rosterDate = rt::generalDate(fileModified(rosterPath));

        setMousePointer(kNormalPointer);
        if (!confirmReplace({"This folder already contains a team file named " + base_, rosterPath,
                             rosterDate, archivePath_, dateText})) {
            return false;
        }
        if (hasGameList && !newerGameListAccepted(rosterPath, section.name, archived)) return false;
        setMousePointer(kBusyPointer);
        return true;
    }

    bool newerGameListAccepted(const std::string& rosterPath, const std::string& rosterName,
                               const rt::DateTime& archived) {
        const rt::DateTime gameList = fileModified(pathIn(folder_, base_ + ".gam"));
        const std::string caution =
            rosterPath + "  has been modified more recently and will be overwritten " + kBreak2 +
            "ARE YOU SURE YOU WANT TO REPLACE A NEWER FILE WITH AN OLDER ONE ?" + kBreak2 +
            "TIP: You can make a backup of " + rosterName + " first just to be sure.";
        const rt::DateTime existingDate = gameList.datePart();
        const rt::DateTime archiveDate = archived.datePart();
        const char* title = nullptr;
        if (existingDate > archiveDate)
            title = "Caution! You could Lose Your Game Data";
        else if (existingDate == archiveDate && gameList.timePart() > archived.timePart())
            title = "Caution!";
        return title == nullptr || forms::msgBox(caution, forms::vbOKCancel, title) != forms::vbCancel;
    }

    std::string folder_;
    std::string archivePath_;
    std::string& fileName_;
    std::string base_;
    int rosterLines_ = 0;
    int counted_ = 0;
};

}  // namespace

void UnarchiveTeam(std::string& fileName, const std::string& folderIn) {
    const std::string folder = withoutTrailingSeparator(folderIn);
    const std::string archivePath = pathIn(folder, fileName);
    ArchiveContents contents;
    try {
        contents = readTeamArchive(archivePath);
    } catch (const rt::Error&) {
        forms::msgBox("Archive not found", forms::vbCritical, archivePath);
        return;
    }
    RestoreRun::Outcome outcome = RestoreRun::Outcome::Going;
    RestoreRun run(folder, archivePath, fileName);
    try {
        for (const ArchiveSection& section : contents.sections) {
            outcome = run.section(section);
            if (outcome != RestoreRun::Outcome::Going) break;
        }
    } catch (const rt::Error&) {
        // A file that cannot be written ends the restore; what was restored stays.
    }
    if (outcome == RestoreRun::Outcome::Going) ShowProgress(100, kPlacement, " complete");
    ShowProgress(101, kPlacement, "");
}
