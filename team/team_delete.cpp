#include "team/team_delete.h"

#include "core/team_folder.h"
#include "core/team_state.h"
#include "platform/files/paths.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "shell/mainmenu.h"
#include "shell/progress.h"
#include "team/team_job.h"

#include <array>
#include <map>

namespace {

constexpr int16_t kPlacement = 1;
const std::string kBreak2 = "\r\r";
constexpr std::array<const char*, 12> kGameFileEndings{".gam", ".def", ".car", ".cak", ".lud", ".sts",
                                                       ".str", ".bak", ".ba2", ".lea", ".ftp", ".bks"};

void removeQuietly(const std::string& path, bool showPath = true) {
    if (showPath) setStatusLine("Removing file " + path);
    try {
        removeFile(path);
    } catch (const rt::Error&) {
    }
}

void endDelete() {
    ShowProgress(101, kPlacement, "");
    setStatusLine("Please make a selection using mouse or by pressing the <ALT> key");
    setMousePointer(kNormalPointer);
}

}  // namespace

void DeleteTeam(int16_t& flag, const std::string& fileName, std::string& folder) {
    if (gameHasUnsavedChanges()) return;
    if (!Mainmenu->menuOpenFile.enabled()) {
        forms::msgBox("You must close " + fileName + " first", forms::vbOKOnly);
        return endDelete();
    }
    folder = files::withTrailingSlash(folder);
    const std::string base = teamBaseOf(fileName);
    if (flag == -1) return endDelete();

    const std::string teamPath = folder + fileName;
    flag = static_cast<int16_t>(forms::msgBox("Are you sure you want to DELETE the team file " + kBreak2 +
                                                  teamPath + kBreak2 + " along with all the player's data ?",
                                              forms::vbOKCancel, "Confirm Delete"));
    if (flag == forms::vbCancel) return endDelete();

    setMousePointer(kBusyPointer);
    removeQuietly(teamPath);

    // Every number is walked as the status line shows, but only files that are there are deleted,
    // whatever the letter case of their names.
    const int last = team().RosterMax - 2;
    std::map<int, std::string> players;
    for (const PlayerDataFile& file : findPlayerFiles(folder, base, last))
        players.emplace(file.number, file.name);
    for (int n = 1; n <= last; ++n) {
        ShowProgress(rt::cint(100.0 * n / last), kPlacement, "Deleting Team Files for " + teamPath);
        setStatusLine("Removing file " + folder + base + "." + std::to_string(n));
        const auto found = players.find(n);
        if (found != players.end()) removeQuietly(folder + found->second, false);
    }

    ShowProgress(100, kPlacement, "Deleting Game Files for " + teamPath);
    for (const char* ending : kGameFileEndings)
        removeQuietly(folder + base + ending);
    for (int n = 1; n <= 100; ++n) {
        ShowProgress(static_cast<int16_t>(n), kPlacement, "Deleting Live Game Files for " + teamPath);
        removeQuietly(folder + base + ".l" + std::to_string(n));
    }
    endDelete();
}
