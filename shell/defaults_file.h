#pragma once
// defaults.inf: the settings one run leaves for the next, one value a line (21 lines, CR LF).
// readDefaultsFile raises the file layer's error when the file cannot be opened and 62 when it
// has fewer than 17 lines. The colours stay numbers here: the start-up turns them into 16-bit
// integers (error 6 when too large) only after it has applied the lines that follow them. The
// writer raises as writeFileAtomic does.
#include <optional>
#include <string>

inline constexpr const char* kDefaultsFileName = "defaults.inf";

struct DefaultsValues {
    double textColor = 1;  // lines 1-3
    double backColor = 3;
    double headerColor = 1;
    double top = 10;  // lines 4-7, twips
    double left = 10;
    double height = 0;
    double width = 0;
    std::string recentTeam1;  // 8, 9
    std::string recentTeam2;
    std::string soundCaption = "&Sound On";  // 10
    std::string archiveFolder;               // 11: written, never used
    std::string playbookName = "plays";      // 12
    std::string startupPath;                 // 13
    std::string statCheck = "-1";            // 14: frmStatus.lblStatCheck
    std::string savePlayer = "-1";           // 15: frmStatus.lblSavePlayer
    std::string hoverHelp;                   // 16: "0" switches the toolbar's hover help off
    std::string gameMode;                    // 17: frmStatus.lblGameMode
    std::optional<std::string> showNumber;   // 18: frmStatus.lblShowNumber
    std::optional<std::string> driveUserId;  // 19-21: only when the file has them
    std::optional<std::string> driveShowAll;
    std::optional<std::string> autoWebPost;
};

DefaultsValues readDefaultsFile(const std::string& path);

// The file's bytes: 21 lines, numbers with the leading blank of their text form.
std::string defaultsFileText(const DefaultsValues& values);
void writeDefaultsFile(const std::string& path, const DefaultsValues& values);

// Start-up folders named in the file: C:\PLANNER, C:\KORVIN and C:\RORARUVE (any case, mapped
// or not) stand for C:\RIDAZI; withKorvin false leaves C:\KORVIN as it is.
bool isSiblingProductFolder(const std::string& folder, bool withKorvin = true);
