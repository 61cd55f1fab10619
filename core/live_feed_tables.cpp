#include "core/live_feed_tables.h"

TeamScoring teamScoring(const BoxTotal& T, bool fourPoint, bool threesCountTwo) {
    TeamScoring s;
    if (fourPoint) {
        s.points = T(8) + 3 * T(6) + 2 * T(4) + 4 * T(22);
        s.fieldGoalsMade = T(4) + T(6) + T(22);
        s.fieldGoalAttempts = T(3) + T(5) + T(25);
        return s;
    }
    s.points = threesCountTwo ? T(8) + 2 * T(6) + T(4) : T(8) + 3 * T(6) + 2 * T(4);
    s.fieldGoalsMade = T(4) + T(6);
    s.fieldGoalAttempts = T(3) + T(5);
    return s;
}
