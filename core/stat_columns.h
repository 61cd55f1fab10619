#pragma once
// The 79 stat columns: default texts, the game stat boxes that feed them, and
// defineStatColumns, which rebuilds StatDefs from the report options at each call. It runs with
// continue-on-error, raises nothing and shows nothing: what it leaves to the caller (checking the
// Totals page, asking about a broken headings file) comes back in its outcome.
#include "core/stat_headings.h"
#include "core/stat_options.h"
#include "core/stat_state.h"

#include <array>
#include <cstdint>
#include <string>

// GameStatBox 0..39 to the StatColumn it feeds.
inline constexpr std::array<std::int16_t, 40> GameStatBoxColumn = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 53, 55, 48, 49, 50, 46, 47, 54,
    56, 57, 58, 59, 42, 43, 44, 45, 28, 29, 13, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// The seven user-defined columns, in the order the options walk them.
inline constexpr std::array<int, 7> UserStatColumns = {42, 43, 44, 45, 57, 58, 59};

inline bool isUserStatColumn(int column) {
    return (column >= 42 && column <= 45) || (column >= 57 && column <= 59);
}

// Rule modes, told by the user captions in StatDefs; false when StatDefs has no such row.
bool fourPointMode(const StatDefsTable& defs);        // column 58 "4FG"
bool threeByThreeMode(const StatDefsTable& defs);     // column 58 "1FG"
bool freeThrowPointsMode(const StatDefsTable& defs);  // column 42 "FT4"

struct StatColumnsOutcome {
    bool noneSwitchedOn = false;  // StatusText became "0": the Totals page is to be checked
    HeadingsOutcome headings = HeadingsOutcome::Done;
};

// Rebuilds StatDefs (columns 0..78, fields 0..4) from the options; RecentGames and PercentScale
// are outputs.
StatColumnsOutcome defineStatColumns(const ReportOptions& options, StatDefsTable& StatDefs,
                                     std::int16_t& RecentGames, std::int16_t& PercentScale,
                                     std::string& StatusText);
