// The game window's menus as it opens: where each item hangs, its caption, shortcut and state,
// and the hidden command button that other windows press.
#include "game/frmgames.h"
#include "platform/testkit/design_values.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GamesMenusDesignTest : public testkit::ProgramTest {};

struct MenuItem {
    const char* name;
    int index;
    const char* menu;  // caption of the menu it hangs under; "" for the menu bar
    const char* caption;
    const char* shortcut;
};

// The items as the window's description gives them, by the menu that holds them.
const MenuItem menuItems[] = {
    {"mnuGames", -1, "", "&Games", ""},
    {"mnuAddGame", -1, "&Games", "Add a &New Game", ""},
    {"mnuSaveGame", -1, "&Games", "&Save Current Game", ""},
    {"mnuDeleteGame", -1, "&Games", "&Delete Selected Game", ""},
    {"mnuGameReturn", -1, "&Games", "&Exit", "Ctrl+X"},
    {"mnuPrintGame", 1, "&Games", "&Print Current Game", ""},
    {"mnuPrintGame", 2, "&Games", "Print &Form", ""},
    {"mnuPrintSchedule", -1, "&Games", "Print &Game Schedule", ""},
    {"mnuPrintForm", -1, "&Games", "Print &Form", ""},
    {"mnuPageSetup", -1, "&Games", "Pa&ge Setup", ""},
    {"mnuImportG", -1, "&Games", "Import", ""},
    {"mnuImportBox", -1, "Import", "From Box Score", "Ctrl+I"},
    {"mnuImport1", -1, "Import", "From Tallmark App", ""},
    {"mnuImport2", -1, "Import", "Career Import (from lea files)", ""},
    {"mnuExportGame", -1, "&Games", "Export Game", ""},
    {"mnuMaxPrep", 0, "Export Game", "ZarvoStats Standard Format", ""},
    {"mnuMaxPrep", 3, "Export Game", "MaxPrep (no Turnover or Shot Attempts)", ""},
    {"mnuMaxPrep", 5, "Export Game", "Copy Plays to Clipboard", ""},
    {"mnuMaxPrep", 6, "Export Game", "Export play by play to Hudl", ""},
    {"mnuLeague", -1, "&Games", "Export All Games", ""},
    {"mnuLeagueA", 0, "Export All Games", "Historical Database (.net)", ""},
    {"mnuLeagueA", 1, "Export All Games", "League / Career Export", ""},
    {"mnuLeagueA", 2, "Export All Games", "Auto League Exports", ""},
    {"mnuLeagueA", 3, "Export All Games", "Other Drive (USB/Network)", ""},
    {"mnuFirstGame", 0, "&View", "&First Game", ""},
    {"mnuFirstGame", 1, "&View", "&Last Game", ""},
    {"mnuFirstGame", 2, "&View", "&Game Number", ""},
    {"mnuFirstGame", 3, "&View", "Game Factors", ""},
    {"mnuFirstGame", 4, "&View", "&Game Statistics", "Ctrl+B"},
    {"mnuFirstGame", 5, "&View", "Shot Charts", "Ctrl+T"},
    {"mnuFirstGame", 6, "&View", "Game BoxScore", "F9"},
    {"mnuFirstGame", 7, "&View", "Pop Up Screen for New Games", "Ctrl+N"},
    {"mnuFirstGame", 8, "&View", "Player Combinations", ""},
    {"mnuPlayerS", -1, "", "&Players", ""},
    {"mnuAddPlayer", -1, "&Players", "&Add to Line Up", ""},
    {"mnuRemovePlayer", -1, "&Players", "&Remove from Line Up", ""},
    {"mnuRemoveAll", -1, "&Players", "Remove All Players from Game", ""},
    {"mnuLiveMenu", 0, "&Players", "Add/Edit Rosters", "F2"},
    {"mnuLiveMenu", 1, "&Players", "Make Substitutions", "F6"},
    {"mnuLiveMenu", 2, "&Players", "End Game", ""},
    {"mnuUtility", -1, "", "&Utilities", ""},
    {"mnuGameType", 1, "&Utilities", "&Calculator", ""},
    {"mnuGameType", 2, "&Utilities", "-", ""},
    {"mnuGameType", 3, "&Utilities", "&User Defined Stats", ""},
    {"mnuGameType", 4, "&Utilities", "Edit &Game Type file", ""},
    {"mnuGameType", 5, "&Utilities", "Edit &Location file", ""},
    {"mnuGameType", 6, "&Utilities", "Edit User &Defined file", ""},
    {"mnuGameType", 7, "&Utilities", "Edit Opponents List", ""},
    {"mnuGameType", 8, "&Utilities", "&Stat Checking on/off", ""},
    {"mnuGameType", 9, "&Utilities", "Edit Offensive Play List", ""},
    {"mnuGameType", 10, "&Utilities", "Edit Defensive List", ""},
    {"mnuGameType", 11, "&Utilities", "Display Off/Def Shot Options", ""},
    {"mnuShowNumber", -1, "&Utilities", "Show Player &Numbers", ""},
    {"mnuSavePlayer", -1, "&Utilities", "&Prompt for Player Save", ""},
    {"mnuDataOrder", -1, "&Utilities", "Customize Data Entry Order", ""},
    {"mnuStats", -1, "", "Co&mpile Stats", ""},
    {"mnuGameTotals", 1, "Co&mpile Stats", "All Players", ""},
    {"mnuGameTotals", 2, "Co&mpile Stats", "Player History", ""},
    {"mnuGameTotals", 3, "Co&mpile Stats", "Selected Player History", ""},
    {"mnuGameTotals", 4, "Co&mpile Stats", "Team Totals for All Games", ""},
    {"mnuGameTotals", 5, "Co&mpile Stats", "&All Games (Complete Stats)", ""},
    {"mnuGameTotals", 6, "Co&mpile Stats", "Current Game Summary", ""},
    {"mnuShotChart", 0, "Co&mpile Stats", "&Shot Charts for All Games", ""},
    {"mnuShotChart", 1, "Co&mpile Stats", "Shot Charts for the Current Game", ""},
    {"mnuPlayerCombination", -1, "Co&mpile Stats", "Player Combination Reports for All Games", ""},
    {"mnuComma", -1, "Co&mpile Stats", "&Comma delimited (Spreadsheet)", ""},
    {"mnuCommaAverage", 0, "&Comma delimited (Spreadsheet)", "&Averages Only", ""},
    {"mnuCommaAverage", 1, "&Comma delimited (Spreadsheet)", "&Team Stats", ""},
    {"mnuCommaAverage", 2, "&Comma delimited (Spreadsheet)", "All &Players", ""},
    {"mnuCommaAverage", 3, "&Comma delimited (Spreadsheet)", "&Selected Player", ""},
    {"mnuPrintScout", -1, "Co&mpile Stats", "Print Scouting Report", ""},
    {"mnuGameMode", 0, "", "-", ""},
    {"mnuGameMode", 1, "", "Swap 2FGA and FGA", ""},
    {"mnuGameMode", 2, "", "Sound", ""},
    {"mnuGameMode", 3, "", "&Game Mode on/off", ""},
    {"mnuGameMode", 4, "", "Tablet Mode", ""},
    {"mnuVideoMain", -1, "", "Game Video", ""},
    {"mnuVideo", 0, "Game Video", "Open Video File", ""},
    {"mnuVideo", 1, "Game Video", "", ""},
    {"mnuVideo", 4, "Game Video", "", ""},
    {"mnuGeneral", 1, "&Help", "&Live Scoring Guide", ""},
    {"mnuReturn", -1, "", "&Return", ""},
};

forms::Menu& menu(const char* name, int index) {
    return dynamic_cast<forms::Menu&>(frmGames->control(name, index));
}

// The game mode menu's own caption is not given: its items are checked against each other only.
TEST_F(GamesMenusDesignTest, ItemsHangUnderTheirMenusWithCaptionsAndShortcuts) {
    const forms::Menu* gameModeMenu = menu("mnuGameMode", 1).parentMenu();
    ASSERT_NE(gameModeMenu, nullptr);
    for (const MenuItem& m : menuItems) {
        SCOPED_TRACE(std::string(m.name) + "(" + std::to_string(m.index) + ")");
        const forms::Menu& item = menu(m.name, m.index);
        EXPECT_EQ(item.caption(), m.caption);
        EXPECT_EQ(item.shortcut(), m.shortcut);
        const forms::Menu* parent = item.parentMenu();
        if (std::string(m.name) == "mnuGameMode")
            EXPECT_EQ(parent, gameModeMenu);
        else if (*m.menu == '\0')
            EXPECT_EQ(parent, nullptr);
        else
            EXPECT_EQ(parent ? parent->caption() : "(menu bar)", m.menu);
    }
    EXPECT_EQ(gameModeMenu->parentMenu(), nullptr) << "the game mode menu is on the menu bar";
}

// The arrays hold exactly the indexes the commands use.
TEST_F(GamesMenusDesignTest, MenuArraysSpanTheirIndexes) {
    const struct {
        const char* name;
        int lbound, ubound, count;
    } ranges[] = {
        {"mnuFirstGame", 0, 8, 9}, {"mnuGameType", 1, 11, 11},   {"mnuGameMode", 0, 4, 5},
        {"mnuLiveMenu", 0, 2, 3},  {"mnuGameTotals", 1, 6, 6},   {"mnuShotChart", 0, 1, 2},
        {"mnuVideo", 0, 4, 5},     {"mnuMaxPrep", 0, 6, 7},      {"mnuLeagueA", 0, 3, 4},
        {"mnuPrintGame", 1, 2, 2}, {"mnuCommaAverage", 0, 3, 4}, {"mnuGeneral", 1, 1, 1},
    };
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.name);
        forms::ControlArrayBase* array = frmGames->findArray(r.name);
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(array->lbound(), r.lbound);
        EXPECT_EQ(array->ubound(), r.ubound);
        EXPECT_EQ(array->count(), r.count);
    }
}

// Check marks, visibility and availability while no game is scored live.
const testkit::DesignValue designValues[] = {
    {"mnuLiveMenu", 0, "Visible", "True"},
    {"mnuLiveMenu", 1, "Visible", "True"},
    {"mnuLiveMenu", 2, "Visible", "False"},
    {"mnuGameMode", 1, "Checked", "False"},
    {"mnuGameMode", 2, "Checked", "False"},
    {"mnuGameMode", 2, "Enabled", "False"},
    {"mnuGameMode", 3, "Checked", "False"},
    {"mnuGameMode", 4, "Checked", "False"},
    {"mnuImportBox", -1, "Checked", "False"},
    {"mnuDataOrder", -1, "Checked", "False"},
    {"mnuPrintScout", -1, "Enabled", "False"},
    {"mnuImportG", -1, "Enabled", "True"},
    {"mnuPrintGame", 1, "Enabled", "True"},
    {"mnuExportGame", -1, "Enabled", "True"},
    {"mnuVideo", 0, "Tag", ""},
    {"mnuGameType", 11, "Tag", ""},
    {"mnuDeleteGame", -1, "Tag", ""},
    {"cmdPrintCurrentGame", -1, "Caption", "Print"},
    {"cmdPrintCurrentGame", -1, "Tag", ""},
    {"cmdPrintCurrentGame", -1, "Visible", "False"},
    {"dadErududo", -1, "Text", ""},
};

TEST_F(GamesMenusDesignTest, ControlsOpenWithTheirDesignValues) {
    testkit::expectDesignValues(*frmGames, designValues);
}

// The menus make the window's menu bar; the common dialog is a control of the window.
TEST_F(GamesMenusDesignTest, MenuBarAndCommonDialogBelongToTheWindow) {
    for (const char* top : {"mnuGames", "mnuPlayerS", "mnuUtility", "mnuStats", "mnuVideoMain", "mnuReturn"})
        EXPECT_TRUE(menu(top, -1).visible()) << top;
    EXPECT_EQ(frmGames->control("CMDialog1").typeName(), "CommonDialog");
    EXPECT_EQ(frmGames->control("cmdPrintCurrentGame").typeName(), "CommandButton");
    EXPECT_EQ(frmGames->control("dadErududo").typeName(), "TextBox");
}

}  // namespace
