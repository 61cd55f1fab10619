// The game window as the game computations rely on it: its grids' shape and what its loading
// sets up.
#include "game/frmgames.h"
#include "core/stat_column_names.h"
#include "core/stat_state.h"
#include "core/team_state.h"
#include "game/game_state.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class FrmGamesTest : public testkit::ProgramTest {};

TEST_F(FrmGamesTest, GridsAndRecordAtLoad) {
    EXPECT_EQ(frmGames->GridEvents[0].cols(), 25);
    EXPECT_EQ(frmGames->GridEvents[0].rows(), 1);
    EXPECT_EQ(frmGames->StatGrid[1].cols(), 22);
    EXPECT_EQ(frmGames->StatGrid[1].textMatrix(0, 20), "eFG");
    EXPECT_EQ(liveEntry().LastEventPlayer.upper(), LastEventPlayerFields);
    EXPECT_EQ(liveEntry().LastEventPlayer[2], "");
    EXPECT_EQ(frmGames->lblUserDef[1].caption(), "Layup");
}

TEST_F(FrmGamesTest, LoadingInMultiPointFreeThrowModeRelabelsAndMarksColumn42) {
    stats().StatDefs.redim(78, 4);
    // The team's stored settings have "2,3,4 Pt Free Throws" (line 103) on when the window opens.
    team().TeamFile = "Lions.tm";
    team().DataDir = dataDir();
    frmPrefs->chkLiveSettings[63].value();
    ASSERT_TRUE(frmGames.unload());  // writes the settings file
    const std::string clock = dataDir() + "clock.clk";
    std::vector<std::string> lines;
    {
        std::ifstream in(clock, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 141u);
    lines[102] = " 1 \r";
    {
        std::ofstream out(clock, std::ios::binary);
        for (const std::string& line : lines)
            out << line << '\n';
    }
    EXPECT_EQ(frmGames->lblUserDef[1].caption(), "FT4A");
    EXPECT_EQ(frmGames->lblUserDef[4].caption(), "FT4");
    EXPECT_EQ(frmGames->lblUserDef[6].caption(), "FT3");
    EXPECT_EQ(frmGames->lblUserDef[7].caption(), "FT3A");
    EXPECT_EQ(frmGames->lblUserDef[2].caption(), "Tech");
    EXPECT_EQ(stats().StatDefs(USER1, StatAbbreviation), "FT4");
}

TEST_F(FrmGamesTest, AFocusedStatBoxIsDescribed) {
    frmGames->show();
    frmGames->pctStats[0].setVisible(true);  // the Stats view, where the stat boxes are
    frmGames->lblUserDef[1].setCaption("GWS");
    frmGames->txtAtBats[23].userFocus();
    EXPECT_EQ(frmGames->lblStatusLine.caption(), "Total number of Game Winning Shots");
    EXPECT_EQ(frmGames->Label4[5].caption(), "Total number of Game Winning Shots");
    frmGames->txtAtBats[7].userFocus();
    EXPECT_EQ(frmGames->Label4[5].caption(), "Free Throw attemps (foul shots)");
}

}  // namespace
