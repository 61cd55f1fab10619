#pragma once
// The per-player event tally of one team of the current game, counted afresh from the game's
// event grid for the plays panel's Players and Metrics views. Reading never raises: a cell that
// cannot be read counts nothing and is counted in the log's failures.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int TallySlotCount = 60;  // slot 0 "Other", 1 to 59 players
inline constexpr int TallyMaxListed = 59;  // the last slot number in use, at most
inline constexpr int TallyPeriodRows = 6;  // 0 "All", 1 to 4 periods, 5 every overtime

struct TallyRow {
    std::optional<double> Number;  // uniform number of the latest event; unset until one
    int PF = 0;
    int PTS = 0;
    int FGA = 0;
    int FGM = 0;
    int ThreeFGA = 0;
    int ThreeFGM = 0;
    int FTA = 0;
    int FTPoints = 0;
    int OR = 0;
    int DR = 0;
    int AST = 0;
    int STL = 0;
    int BLK = 0;
    int TO = 0;
    int MLAY = 0;
    int UCst = 0;
    double Possessions = 0;

    // The sum of every counter but Number; a row with activity 0 is empty.
    double activity() const;
    bool empty() const { return activity() == 0; }
};

struct TallySlot {
    std::string name;
    std::array<TallyRow, TallyPeriodRows> rows;
};

struct PlayerEventTally {
    std::array<TallySlot, TallySlotCount> slots;
    int listed = 0;                             // number of the last slot in use
    std::array<int, TallyPeriodRows> teamOR{};  // offensive rebounds of every slot
    std::array<int, TallyPeriodRows> oppDR{};   // the other team's "Def Rebound" events
};

// What a tally met besides its counts.
struct TallyLog {
    std::vector<std::string> added;  // new players' names as their first event gives them
    bool boxScoreFull = false;       // the box score's 59th name was read
    int failures = 0;                // cells that could not be read
};

// A grid's cells, row by row (row 0 the headings).
using CellTable = std::vector<std::vector<std::string>>;

// Tallies the events of chosenSide from the event grid's cells, with the players of the box
// score's name column listed first. modeTag "3" keeps only the events whose defense (column 14)
// is mode. No tally when the event grid has no rows at all.
std::optional<PlayerEventTally> tallyEvents(const CellTable& boxScore, const CellTable& events,
                                            std::string_view chosenSide, std::string_view mode,
                                            std::string_view modeTag, TallyLog& log);
