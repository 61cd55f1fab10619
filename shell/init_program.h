#pragma once
// InitProgram brings the program up once: folders, the main and status windows, defaults.inf,
// the screen fitting, the last team or the opening window, and the command line. A failure in
// the first steps reaches the caller; Cancel of the first-run question ends the program (no
// window stays loaded). The placement helpers are plain computations.
#include <string>
#include <utility>

void InitProgram();

struct MainPlacement {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

// The stored geometry after its limits and the first fitting to the screen (twips).
MainPlacement storedPlacement(double top, double left, double height, double width, int screenWidth,
                              int screenHeight);
// The first-run geometry when no defaults file could be read.
MainPlacement firstRunPlacement(int screenWidth, int screenHeight);
// The final fitting, which runs after either of the two above.
MainPlacement fitToScreen(MainPlacement p, int screenWidth, int screenHeight);

// The command line split into (folder, file) at its separators, as long as no remaining part
// begins with one; the text is used unchanged.
std::pair<std::string, std::string> splitCommandLine(const std::string& commandLine);

// The start-up path as a native folder ending in '/': C:\RIDAZI is the data folder.
std::string startupFolder(const std::string& startupPath);
