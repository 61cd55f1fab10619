#pragma once
// The report options window's side of the stat model: its options read once for a call of the
// model, and DefineStatColumns, which rebuilds StatDefs from them and does what the model leaves
// to the window (the official game length, the Totals page fallback, the broken headings file).
#include "core/stat_options.h"
#include "core/stat_state.h"
#include "platform/rt/variant.h"

#include <cstdint>
#include <string>

// frmSorttype's options as the stat model reads them (loads the window hidden when needed).
ReportOptions readReportOptions();

// Rebuilds StatDefs (columns 0..78, fields 0..4); RecentGames and PercentScale are outputs;
// StatusText becomes "0" when no column was switched on. The fourth argument is not used.
// Runs with continue-on-error and raises nothing; its only messages are the game-length notice
// and the broken headings file question.
void DefineStatColumns(StatDefsTable& StatDefs, std::int16_t& RecentGames, std::int16_t& PercentScale,
                       const rt::Variant& unused, std::string& StatusText);

// The question after the headings file broke off past its first line: OK deletes the file;
// true when it was deleted, and a second run is to write the defaults.
bool askToReplaceBrokenHeadings(const std::string& path);
