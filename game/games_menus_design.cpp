#include "game/games_menus.h"

#include <string_view>
#include <utility>

namespace {

using Properties = forms::DesignProperties;

constexpr int NoIndex = -1;

// A menu item under parent (empty: on the menu bar) with its caption and any further values.
forms::DesignValues item(std::string_view name, int index, std::string_view parent, std::string_view caption,
                         Properties more = {}) {
    Properties properties{{"Caption", caption}};
    properties.insert(properties.end(), more.begin(), more.end());
    return {name, index, forms::Keep, forms::Keep, forms::Keep, forms::Keep, parent, std::move(properties)};
}

forms::DesignValues separator(std::string_view name, std::string_view parent) {
    return item(name, NoIndex, parent, "-");
}

const std::pair<std::string_view, std::string_view> disabled{"Enabled", "False"};
const std::pair<std::string_view, std::string_view> hidden{"Visible", "False"};

forms::DesignTable gamesMenu() {
    return {
        item("mnuGames", NoIndex, {}, "&Games"),
        item("mnuAddGame", NoIndex, "mnuGames", "Add a &New Game"),
        item("mnuSaveGame", NoIndex, "mnuGames", "&Save Current Game"),
        item("mnuDeleteGame", NoIndex, "mnuGames", "&Delete Selected Game"),
        separator("mnuGamesBar1", "mnuGames"),
        item("mnuImportG", NoIndex, "mnuGames", "Import"),
        item("mnuImportBox", NoIndex, "mnuImportG", "From Box Score", {{"Shortcut", "Ctrl+I"}}),
        item("mnuImportSchedule", NoIndex, "mnuImportG", "Sync &Schedule"),
        item("mnuImport1", NoIndex, "mnuImportG", "From Tallmark App"),
        item("mnuImport2", NoIndex, "mnuImportG", "Career Import (from lea files)"),
        item("mnuExportGame", NoIndex, "mnuGames", "Export Game"),
        item("mnuMaxPrep", 0, "mnuExportGame", "ZarvoStats Standard Format"),
        item("mnuMaxPrep", 1, "mnuExportGame", "MaxPrep Format All"),
        item("mnuMaxPrep", 2, "mnuExportGame", "MaxPrep (no Turnovers)"),
        item("mnuMaxPrep", 3, "mnuExportGame", "MaxPrep (no Turnover or Shot Attempts)"),
        item("mnuMaxPrep", 4, "mnuExportGame", "Copy Events to Clipboard"),
        // The play codes exist only in live scoring, which enables the entry.
        item("mnuMaxPrep", 5, "mnuExportGame", "Copy Plays to Clipboard", {disabled}),
        item("mnuMaxPrep", 6, "mnuExportGame", "Export play by play to Hudl"),
        item("mnuLeague", NoIndex, "mnuGames", "Export All Games"),
        item("mnuLeagueA", 0, "mnuLeague", "Historical Database (.net)"),
        item("mnuLeagueA", 1, "mnuLeague", "League / Career Export"),
        item("mnuLeagueA", 2, "mnuLeague", "Auto League Exports"),
        item("mnuLeagueA", 3, "mnuLeague", "Other Drive (USB/Network)"),
        separator("mnuGamesBar2", "mnuGames"),
        item("mnuPrintGame", 1, "mnuGames", "&Print Current Game"),
        item("mnuPrintGame", 2, "mnuGames", "Print &Form"),
        item("mnuPrintSchedule", NoIndex, "mnuGames", "Print &Game Schedule"),
        separator("mnuGamesBar3", "mnuGames"),
        item("mnuPrintForm", NoIndex, "mnuGames", "Print &Form"),
        item("mnuPageSetup", NoIndex, "mnuGames", "Pa&ge Setup"),
        separator("mnuGamesBar4", "mnuGames"),
        item("mnuGameReturn", NoIndex, "mnuGames", "&Exit", {{"Shortcut", "Ctrl+X"}}),
    };
}

forms::DesignTable viewMenu() {
    return {
        item("mnuViewMenu", NoIndex, {}, "&View"),
        item("mnuFirstGame", 0, "mnuViewMenu", "&First Game"),
        item("mnuFirstGame", 1, "mnuViewMenu", "&Last Game"),
        item("mnuFirstGame", 2, "mnuViewMenu", "&Game Number"),
        item("mnuFirstGame", 3, "mnuViewMenu", "Game Factors"),
        item("mnuFirstGame", 4, "mnuViewMenu", "&Game Statistics", {{"Shortcut", "Ctrl+B"}}),
        item("mnuFirstGame", 5, "mnuViewMenu", "Shot Charts", {{"Shortcut", "Ctrl+T"}}),
        item("mnuFirstGame", 6, "mnuViewMenu", "Game BoxScore", {{"Shortcut", "F9"}}),
        // Checked with the preferences' new-game pop-up setting, which is on by default.
        item("mnuFirstGame", 7, "mnuViewMenu", "Pop Up Screen for New Games",
             {{"Shortcut", "Ctrl+N"}, {"Checked", "True"}}),
        item("mnuFirstGame", 8, "mnuViewMenu", "Player Combinations"),
    };
}

forms::DesignTable playersMenu() {
    return {
        item("mnuPlayerS", NoIndex, {}, "&Players"),
        item("mnuAddPlayer", NoIndex, "mnuPlayerS", "&Add to Line Up"),
        item("mnuRemovePlayer", NoIndex, "mnuPlayerS", "&Remove from Line Up"),
        item("mnuRemoveAll", NoIndex, "mnuPlayerS", "Remove All Players from Game"),
        item("mnuLiveMenu", 0, "mnuPlayerS", "Add/Edit Rosters", {{"Shortcut", "F2"}}),
        item("mnuLiveMenu", 1, "mnuPlayerS", "Make Substitutions", {{"Shortcut", "F6"}}),
        // Shown by the game clock once a game is being scored live.
        item("mnuLiveMenu", 2, "mnuPlayerS", "End Game", {hidden}),
    };
}

forms::DesignTable utilitiesMenu() {
    return {
        item("mnuUtility", NoIndex, {}, "&Utilities"),
        item("mnuGameType", 1, "mnuUtility", "&Calculator"),
        item("mnuGameType", 2, "mnuUtility", "-"),
        item("mnuGameType", 3, "mnuUtility", "&User Defined Stats"),
        item("mnuGameType", 4, "mnuUtility", "Edit &Game Type file"),
        item("mnuGameType", 5, "mnuUtility", "Edit &Location file"),
        item("mnuGameType", 6, "mnuUtility", "Edit User &Defined file"),
        item("mnuGameType", 7, "mnuUtility", "Edit Opponents List"),
        item("mnuGameType", 8, "mnuUtility", "&Stat Checking on/off"),
        item("mnuGameType", 9, "mnuUtility", "Edit Offensive Play List"),
        item("mnuGameType", 10, "mnuUtility", "Edit Defensive List"),
        item("mnuGameType", 11, "mnuUtility", "Display Off/Def Shot Options"),
        separator("mnuUtilityBar", "mnuUtility"),
        item("mnuSavePlayer", NoIndex, "mnuUtility", "&Prompt for Player Save"),
        item("mnuShowNumber", NoIndex, "mnuUtility", "Show Player &Numbers"),
        item("mnuDataOrder", NoIndex, "mnuUtility", "Customize Data Entry Order"),
    };
}

forms::DesignTable statsMenu() {
    return {
        item("mnuStats", NoIndex, {}, "Co&mpile Stats"),
        item("mnuGameTotals", 1, "mnuStats", "All Players"),
        item("mnuGameTotals", 2, "mnuStats", "Player History"),
        item("mnuGameTotals", 3, "mnuStats", "Selected Player History"),
        item("mnuGameTotals", 4, "mnuStats", "Team Totals for All Games"),
        item("mnuGameTotals", 5, "mnuStats", "&All Games (Complete Stats)"),
        item("mnuGameTotals", 6, "mnuStats", "Current Game Summary"),
        separator("mnuStatsBar", "mnuStats"),
        item("mnuShotChart", 0, "mnuStats", "&Shot Charts for All Games"),
        item("mnuShotChart", 1, "mnuStats", "Shot Charts for the Current Game"),
        item("mnuPlayerCombination", NoIndex, "mnuStats", "Player Combination Reports for All Games"),
        item("mnuComma", NoIndex, "mnuStats", "&Comma delimited (Spreadsheet)"),
        item("mnuCommaAverage", 0, "mnuComma", "&Averages Only"),
        item("mnuCommaAverage", 1, "mnuComma", "&Team Stats"),
        item("mnuCommaAverage", 2, "mnuComma", "All &Players"),
        item("mnuCommaAverage", 3, "mnuComma", "&Selected Player"),
        // The scouting report is made from live scoring, which enables the entry.
        item("mnuPrintScout", NoIndex, "mnuStats", "Print Scouting Report", {disabled}),
    };
}

forms::DesignTable liveMenus() {
    return {
        item("mnuGameModeMenu", NoIndex, {}, "Game &Mode"),
        item("mnuGameMode", 0, "mnuGameModeMenu", "-"),
        item("mnuGameMode", 1, "mnuGameModeMenu", "Swap 2FGA and FGA"),
        // Beeps belong to live entry, which enables the entry.
        item("mnuGameMode", 2, "mnuGameModeMenu", "Sound", {disabled}),
        item("mnuGameMode", 3, "mnuGameModeMenu", "&Game Mode on/off"),
        item("mnuGameMode", 4, "mnuGameModeMenu", "Tablet Mode"),
        item("mnuVideoMain", NoIndex, {}, "Game Video"),
        item("mnuVideo", 0, "mnuVideoMain", "Open Video File"),
        item("mnuVideo", 1, "mnuVideoMain", ""),
        item("mnuVideo", 2, "mnuVideoMain", ""),
        item("mnuVideo", 3, "mnuVideoMain", ""),
        item("mnuVideo", 4, "mnuVideoMain", ""),
        item("mnuHelpMenu", NoIndex, {}, "&Help"),
        item("mnuGeneral", 1, "mnuHelpMenu", "&Live Scoring Guide"),
        item("mnuReturn", NoIndex, {}, "&Return"),
    };
}

// The command button is never shown: it sits hidden at the status row's right end. The box score
// link stands in the box score view's button row, after its Post HTML button and options, which
// write the page it names.
forms::DesignTable otherControls() {
    return {
        {"cmdPrintCurrentGame", NoIndex, 14160, 9000, 960, 300, "Picture1", {{"Caption", "Print"}, hidden}},
        {"dadErududo", NoIndex, 5400, 4865, 1570, 315, "pctStats(3)"},
    };
}

}  // namespace

forms::DesignTable gamesMenusDesign() {
    forms::DesignTable t;
    for (const forms::DesignTable& part :
         {gamesMenu(), viewMenu(), playersMenu(), utilitiesMenu(), statsMenu(), liveMenus(), otherControls()})
        t.insert(t.end(), part.begin(), part.end());
    return t;
}
