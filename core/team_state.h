#pragma once
// The program-wide record of the open team and of the opponent of the current game (subsystem 1).
// Plain data that windows and routines read and write in place; the tables raise error 9 for an
// entry outside their bounds, as the original's arrays do.
#include "platform/rt/error.h"
#include "platform/rt/variant.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A table addressed from 0 to its upper bound; empty (upper bound -1) until first sized.
template <class T>
class IndexedTable {
public:
    void redim(int upper) { items_.assign(upper < 0 ? 0 : static_cast<size_t>(upper) + 1, T{}); }
    void redimPreserve(int upper) { items_.resize(upper < 0 ? 0 : static_cast<size_t>(upper) + 1); }
    int upper() const { return static_cast<int>(items_.size()) - 1; }
    T& operator[](int k) { return items_[check(k)]; }
    const T& operator[](int k) const { return items_[check(k)]; }

private:
    size_t check(int k) const {
        if (k < 0 || k >= static_cast<int>(items_.size())) rt::raise(rt::ErrSubscript);
        return static_cast<size_t>(k);
    }
    std::vector<T> items_;
};

// A two-dimensional table addressed by (row 0..rows, entry 0..entries).
template <class T>
class IndexedTable2 {
public:
    void redim(int rowUpper, int entryUpper) {
        rows_ = rowUpper + 1;
        entries_ = entryUpper + 1;
        if (rows_ < 0 || entries_ < 0) rows_ = entries_ = 0;
        items_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(entries_), T{});
    }
    int rowUpper() const { return rows_ - 1; }
    int entryUpper() const { return entries_ - 1; }
    T& operator()(int row, int entry) { return items_[check(row, entry)]; }
    const T& operator()(int row, int entry) const { return items_[check(row, entry)]; }

private:
    size_t check(int row, int entry) const {
        if (row < 0 || row >= rows_ || entry < 0 || entry >= entries_) rt::raise(rt::ErrSubscript);
        return static_cast<size_t>(row) * static_cast<size_t>(entries_) + static_cast<size_t>(entry);
    }
    int rows_ = 0;
    int entries_ = 0;
    std::vector<T> items_;
};

struct TeamState {
    // The team half. Folders end in '/'; every per-team file is DataDir & TeamBase & extension.
    std::string DataDir;
    std::string TeamFile;  // roster file name without a folder; empty while no team is open
    std::string TeamBase;  // TeamFile up to its first "."
    std::string GameFile;  // TeamBase & ".GAM"
    std::string BrowseDir;
    int16_t PlayerCount = 0;
    int16_t RosterMax = 5001;  // the main window sets it before any team is opened
    rt::Variant MaxPlayerFileNo = 0;
    rt::Variant NewPlayerIndex;
    std::string AddPlayerMode;
    std::string TeamChanged;
    std::string PlayerRecordChanged;
    std::string RecentTeam1;
    std::string RecentTeam2;

    // Entry k is line k of the roster file (1 header, 2 layouts and school, 3.. players).
    IndexedTable<std::string> PlayerNames;
    IndexedTable<std::string> PlayerFileNos;  // each exactly 10 characters
    IndexedTable<std::string> PlayerAddress;
    IndexedTable<std::string> PlayerDetails;
    IndexedTable2<std::string> CareerTable;       // (line 1 or 2, entry)
    IndexedTable2<std::string> RosterPrintTable;  // (column 0..3, entry 0..PlayerCount)
    IndexedTable2<int16_t> PositionLayouts;       // (layout 0..10, court position 0..17), used from 1

    // The opponent half: twins of the team items of the same role.
    std::string OppDataDir;  // empty: the opponent's files lie in the current folder
    std::string OppTeamFile;
    std::string OppTeamBase;
    std::string OppGameFile;    // OppTeamBase & ".GAM"
    std::string OppCareerFile;  // OppTeamBase & ".CAR"
    IndexedTable<std::string> OppPlayerNames;
    IndexedTable<std::string> OppPlayerFileNos;  // any length
    IndexedTable<std::string> OppPlayerAddress;
    IndexedTable<std::string> OppPlayerDetails;
    IndexedTable2<std::string> OppCareerTable;
    int16_t OppPlayerCount = 0;
    rt::Variant OppMaxPlayerFileNo = 0;
    rt::Variant OppNewPlayerIndex;
    std::string OppTeamChanged;
    std::string OppPlayerRecordChanged;
    int16_t OppLastGameNo = 0;
    rt::Variant OppGameNo = 0;
    std::string CurrentOppPlayerName;
    // One row per game of the opponent's game list, from row 1; fields 0..8 of a row.
    IndexedTable<std::array<std::string, 9>> ScheduleGrid;

    // What the archiving leaves for the cloud drive window; never cleared by it.
    std::string ArchiveNames;
    std::string ArchiveFileName;
    std::string ArchivePrevName;

    TeamState();
};

TeamState& team();

// The open team's user stat captions, DataDir & TeamBase & ".def". The base keeps the team's own
// letter case; file names match without case, so a team has one such file however it is spelt.
std::string UserStatDefFile();
