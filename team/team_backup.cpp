#include "team/team_backup.h"

#include "core/backup_record.h"
#include "core/team_copy.h"
#include "core/team_files.h"
#include "core/team_folder.h"
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/files/attributes.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/clock.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "platform/sys/settings_store.h"
#include "shell/frmabout.h"
#include "shell/mainmenu.h"
#include "shell/progress.h"
#include "shell/report_error.h"
#include "team/frmteamsopen.h"
#include "team/team_job.h"
#include "team/team_open.h"

#include <algorithm>

namespace {

constexpr const char* kApp = "KVLR6";
constexpr const char* kSection = "Defaults";
constexpr int16_t kCopyPlacement = 1;

// The copy was cancelled or failed: no completion, straight to the finishing steps.
struct CopyStopped {};
// The operation starts over at its first dialog after the error was reported.
struct StartOver {
    int number;
};

std::string baseOf(const std::string& fileName) {
    const int dot = rt::instr(fileName, ".");
    return dot > 1 ? rt::left(fileName, dot - 1) : std::string();
}

// Shows CMDialog1 as an Open dialog; the chosen path, or "" when the user cancelled.
std::string chooseFile(const std::string& title, const std::string& initDir, const std::string& fileName) {
    forms::CommonDialog& dialog = Mainmenu->CMDialog1;
    dialog.setDialogTitle(title);
    dialog.setFlags(forms::cdlOFNHideReadOnly);
    dialog.setFilterIndex(0);
    dialog.setFilter("Team Files (*.tm)|*.tm");
    dialog.setInitDir(initDir);
    dialog.setFileName(fileName);
    // Cancel leaves the proposed name in FileName, so it is told apart by the cancel error.
    dialog.setCancelError(true);
    try {
        dialog.showOpen();
    } catch (const rt::Error& error) {
        dialog.setCancelError(false);
        if (error.number() == rt::ErrCancel) return {};
        throw;
    }
    dialog.setCancelError(false);
    return dialog.fileName();
}

std::string settingOr(const char* key, const std::string& fallback) {
    const std::string value = sys::getSetting(kApp, kSection, key);
    return files::mapPath(value.empty() ? fallback : value);
}

// Enters the folder and comes back, so that a folder that cannot be entered fails here.
void testEnter(const std::string& folder) {
    const std::string previous = files::currentDir();
    files::chdir(folder);
    files::chdir(previous);
}

// The current folder of the start, given back however the run ends.
class CurrentFolderKeeper {
public:
    CurrentFolderKeeper() : folder_(files::currentDir()) {}
    ~CurrentFolderKeeper() {
        try {
            files::chdir(folder_);
        } catch (const rt::Error&) {
        }
    }
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

private:
    std::string folder_;
};

class BackupRun {
public:
    explicit BackupRun(bool restore)
        : restore_(restore), word_(restore ? "Restoring from " : "Backing up ") {}

    void run() {
        while (true) {
            try {
                if (!(restore_ ? chooseRestore() : chooseBackup())) return;
                if (!accepted_) return finish();
                copy();
                if (restore_)
                    restoreCompletion();
                else
                    backupCompletion();
                return finish();
            } catch (const StartOver& error) {
                int16_t number = static_cast<int16_t>(error.number);
                ReportError(number);
            } catch (const CopyStopped&) {
                return finish();
            }
        }
    }

private:
    // Each returns false when a dialog was cancelled (the run ends at once); accepted_ tells
    // whether the copy goes ahead.
    bool chooseBackup() {
        try {
            TeamState& t = team();
            setStatusLine("Select Team to Backup Data");
            // A data folder that is gone only moves the dialog's start; failing here would start
            // over before any dialog and never let the user out.
            if (!t.DataDir.empty()) rt::ResumeNext()([&] { files::chdir(t.DataDir); });
            const std::string chosen =
                chooseFile("Select a Team File to Backup", files::currentDir(), t.RecentTeam1);
            if (chosen.empty()) return false;
            takeTeamFile(chosen);
            while (true) {
                const std::string folder = forms::driver().browseForFolder("Select a folder to backup to",
                                                                           settingOr("BackupDir", "a:\\"));
                if (folder.empty()) return false;
                destination_ = withoutTrailingSeparator(folder);
                if (!sameFolder(source_, destination_)) break;
                forms::msgBox("You cannot backup to the current drive. Select another drive", forms::vbOKOnly,
                              "Warning");
            }
            accepted_ = forms::msgBox("Ok to Backup Team From: " + pathIn(source_, base_) + "\r\r" +
                                          "To the folder: " + destination_,
                                      forms::vbOKCancel) != forms::vbCancel &&
                        replaceAccepted();
            if (!accepted_) return true;
            sys::saveSetting(kApp, kSection, "BackupDir", destination_);
            testEnter(destination_);
            Mainmenu->menuBackupA[2].setTag(destination_);
            return true;
        } catch (const rt::Error& error) {
            throw StartOver{error.number()};
        }
    }

    bool chooseRestore() {
        try {
            setStatusLine("Select Team to Restore Data");
            // Without a backup folder yet, the search starts in the data folder.
            const std::string chosen =
                chooseFile("Select team file to RESTORE", settingOr("BackupDir", team().DataDir), "");
            if (chosen.empty()) return false;
            takeTeamFile(chosen);
            sys::saveSetting(kApp, kSection, "BackupDir", source_);
            TeamState& t = team();
            t.BrowseDir = rt::ucase(t.BrowseDir);
            const std::string folder = forms::driver().browseForFolder(
                "Select folder to RESTORE " + pathIn(t.BrowseDir, teamFile_) + " to:", t.DataDir);
            if (folder.empty()) return false;
            destination_ = withoutTrailingSeparator(folder);
            if (sameFolder(source_, destination_)) {
                forms::msgBox("You cannot restore a file from the current drive.", forms::vbOKOnly,
                              "Warning");
                accepted_ = false;
                return true;
            }
            accepted_ = replaceAccepted();
            if (!accepted_) return true;
            testEnter(destination_);
            setStatusLine("Copying Data from " + t.BrowseDir + ": Please Wait...");
            return true;
        } catch (const rt::Error& error) {
            throw StartOver{error.number()};
        }
    }

    void takeTeamFile(const std::string& chosen) {
        const auto [folder, name] = files::splitAtLastSeparator(chosen);
        source_ = withoutTrailingSeparator(folder);
        team().BrowseDir = source_;
        teamFile_ = name;
        base_ = baseOf(name);
    }

    // The newer-file guard for the roster file only; a failure inside it lets the run go on.
    bool replaceAccepted() {
        const std::string existing = pathIn(destination_, teamFile_);
        const std::string incoming = pathIn(source_, teamFile_);
        try {
            if (!files::exists(existing) || files::isFolder(existing)) return true;
            const rt::DateTime existingTime = fileModified(existing);
            const rt::DateTime incomingTime = fileModified(incoming);
            if (!confirmReplace({"This folder already contains a team file named " + base_, existing,
                                 rt::generalDate(existingTime), incoming, rt::generalDate(incomingTime)}))
                return false;
            const bool newer = existingTime.datePart() > incomingTime.datePart() ||
                               (existingTime.datePart() == incomingTime.datePart() &&
                                existingTime.timePart() > incomingTime.timePart());
            if (newer &&
                forms::msgBox(existing + "  has been modified more recently and will be overwritten " +
                                  kBreak2 +
                                  "ARE YOU SURE YOU WANT TO REPLACE A NEWER FILE WITH AN OLDER ONE ?",
                              forms::vbOKCancel, "Caution!") == forms::vbCancel)
                return false;
        } catch (const rt::Error&) {
        }
        return true;
    }

    std::string from(const std::string& name) const { return pathIn(source_, name); }
    std::string to(const std::string& name) const { return pathIn(destination_, name); }

    void copy() {
        ShowProgress(0, kCopyPlacement, word_ + base_);
        StatusWindowProgress progress(kCopyPlacement);
        const TeamCopy copied =
            copyTeamFiles(source_, destination_, base_, word_, restore_, team().RosterMax - 2, progress);
        switch (copied.outcome) {
            case TeamCopy::Outcome::Copied: break;
            case TeamCopy::Outcome::RosterUnreadable: throw StartOver{copied.error};
            case TeamCopy::Outcome::RosterNotWritten:
                forms::msgBox(
                    "Could not save the file due to disk write protection or a disk error.  Fix problem or "
                    "select another drive",
                    forms::vbOKOnly);
                throw CopyStopped{};
            case TeamCopy::Outcome::FileNotCopied: {
                int16_t number = static_cast<int16_t>(copied.error);
                ReportError(number);
                throw CopyStopped{};
            }
            case TeamCopy::Outcome::Cancelled: throw CopyStopped{};
        }
        if (!restore_) writeRecord(copied.gameListLines);
        ShowProgress(100, 0, word_ + " complete");
    }

    void writeRecord(int gameLines) {
        try {
            const std::string record = base_ + ".bks";
            ShowProgress(99, kCopyPlacement, word_ + from(record));
            const std::string line = backupStatusLine(gameLines, rt::Clock::now(), destination_,
                                                      rt::val(frmAbout->txtBackup.text()));
            for (const std::string& path : {from(record), to(record)})
                writeBackupRecord(path, line);
            files::setAttr(to(record), files::AttrNormal);
            const std::string today = rt::shortDate(rt::Clock::today());
            sys::saveSetting(kApp, kSection, "LastBackup", today);
            frmAbout->lblLastBackup.setCaption(today);
        } catch (const rt::Error&) {
        }
    }

    void backupCompletion() {
        forms::msgBox(
            word_ + "Complete!" + kBreak2 + "Use Restore from Backup to move this team to another computer.",
            forms::vbInformation);
        setStatusLine(word_ + " Complete");
    }

    void restoreCompletion() {
        forms::msgBox("Restore Complete!", forms::vbInformation);
        setStatusLine(" Complete");
        TeamState& t = team();
        t.TeamFile = pathIn(destination_, base_ + ".tm");
        std::string folder;
        OpenTeamFile(t.TeamFile, folder);
    }

    void finish() { ShowProgress(101, 0, ""); }

    bool restore_;
    std::string word_;
    std::string source_;
    std::string destination_;
    std::string teamFile_;
    std::string base_;
    bool accepted_ = false;
};

}  // namespace

void BackupTeam(int16_t mode) {
    TeamState& t = team();
    t.BrowseDir = t.DataDir;
    CurrentFolderKeeper keeper;
    const bool restore = mode == kRestoreMode;
    if (restore) {
        if (gameHasUnsavedChanges()) {
            forms::msgBox("You must save changes in the Game form first", forms::vbCritical);
            return;
        }
        frmGames.unload();
        // A team the user kept open (Cancel on its save question) is not restored over.
        if (!frmTeamsOpen.unload()) return;
        Mainmenu->GroupPush3D1[0].setEnabled(true);
        Mainmenu->GroupPush3D1[1].setEnabled(false);
        if (gameHasUnsavedChanges()) return;
    }
    BackupRun(restore).run();
}
