#include "core/backup_record.h"

#include "core/team_files.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/rt/numbers.h"

std::string backupStatusLine(int gameListLines, rt::DateTime moment, const std::string& destination,
                             double interval) {
    const int16_t games = rt::cint(gameListLines / 3.0);
    return rt::str(games) + " games: " + rt::generalDate(moment) + " to " + destination + " next@  " +
           rt::str(games + (interval == 0 ? 5 : interval));
}

void writeBackupRecord(const std::string& path, const std::string& line) {
    files::writeFileAtomic(path, line + "\r\n");
}

std::string readBackupRecord(const std::string& path) {
    const int f = files::freeFile();
    files::open(path, files::Mode::Input, f);
    files::FileCloser closer(f);
    return files::lineInput(f);
}
