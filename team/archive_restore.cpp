// UnarchiveTeam: writes an archive's sections back as files of the archive's folder.
#include "core/archive_format.h"
#include "core/team_files.h"
#include "core/team_folder.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "platform/rt/wildcard.h"
#include "shell/progress.h"
#include "team/archive.h"
#include "team/team_job.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int16_t kPlacement = 1;
const std::string kBreak2 = "\r\r";

bool endsInTm(const std::string& name) { return rt::ucase(rt::right(name, 2)) == "TM"; }

// One restore: the state between archive lines.
class RestoreRun {
public:
    enum class Outcome { Going, Refused, Stopped };

    RestoreRun(std::string folder, std::string archivePath, std::string& fileName)
        : folder_(std::move(folder)), archivePath_(std::move(archivePath)), fileName_(fileName) {}
    RestoreRun(const RestoreRun&) = delete;
    RestoreRun& operator=(const RestoreRun&) = delete;

    Outcome line(const std::string& text) {
        const ArchiveLine line = readArchiveLine(text);
        switch (line.kind) {
            case ArchiveLine::Kind::FileStart: return startSection(line.value);
            case ArchiveLine::Kind::FileEnd:
                closeOutput();
                if (state_ != State::BeforeFirst) state_ = State::Between;
                break;
            case ArchiveLine::Kind::CreateDate: dateText_ = line.value; break;
            case ArchiveLine::Kind::Content: content(line.value); break;
        }
        return Outcome::Going;
    }

    // A section's file replaces its old version whole once the section ended; a restore that stops
    // inside a section leaves that file as it was.
    void closeOutput() {
        if (!output_) return;
        const std::string text = std::move(*output_);
        output_.reset();
        files::writeFileAtomic(outputPath_, text);
    }

private:
    enum class State { BeforeFirst, Writing, Dropping, Between };

    bool isRosterSection(const std::string& name) const { return rt::sameFileName(name, base_ + ".tm"); }

    Outcome startSection(const std::string& name) {
        closeOutput();
        section_ = name;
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
        const bool hasGameList = files::exists(pathIn(folder_, base_ + ".gam"));
        // A roster already in the folder is replaced only after asking, game list or not.
        if (isRosterSection(name) && (hasGameList || files::exists(pathIn(folder_, name)))) {
            if (!replaceAccepted(hasGameList)) {
                fileName_.clear();
                return Outcome::Refused;
            }
        } else if (hasGameList) {
            ++counted_;
        }
        const int16_t percent = std::min<int16_t>(100, rt::cint(100.0 * counted_ / (rosterLines_ + 5)));
        ShowProgress(percent, kPlacement, "Un-Archiving File: " + name);
        state_ = State::Dropping;
        if (isPlainFileName(name)) {
            outputPath_ = pathIn(folder_, name);
            output_.emplace();
            state_ = State::Writing;
        }
        return Outcome::Going;
    }

    void content(const std::string& text) {
        if (isRosterSection(section_)) ++rosterLines_;
        switch (state_) {
            case State::BeforeFirst:
            case State::Dropping: return;
            case State::Writing: *output_ += text + "\r\n"; return;
            case State::Between: rt::raise(rt::ErrBadFileNameOrNumber);  // a line outside any section
        }
    }

    // The replace question before the roster section replaces a roster, and the newer-file guard
    // when the folder holds the team's game data.
    bool replaceAccepted(bool hasGameList) {
        rt::DateTime archived;
        if (!dateText_.empty()) {
            archived = rt::parseDate(dateText_);
        } else {
            archived = fileModified(archivePath_);
            dateText_ = rt::generalDate(archived);
        }
        const std::string rosterPath = pathIn(folder_, section_);
        std::string rosterDate;
        if (files::exists(rosterPath)) rosterDate = rt::generalDate(fileModified(rosterPath));

        setMousePointer(kNormalPointer);
        if (!confirmReplace({"This folder already contains a team file named " + base_, rosterPath,
                             rosterDate, archivePath_, dateText_})) {
            return false;
        }
        const std::string caution =
            rosterPath + "  has been modified more recently and will be overwritten " + kBreak2 +
            "ARE YOU SURE YOU WANT TO REPLACE A NEWER FILE WITH AN OLDER ONE ?" + kBreak2 +
            "TIP: You can make a backup of " + section_ + " first just to be sure.";
        if (!hasGameList) return setBusy();
        const rt::DateTime gameList = fileModified(pathIn(folder_, base_ + ".gam"));
        const rt::DateTime existingDate = gameList.datePart();
        const rt::DateTime archiveDate = archived.datePart();
        if (existingDate > archiveDate) {
            if (forms::msgBox(caution, forms::vbOKCancel, "Caution! You could Lose Your Game Data") ==
                forms::vbCancel)
                return false;
        } else if (existingDate == archiveDate && gameList.timePart() > archived.timePart()) {
            if (forms::msgBox(caution, forms::vbOKCancel, "Caution!") == forms::vbCancel) return false;
        }
        return setBusy();
    }

    static bool setBusy() {
        setMousePointer(kBusyPointer);
        return true;
    }

    std::string folder_;
    std::string archivePath_;
    std::string& fileName_;
    std::string base_;
    std::string section_;
    std::string dateText_;
    State state_ = State::BeforeFirst;
    std::optional<std::string> output_;
    std::string outputPath_;
    int rosterLines_ = 0;
    int counted_ = 0;
};

}  // namespace

void UnarchiveTeam(std::string& fileName, const std::string& folderIn) {
    const std::string folder = withoutTrailingSeparator(folderIn);
    const std::string archivePath = pathIn(folder, fileName);
    const int archive = files::freeFile();
    try {
        files::open(archivePath, files::Mode::Input, archive);
    } catch (const rt::Error&) {
        forms::msgBox("Archive not found", forms::vbCritical, archivePath);
        return;
    }
    FileCloser closeArchive(archive);

    RestoreRun::Outcome outcome = RestoreRun::Outcome::Going;
    {
        RestoreRun run(folder, archivePath, fileName);
        try {
            while (outcome == RestoreRun::Outcome::Going && !files::eof(archive))
                outcome = run.line(files::lineInput(archive));
            run.closeOutput();
        } catch (const rt::Error&) {
            // A file that cannot be written ends the restore; what was restored stays.
        }
    }
    files::close(archive);
    if (outcome == RestoreRun::Outcome::Going) ShowProgress(100, kPlacement, " complete");
    ShowProgress(101, kPlacement, "");
}
