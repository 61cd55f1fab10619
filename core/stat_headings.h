#pragma once
// The custom headings file headings.inf in the program folder: line i (1..78) is column i's
// abbreviation, a comma and its description, CR LF. Readers take lines as given; the writer
// raises the file layer's errors; applyHeadingsFile raises nothing and asks nothing.
#include "core/stat_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// An empty ProgramDir becomes the default program folder, and C:\RIDAZI in any letter case
// becomes the folder it maps to.
void normalizeProgramDir();
// Whether a folder is C:\RIDAZI, in any letter case, once mapped.
bool namesDefaultProgramFolder(const std::string& folder);
std::string headingsFilePath();

// The file's bytes for these definitions (no spaces around the comma).
std::string headingsFileText(const StatDefsTable& defs);

// Splits a line at its first comma; both parts trimmed of spaces. No comma: all abbreviation.
void applyHeadingLine(StatDefsTable& defs, int column, std::string_view line);

// Takes one line per column 1..78 from nextLine (nullopt once the file has ended, which counts
// as a comma alone; a throw is a failed read). Returns 0 when every line was taken, else the
// column whose line failed; the columns before it keep the file's texts.
int readHeadingLines(StatDefsTable& defs, const std::function<std::optional<std::string>()>& nextLine);

// Broken: the file broke off past its first line; the caller may offer to replace it.
enum class HeadingsOutcome { Done, Broken };

// The headings step of DefineStatColumns: writes the defaults when the file is missing or
// unreadable, reads it when customHeadings ("Custom Headings" checked).
HeadingsOutcome applyHeadingsFile(StatDefsTable& defs, bool customHeadings);
