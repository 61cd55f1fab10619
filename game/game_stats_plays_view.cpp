#include "game/game_stats_plays_view.h"

#include "game/frmgames.h"
#include "game/play_tally.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"

#include <optional>

namespace {

using Row = std::vector<std::string>;

const char* LiveScoringNotice = "Turn on LIVE SCORING to view Events and Plays.  Press LIVE.";

}  // namespace

void FillPlayerEventGrid(const PlayerEventTally& tally, const std::string& view, const std::string& mode,
                         int& failures) {
    rt::ResumeNext step;
    std::vector<Row> rows;
    step([&] { rows = playerEventRows(tally, view, mode); });
    forms::Grid& grid = frmGames->gridCodes;
    const int cols = hasPeriodColumn(mode) ? 19 : 18;
    grid.beginUpdate();
    step([&] { grid.setFixedRows(0); });
    step([&] { grid.setFixedCols(0); });
    step([&] { grid.setRows(1); });
    step([&] { grid.setCols(cols); });
    if (!rows.empty()) step([&] { grid.setRows(static_cast<int>(rows.size())); });
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            step([&] { grid.setTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]); });
    if (rows.size() > 1) step([&] { grid.setFixedRows(1); });
    step([&] { grid.setFixedCols(2); });
    grid.endUpdate();
    failures += step.failures();
}

void BuildPlayerStatsFromEvents(const std::string& view, const std::string& mode, const std::string& side) {
    int failures = 0;
    std::optional<PlayerEventTally> tally;
    std::string modeTag;
    rt::ResumeNext step;
    step([&] { frmGames->lblStatusLine.setCaption("Plays Added:"); });
    step([&] { modeTag = frmGames->lblPlays[3].tag(); });
    tally = TallyPlayerEvents(mode, modeTag, side, failures);
    if (tally) FillPlayerEventGrid(*tally, view, mode, failures);
    failures += step.failures();
    if (failures > 0) step([] { forms::msgBox(LiveScoringNotice, forms::vbOKOnly); });
}
