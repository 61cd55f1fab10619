#include "game/play_tally.h"

#include "game/frmgames.h"
#include "game/game_state.h"
#include "platform/rt/error.h"

namespace {

// Every cell of a grid, row by row.
CellTable cellsOf(const forms::Grid& grid) {
    CellTable cells(static_cast<std::size_t>(grid.rows()));
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            cells[static_cast<std::size_t>(r)].push_back(grid.textMatrix(r, c));
    return cells;
}

}  // namespace

std::optional<PlayerEventTally> TallyPlayerEvents(const std::string& mode, const std::string& modeTag,
                                                  const std::string& side, int& failures) {
    FrmGames& games = *frmGames;
    TallyLog log;
    std::optional<PlayerEventTally> tally;
    try {
        const std::string chosen = side.empty() ? games.lblWhoisHome[3].caption() : side;
        const int which = chosen == games.lblWhoisHome[2].caption() ? 0 : 1;
        tally = tallyEvents(cellsOf(games.StatGrid[which]), cellsOf(games.GridEvents[0]), chosen, mode,
                            modeTag, log);
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        ++log.failures;
    }
    if (log.boxScoreFull && plays().PlayStatsReady == 0) plays().PlayStatsReady = 1;
    for (const std::string& name : log.added)
        games.lblStatusLine.setCaption(games.lblStatusLine.caption() + name + ": ");
    failures += log.failures;
    return tally;
}
