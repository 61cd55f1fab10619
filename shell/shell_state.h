#pragma once
// Program-wide values of the application shell (subsystem 4). Plain data; nothing here raises.
// RosterMax and the recent-team entries live with the team state (core/team_state.h).
#include <array>
#include <cstdint>
#include <string>

struct ShellState {
    // Family of live-stats sites of the user's account; 2 changes the main window's caption.
    int16_t SiteFamily = 1;
    // The version text; empty until the start-up has run.
    std::string ProgramVersion;
    // Colours handed to the program's own dialogs (the back colour paints their Cancel button).
    int16_t DialogTextColor = 0;
    int16_t DialogBackColor = 0;
    // The main window's flag for its own file dialog: -1 cancelled, 0 accepted, 1 stopped unsaved.
    int16_t DialogCancelled = 0;
    // The site chosen in the opening window, and the console's copy of it.
    std::string MultiSiteName;
    std::string ConsoleSiteName;
    // The substitution bar's state while the console starts; not 0 means its window is up.
    int16_t SubBarState = 0;
    // The closing tags matching the size tags that the HTML helpers last returned.
    std::string BigCloseTags;

    // Start-up and exit (the start-up window, InitProgram, the exit command).
    std::string StartupRecentTeam1;
    std::string StartupRecentTeam2;
    int16_t FormHeaderColor = 0;
    std::string PlaybookName;
    std::string DriveUserId;
    std::string DriveShowAll;
    std::string AutoWebPost;
    std::array<std::string, 13> DriveChangedFiles{};
    std::string HelpCommand;
    // The update check: 0 idle, 1 asked for, 2 declined, -1 accepted.
    int16_t UpdateState = 0;
    std::string LatestVersion;
    std::string SiteOptions;
    // "64" or "1" while the streaming encoder runs; "1" once the Uploader was started.
    std::string EncoderRunning;
    std::string UploaderStarted;
    // Process ids of those children, so that exit ends only what this program started.
    int EncoderPid = 0;
    int UploaderPid = 0;
    // The command line the program was started with, as one text.
    std::string CommandLine;
};

ShellState& shell();
