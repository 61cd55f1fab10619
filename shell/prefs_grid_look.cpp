#include "shell/prefs_grid_look.h"

#include "platform/rt/error.h"

void applyGridSwatch(FrmPrefs& prefs, FrmGames& games, int index) {
    const rt::Color color = prefs.lblColor[index].backColor();
    rt::ResumeNext step;
    switch (index) {
        case FirstStatsSwatch: step([&] { games.StatGrid[0].setBackColor(color); }); break;
        case SecondStatsSwatch: step([&] { games.StatGrid[1].setBackColor(color); }); break;
        case CodesSwatch: step([&] { games.gridCodes.setBackColor(color); }); break;
        case EventsSwatch: step([&] { games.GridEvents[0].setBackColor(color); }); break;
        case FontSwatch:
            step([&] { games.GridEvents[0].setForeColor(color); });
            step([&] { games.StatGrid[0].setForeColor(color); });
            step([&] { games.StatGrid[1].setForeColor(color); });
            step([&] { games.gridCodes.setForeColor(color); });
            step([&] { games.GridFourFactors.setForeColor(color); });
            break;
        default: break;
    }
}

void applyGridFontSize(FrmGames& games, double size) {
    if (size <= 2 || size >= 24) return;
    const auto points = static_cast<float>(size);
    rt::ResumeNext step;
    step([&] { games.GridEvents[0].setFontSize(points); });
    step([&] { games.gridCodes.setFontSize(points); });
    step([&] { games.StatGrid[0].setFontSize(points); });
    step([&] { games.StatGrid[1].setFontSize(points); });
    step([&] { games.GridFourFactors.setFontSize(points - 2); });
}
