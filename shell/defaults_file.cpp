#include "shell/defaults_file.h"

#include "core/team_files.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

#include <vector>

namespace {

constexpr int kRequiredLines = 17;

}  // namespace

DefaultsValues readDefaultsFile(const std::string& path) {
    const int f = files::freeFile();
    files::open(path, files::Mode::Input, f);
    files::FileCloser closer(f);
    std::vector<std::string> lines;
    while (lines.size() < 21 && !files::eof(f))
        lines.push_back(files::lineInput(f));
    if (lines.size() < kRequiredLines) rt::raise(rt::ErrInputPastEnd);

    DefaultsValues v;
    v.textColor = rt::val(lines[0]);
    v.backColor = rt::val(lines[1]);
    v.headerColor = rt::val(lines[2]);
    v.top = rt::val(lines[3]);
    v.left = rt::val(lines[4]);
    v.height = rt::val(lines[5]);
    v.width = rt::val(lines[6]);
    v.recentTeam1 = lines[7];
    v.recentTeam2 = lines[8];
    v.soundCaption = lines[9];
    v.archiveFolder = lines[10];
    v.playbookName = lines[11].empty() ? "plays" : lines[11];
    v.startupPath = isSiblingProductFolder(lines[12], false) ? "C:\\RIDAZI" : lines[12];
    v.statCheck = lines[13];
    v.savePlayer = lines[14];
    v.hoverHelp = lines[15];
    v.gameMode = lines[16];
    const auto optionalLine = [&](size_t k) {
        return k < lines.size() ? std::optional<std::string>(lines[k]) : std::nullopt;
    };
    v.showNumber = optionalLine(17);
    v.driveUserId = optionalLine(18);
    v.driveShowAll = optionalLine(19);
    v.autoWebPost = optionalLine(20);
    return v;
}

std::string defaultsFileText(const DefaultsValues& v) {
    const std::vector<std::string> lines = {
        rt::str(v.textColor),
        rt::str(v.backColor),
        rt::str(v.headerColor),
        rt::str(v.top),
        rt::str(v.left),
        rt::str(v.height),
        rt::str(v.width),
        v.recentTeam1,
        v.recentTeam2,
        v.soundCaption,
        v.archiveFolder,
        v.playbookName,
        v.startupPath,
        v.statCheck,
        v.savePlayer,
        v.hoverHelp,
        v.gameMode,
        v.showNumber.value_or(""),
        v.driveUserId.value_or(""),
        v.driveShowAll.value_or(""),
        v.autoWebPost.value_or(""),
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void writeDefaultsFile(const std::string& path, const DefaultsValues& values) {
    files::writeFileAtomic(path, defaultsFileText(values));
}

bool isSiblingProductFolder(const std::string& folder, bool withKorvin) {
    // A Windows text compares as written (C:\PLANNER\ with its backslash is no sibling); a native
    // folder compares with where those folders map to.
    const bool windowsText = folder.find('\\') != std::string::npos || folder.find(':') != std::string::npos;
    const std::string mine = rt::ucase(windowsText ? folder : files::withoutTrailingSlash(folder));
    for (const char* sibling : {"C:\\PLANNER", "C:\\KORVIN", "C:\\RORARUVE"}) {
        if (!withKorvin && std::string(sibling) == "C:\\KORVIN") continue;
        const std::string other =
            windowsText ? std::string(sibling) : files::withoutTrailingSlash(files::mapPath(sibling));
        if (mine == rt::ucase(other)) return true;
    }
    return false;
}
