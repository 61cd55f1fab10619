#pragma once
// The window's menus, in menu bar order (each item follows the one it hangs under, in the order the
// menu shows them), its common dialog, the hidden command button through which other windows drive
// it, and the game's box score link.
#include "game/games_control_types.h"

struct GamesMenus {
    explicit GamesMenus(forms::Form* form) : form_(form) {}

private:
    forms::Form* form_;

public:
    // "&Games": games, imports, exports, printing, exit; also the game list's pop-up.
    forms::Menu mnuGames{form_, "mnuGames"};
    forms::Menu mnuAddGame{form_, "mnuAddGame"};
    forms::Menu mnuSaveGame{form_, "mnuSaveGame"};
    forms::Menu mnuDeleteGame{form_, "mnuDeleteGame"};
    forms::Menu mnuGamesBar1{form_, "mnuGamesBar1"};
    forms::Menu mnuImportG{form_, "mnuImportG"};
    forms::Menu mnuImportBox{form_, "mnuImportBox"};
    forms::Menu mnuImportSchedule{form_, "mnuImportSchedule"};
    forms::Menu mnuImport1{form_, "mnuImport1"};
    forms::Menu mnuImport2{form_, "mnuImport2"};
    forms::Menu mnuExportGame{form_, "mnuExportGame"};
    forms::ControlArray<forms::Menu> mnuMaxPrep{form_, "mnuMaxPrep"};
    forms::Menu mnuLeague{form_, "mnuLeague"};
    forms::ControlArray<forms::Menu> mnuLeagueA{form_, "mnuLeagueA"};
    forms::Menu mnuGamesBar2{form_, "mnuGamesBar2"};
    forms::ControlArray<forms::Menu> mnuPrintGame{form_, "mnuPrintGame"};
    forms::Menu mnuPrintSchedule{form_, "mnuPrintSchedule"};
    forms::Menu mnuGamesBar3{form_, "mnuGamesBar3"};
    forms::Menu mnuPrintForm{form_, "mnuPrintForm"};
    forms::Menu mnuPageSetup{form_, "mnuPageSetup"};
    forms::Menu mnuGamesBar4{form_, "mnuGamesBar4"};
    forms::Menu mnuGameReturn{form_, "mnuGameReturn"};

    // "&View": game navigation and the views.
    forms::Menu mnuViewMenu{form_, "mnuViewMenu"};
    forms::ControlArray<forms::Menu> mnuFirstGame{form_, "mnuFirstGame"};

    // "&Players": line-up commands and the live menu; also the line-up lists' pop-up.
    forms::Menu mnuPlayerS{form_, "mnuPlayerS"};
    forms::Menu mnuAddPlayer{form_, "mnuAddPlayer"};
    forms::Menu mnuRemovePlayer{form_, "mnuRemovePlayer"};
    forms::Menu mnuRemoveAll{form_, "mnuRemoveAll"};
    forms::ControlArray<forms::Menu> mnuLiveMenu{form_, "mnuLiveMenu"};

    // "&Utilities": tools, pick-list editors and the window's switches.
    forms::Menu mnuUtility{form_, "mnuUtility"};
    forms::ControlArray<forms::Menu> mnuGameType{form_, "mnuGameType"};
    forms::Menu mnuUtilityBar{form_, "mnuUtilityBar"};
    forms::Menu mnuSavePlayer{form_, "mnuSavePlayer"};
    forms::Menu mnuShowNumber{form_, "mnuShowNumber"};
    forms::Menu mnuDataOrder{form_, "mnuDataOrder"};

    // "Co&mpile Stats": team reports, shot charts, exports for spreadsheets, scouting.
    forms::Menu mnuStats{form_, "mnuStats"};
    forms::ControlArray<forms::Menu> mnuGameTotals{form_, "mnuGameTotals"};
    forms::Menu mnuStatsBar{form_, "mnuStatsBar"};
    forms::ControlArray<forms::Menu> mnuShotChart{form_, "mnuShotChart"};
    forms::Menu mnuPlayerCombination{form_, "mnuPlayerCombination"};
    forms::Menu mnuComma{form_, "mnuComma"};
    forms::ControlArray<forms::Menu> mnuCommaAverage{form_, "mnuCommaAverage"};
    forms::Menu mnuPrintScout{form_, "mnuPrintScout"};

    // The game mode menu: live entry switches.
    forms::Menu mnuGameModeMenu{form_, "mnuGameModeMenu"};
    forms::ControlArray<forms::Menu> mnuGameMode{form_, "mnuGameMode"};

    // "Game Video": the videos of the periods.
    forms::Menu mnuVideoMain{form_, "mnuVideoMain"};
    forms::ControlArray<forms::Menu> mnuVideo{form_, "mnuVideo"};

    forms::Menu mnuHelpMenu{form_, "mnuHelpMenu"};
    forms::ControlArray<forms::Menu> mnuGeneral{form_, "mnuGeneral"};

    forms::Menu mnuReturn{form_, "mnuReturn"};

    forms::CommonDialog CMDialog1{form_, "CMDialog1"};
    // Other windows write a command into its Tag and press it.
    forms::CommandButton cmdPrintCurrentGame{form_, "cmdPrintCurrentGame"};
    // The game's box score page link.
    forms::TextBox dadErududo{form_, "dadErududo"};
};

// Design values of these controls, applied by the window while it is built.
forms::DesignTable gamesMenusDesign();
