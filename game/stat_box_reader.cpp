#include "game/stat_box_reader.h"

#include "core/game_stats_state.h"
#include "core/stat_box_reader.h"
#include "core/stat_column_names.h"
#include "core/stat_columns.h"
#include "core/stat_state.h"
#include "game/frmgames.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

void ReadStatBoxes(const std::string& /*side*/) {
    FrmGames& games = *frmGames;
    StatLine& line = stats().StatValues;
    line.fill(0);
    rt::ResumeNext step;
    auto box = [&](int b) { return rt::val(games.txtAtBats[b].text()); };
    auto readBox = [&](int b) {
        step([&] {
            line[static_cast<std::size_t>(GameStatBoxColumn[static_cast<std::size_t>(b)])] = rt::csng(box(b));
        });
    };

    step([&] {
        line[MINS] = rt::csng(lineMinutes(games.lblPercent[21].caption(), games.txtAtBats[0].text()));
    });
    step([&] { gameStats().GridRowKey = games.lblStats[0].toolTipText(); });
    for (int b = 1; b <= 23; ++b)
        readBox(b);
    step([&] {
        // Multi-point free throws: box 30 counts 2-point free throws made; else the disqualification.
        if (freeThrowPointsMode(stats().StatDefs)) {
            line[DISQ] = rt::csng(box(30));
        } else {
            const std::string& disq = games.txtDisq.text();
            line[DISQ] = rt::csng(rt::val(disq));
            if (disq == "True") line[DISQ] = 1;
        }
    });
    for (int b = 24; b <= 28; ++b)
        readBox(b);
    for (int b = 31; b <= 39; ++b)
        readBox(b);
}
