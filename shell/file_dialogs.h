#pragma once
// The front ends of the program's own file dialog: each prepares frmCmnDlg for one question,
// shows it modal, reads the answer and unloads it. Out of memory shows its box and cancels;
// any other failing step is skipped. Folders come back without a trailing separator (but "/").
#include <cstdint>
#include <string>

// fileName and folder in and out; one trailing separator is taken off folder on the way in
// (kept by the caller even on Cancel). cancelled: -1 cancelled, 0 accepted.
void ShowSaveDialog(std::string& fileName, std::string& folder, const std::string& pattern,
                    const std::string& title, int16_t buttonColor, int16_t& cancelled);

// As ShowSaveDialog, but the folder goes in unchanged, the title picks the file types, and
// pattern comes back as the merge-all marker ("merge all" or "").
void ShowOpenDialog(std::string& fileName, std::string& folder, std::string& pattern,
                    const std::string& title, int16_t buttonColor, int16_t& cancelled);

// The printing commands' find dialog: shows nothing and changes nothing.
void ShowFindDialog(int16_t number, int16_t textColor, int16_t backColor, int16_t& result,
                    const std::string& what);
