#include "team/archive.h"

#include "core/archive_format.h"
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
#include "shell/report_error.h"
#include "team/frmteamsopen.h"
#include "team/team_job.h"

#include <algorithm>

namespace {

constexpr int16_t kPlacement = 1;
constexpr int16_t kHide = 101;
const std::string kBreak2 = "\r\r";

// One run of ArchiveTeam with the archive open.
class ArchiveRun {
public:
    ArchiveRun(std::string folder, std::string base, int archive)
        : folder_(std::move(folder)), base_(std::move(base)), archive_(archive) {}

    // Copies folder & readName into a section named marker when the file exists.
    bool section(const std::string& readName, const std::string& marker, int16_t percent,
                 const std::string& prefix, const std::function<void(const std::string&)>& onLine = {}) {
        const std::string path = pathIn(folder_, readName);
        if (!files::exists(path)) return false;
        ShowProgress(percent, kPlacement, prefix + path);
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

    // False when the user cancelled.
    bool playerFiles(int rosterCount) {
        int found = 0;
        for (const PlayerDataFile& file : findPlayerFiles(folder_, base_, team().RosterMax - 2)) {
            if (cancelConfirmed()) return false;
            ++found;
            const std::string path = pathIn(folder_, file.name);
            ShowProgress(jobPercent(found, rosterCount, 80, 5, 80), kPlacement, path);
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
                if (cancelConfirmed()) return false;
                const std::string name = base_ + kind + std::to_string(n);
                section(name, name, jobPercent(n, games + 2, 1, 90, 100), "");
            }
        }
        return true;
    }

private:
    void copy(const std::string& path, const std::string& marker,
              const std::function<void(const std::string&)>& onLine = {}) {
        const int source = files::freeFile();
        files::open(path, files::Mode::Input, source);
        FileCloser closeSource(source);
        writeArchiveSection(archive_, marker, source, onLine);
        files::close(source);
    }

    std::string folder_;
    std::string base_;
    int archive_;
};

bool teamWindowArchiving() {
    // Read only when the team window is open: touching it would load it and empty the roster.
    const FrmTeamsOpen* window = frmTeamsOpen.loaded();
    return window != nullptr && window->cmdZarvoDrive.tag() == "Archive";
}

std::string completionText(const std::string& archivePath) {
    return "Archive Complete!" + kBreak2 + "File:  " + archivePath + " was created successfully" + kBreak2 +
           "To unarchive and open this team file choose File>Open Team and choose Archive from the "
           "file types box.  Remember that when you open an Archive file the original file names will "
           "be restored.  That means that if you have an existing team with the same file name the "
           "Archive file will overwrite them.  You will be prompted before it overwrites but make "
           "sure you never open an old archive and wipe out your new data.";
}

}  // namespace

void ArchiveTeam(std::string& fileName, const std::string& folderIn) {
    const std::string folder = withoutTrailingSeparator(folderIn);
    const int dot = rt::instr(fileName, ".");
    if (dot <= 1) {
        forms::msgBox("Invalid file type selected", forms::vbOKOnly);
        return;
    }
    const std::string base = rt::left(fileName, dot - 1);
    const std::string dateText = archiveCreateDate(folder, base);
    ShowProgress(0, kPlacement, base);

    const std::string rosterPath = pathIn(folder, base + ".tm");
    const int source = files::freeFile();
    try {
        files::open(rosterPath, files::Mode::Input, source);
    } catch (const rt::Error&) {
        forms::msgBox("No Team Data Found", forms::vbOKOnly);
        ShowProgress(kHide, kPlacement, "");
        fileName.clear();
        return;
    }
    FileCloser closeSource(source);

    bool complete = false;
    try {
        ShowProgress(5, kPlacement, rosterPath);
        const int archive = files::freeFile();
        files::open(pathIn(folder, base + ".ar"), files::Mode::Output, archive);
        FileCloser closeArchive(archive);
        ArchiveRun run(folder, base, archive);
        writeArchiveDate(archive, dateText);
        const int rosterCount = run.roster(source);
        files::close(source);

        if (run.playerFiles(rosterCount)) {
            const int lineCount = run.gameList();
            run.section(base + ".car", base + ".car", 90, "Backing up ");
            run.section(base + ".def", base + ".def", 90, "Backing up ");
            run.section(base + ".lud", base + ".lud", 90, "");
            if (run.gameFiles(rt::cint(lineCount / 3.0))) {
                run.section(base + ".lea", base + ".lea", 99, "");
                files::close(archive);
                complete = true;
            }
        }
    } catch (const rt::Error& error) {
        int16_t number = static_cast<int16_t>(error.number());
        ReportError(number);
    }

    if (complete) {
        ShowProgress(100, kPlacement, " complete");
        if (Mainmenu->GroupPush3D1[1].enabled() && !teamWindowArchiving()) {
            forms::msgBox(completionText(pathIn(folder, base + ".ar")), forms::vbInformation);
        }
        setStatusLine(" Complete");
    } else {
        // A cancelled or failed archive is incomplete: callers must not take it for a backup.
        fileName.clear();
    }
    ShowProgress(kHide, kPlacement, "");
}
