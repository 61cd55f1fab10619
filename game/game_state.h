#pragma once
// Program-wide values that the game window's subsystems keep, one struct per owning subsystem.
// Plain data; the tables raise error 9 for an entry outside their bounds (IndexedTable).
#include "core/team_state.h"

#include <string>

// Live stat entry engine: the record of the player of the event just recorded.
inline constexpr int LastEventPlayerFields = 8;
struct LiveEntryState {
    // Fields 1 number, 2 name, 4 points, 6 rebounds, 7 assists, 8 steals; empty until sized.
    IndexedTable<std::string> LastEventPlayer;
    // The court slot whose label a code-driven court label click acts on.
    int CourtSlot = 0;
    // Width of a live entry button (twips), which a tall event grid doubles.
    int EntryButtonWidth = 0;
    // Events recorded since the last live upload; -1 makes the next recorded event upload at once.
    int EventsSinceUpload = 0;
};
LiveEntryState& liveEntry();

// Stat counters: the running team totals of the current game, (row 0..3, GameStatBox 0..45);
// row 1 the open team, row 2 its opponent. Empty until a game sizes it.
struct StatCountersState {
    IndexedTable2<double> GameStatBoxes;
};
StatCountersState& statCounters();

// Game roster lists: the own-team player whose line was last loaded into the stat boxes
// (the opponent's twin, CurrentOppPlayerName, lives in the team state).
struct RosterListsState {
    std::string CurrentPlayerName;
};
RosterListsState& rosterLists();

// Plays tracking: 1 once the play-limit notices have been shown.
struct PlaysState {
    int PlayStatsReady = 0;
};
PlaysState& plays();

// Game clock: 1 while the shot clock counts down with the game clock.
struct GameClockState {
    int ShotClockRunning = 0;
};
GameClockState& gameClock();
