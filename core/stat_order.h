#pragma once
// The display order file STATORD.INF: 78 lines, line p the column shown at position p.
// Nothing here raises or asks: a missing or damaged file falls back to the default order; a
// failed write keeps the old file, and the order stays unsaved.
#include "core/stat_state.h"

#include <array>
#include <cstdint>
#include <string>

using StatOrderTable = std::array<std::int16_t, StatColumnLast + 1>;

// Where the order file lies: the program folder when it is C:\RIDAZI (or, with
// emptyIsDefault, empty), otherwise the bare name in the current folder.
std::string statOrderFilePath(bool emptyIsDefault);

// The file as SaveStatOrder writes it: " 12 " lines, CR LF.
std::string statOrderFileText(const StatOrderTable& order);

// Reads positions 1..78 into order (every entry is 0 first). Reading stops at the first line
// that cannot be taken: past the end, or a number outside the 16-bit range; stoppedAt is that
// position, 0 when the file cannot be opened.
struct StatOrderRead {
    bool complete = false;
    int stoppedAt = 0;
};
StatOrderRead readStatOrderFile(const std::string& path, StatOrderTable& order);

// Positions from..78 take their own column numbers.
void defaultStatOrder(StatOrderTable& order, int from = 1);

// LoadStatOrder's reading into StatOrder: false when the file was damaged in a way the user
// is to be told of (the default order is then in place).
bool loadStatOrder();

// An order moved in the viewer (StatOrderChanged 1): written to the file when permanent, and
// settled (2) unless that write failed.
void keepStatOrderChanges(bool permanent);
// An order not read in this run (StatOrderChanged 0): read from the file and settled, or the
// default order.
void settleStatOrder();
