#include "core/team_delete_files.h"

#include "core/team_folder.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

#include <array>
#include <map>

namespace {

constexpr std::array<const char*, 12> kGameFileEndings{".gam", ".def", ".car", ".cak", ".lud", ".sts",
                                                       ".str", ".bak", ".ba2", ".lea", ".ftp", ".bks"};

void removeQuietly(const std::string& path) {
    try {
        removeFile(path);
    } catch (const rt::Error&) {
    }
}

}  // namespace

void deleteTeamFiles(const std::string& folder, const std::string& rosterFile, int lastPlayerNumber,
                     JobProgress& progress) {
    const std::string teamPath = folder + rosterFile;
    const std::string base = teamBaseOf(rosterFile);
    const auto remove = [&progress](const std::string& path) {
        progress.status("Removing file " + path);
        removeQuietly(path);
    };
    remove(teamPath);

    // Every number is walked as the status line shows, but only files that are there are deleted,
    // whatever the letter case of their names.
    std::map<int, std::string> players;
    for (const PlayerDataFile& file : findPlayerFiles(folder, base, lastPlayerNumber))
        players.emplace(file.number, file.name);
    for (int n = 1; n <= lastPlayerNumber; ++n) {
        progress.step(rt::cint(100.0 * n / lastPlayerNumber), "Deleting Team Files for " + teamPath);
        progress.status("Removing file " + folder + base + "." + std::to_string(n));
        const auto found = players.find(n);
        if (found != players.end()) removeQuietly(folder + found->second);
    }

    progress.step(100, "Deleting Game Files for " + teamPath);
    for (const char* ending : kGameFileEndings)
        remove(folder + base + ending);
    for (int n = 1; n <= 100; ++n) {
        progress.step(static_cast<int16_t>(n), "Deleting Live Game Files for " + teamPath);
        remove(folder + base + ".l" + std::to_string(n));
    }
}
