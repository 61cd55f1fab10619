#pragma once
// Program-wide values of the game stat computations. Plain data: nothing here raises.
#include <string>
#include <vector>

// A live-feed table: 21 rows (0 team line, 1 to 19 players) by 26 columns of text.
using LiveFeedStatTable = std::vector<std::vector<std::string>>;

struct GameStatsState {
    // The key of the player whose row is being built (the stat box reader sets it).
    std::string GridRowKey;
    // The live feeds' home and visitor tables; other live writers reshape them too.
    LiveFeedStatTable HomeFeedStats;
    LiveFeedStatTable VisFeedStats;
};

GameStatsState& gameStats();
