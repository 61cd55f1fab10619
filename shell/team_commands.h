#pragma once
// The main window's File-menu team commands (backup and restore, close, rename, delete) and its
// window list, as plain functions the menu handlers call. Dialog failures reach the caller.
#include <string>

// The main window's state once no team is open: the open commands enabled, the team commands
// and the team's toolbar buttons and tabs switched off. Safe to run more than once.
void mainmenuTeamClosed();
// What the team window's load shows on the main window: its tabs, the team form button, Save,
// print, the edit buttons and the printer arrow.
void mainmenuTeamWindowLoaded();

// Splits a chosen path at its last separator: the folder keeps its separator.
struct SplitPath {
    std::string folder;
    std::string name;
};
SplitPath splitChosenPath(const std::string& path);

// The name of the window a Window-menu entry brings forward; empty for an entry with no window.
std::string windowListTarget(int index);
