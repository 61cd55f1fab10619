#pragma once
// Program-wide state of the stat model: the column definitions, the current stat line, the
// running totals of a report and the display order. Plain data; StatDefs and ReportRowSums raise
// error 9 for an entry outside their bounds, as the original's arrays do.
#include "core/team_state.h"

#include <array>
#include <cstdint>
#include <string>

// StatColumn runs from 0 to 78; column 0 is never used, 77 and 78 are spares.
inline constexpr int StatColumnLast = 78;
inline constexpr int StatDefFieldLast = 4;

// The fields of a StatDefs row.
enum StatDefField : int {
    StatAbbreviation = 1,
    StatShown = 2,
    StatDescription = 3,
    StatFormat = 4,
};

using StatLine = std::array<float, StatColumnLast + 1>;
using StatDefsTable = IndexedTable2<std::string>;

struct StatState {
    // (column 0..78, field 0..4); empty until DefineStatColumns first runs.
    StatDefsTable StatDefs;
    // The current stat line and the running totals of the report being built.
    StatLine StatValues{};
    StatLine MetricValues{};
    // Display position to column; entry 0 is not a position.
    std::array<std::int16_t, StatColumnLast + 1> StatOrder{};
    // 0 not read in this run, 1 moved in the viewer and not saved, 2 settled.
    std::int16_t StatOrderChanged = 0;
    // "ACT" (possessions counted live) or "EST" (estimated); empty at start.
    std::string MinutesKind;
    // "", "3x3" or "Vimbo": the scoring rules of the last CalcMetrics call.
    std::string RulesModeLabel;
    // The largest games count CalcMetrics has seen; never lowered.
    std::int16_t MetricsMode = 0;
    // (row 0..N, field 0..2): the points window of the report builders.
    IndexedTable2<float> ReportRowSums;
    // The program's folder (headings.inf); ends in '/'.
    std::string ProgramDir;

    StatState();
};

StatState& stats();
