#include "core/stat_box_reader.h"

#include "core/game_stats_state.h"
#include "core/stat_columns.h"
#include "core/stat_state.h"
#include "game/frmgames.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"

std::optional<double> commaMinutes(std::string_view text) {
    const int comma = rt::instr(text, ",");
    if (comma == 0) return std::nullopt;
    double minutes = rt::val(rt::left(text, comma - 1));
    const std::string after = rt::mid(text, comma + 1);
    if (rt::val(after) > 0) minutes += rt::val(rt::left(after, 1)) / 10;
    return minutes;
}

double lineMinutes(std::string_view label, std::string_view box) {
    if (std::optional<double> m = commaMinutes(label)) return *m;
    if (std::optional<double> m = commaMinutes(box)) return *m;
    const double fromLabel = rt::val(label);
    return fromLabel != 0 ? fromLabel : rt::val(box);
}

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

    step([&] { line[1] = rt::csng(lineMinutes(games.lblPercent[21].caption(), games.txtAtBats[0].text())); });
    step([&] { gameStats().GridRowKey = games.lblStats[0].toolTipText(); });
    for (int b = 1; b <= 23; ++b)
        readBox(b);
    step([&] {
        // Multi-point free throws: box 30 counts 2-point free throws made; else the disqualification.
        if (freeThrowPointsMode(stats().StatDefs)) {
            line[13] = rt::csng(box(30));
        } else {
            const std::string& disq = games.txtDisq.text();
            line[13] = rt::csng(rt::val(disq));
            if (disq == "True") line[13] = 1;
        }
    });
    for (int b = 24; b <= 28; ++b)
        readBox(b);
    for (int b = 31; b <= 39; ++b)
        readBox(b);
}
