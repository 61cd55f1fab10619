// The game window's command button: other windows write a command into its Tag and press it; the
// command runs one menu command, view tab, court label press, layout step or live procedure.
#include "game/frmgames.h"
#include "game/game_procedures.h"
#include "game/game_state.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class GameFormCommandTest : public testkit::ProgramTest {
protected:
    Log presses;

    void SetUp() override {
        ProgramTest::SetUp();
        FrmGames& g = *frmGames;
        note(g.mnuPrintGame[1], "mnuPrintGame(1)");
        note(g.mnuGameTotals[4], "mnuGameTotals(4)");
        note(g.mnuPlayerCombination, "mnuPlayerCombination");
        note(g.mnuPrintSchedule, "mnuPrintSchedule");
        note(g.mnuLiveMenu[2], "mnuLiveMenu(2)");
        note(g.mnuLeagueA[1], "mnuLeagueA(1)");
        note(g.mnuAddPlayer, "mnuAddPlayer");
        note(g.cmdLive[3], "cmdLive(3)");
        note(g.cmdClock[0], "cmdClock(0)");
        note(g.cmdPrint[2], "cmdPrint(2)");
        note(g.lblUpdate[0], "lblUpdate(0)");
        for (int tab : {0, 1, 9, 10})
            note(g.lblCareerStats[tab], "lblCareerStats(" + std::to_string(tab) + ")");
        g.cmdReplay.Click = [this] { presses.push_back("cmdReplay " + frmGames->cmdReplay.tag()); };
        g.lblTeamName[0].Click = [this] {
            presses.push_back("lblTeamName(0) with Tag \"" + frmGames->cmdPrintCurrentGame.tag() + "\"");
        };
        g.lstAddPlayers.DblClick = [this] { presses.push_back("lstAddPlayers DblClick"); };
        g.lstOpponentAdd.DblClick = [this] { presses.push_back("lstOpponentAdd DblClick"); };
        for (int slot = 0; slot <= 5; ++slot) {
            noteMouseDown(g.lblHome[slot], "lblHome(" + std::to_string(slot) + ")");
            noteMouseDown(g.lblVisitor[slot], "lblVisitor(" + std::to_string(slot) + ")");
        }
    }

    void note(forms::Control& c, std::string what) {
        c.Click = [this, what] { presses.push_back(what); };
    }
    void noteMouseDown(forms::Control& c, std::string what) {
        c.MouseDown = [this, what](int button, int shift, float x, float y) {
            presses.push_back(what + " MouseDown " + std::to_string(button) + " " + std::to_string(shift) +
                              " " + std::to_string(static_cast<int>(x)) + " " +
                              std::to_string(static_cast<int>(y)));
        };
    }

    // As a sender does it: the command into the Tag, the press, the Tag emptied.
    void send(const std::string& tag) {
        frmGames->cmdPrintCurrentGame.setTag(tag);
        frmGames->cmdPrintCurrentGame.setValue(true);
        frmGames->cmdPrintCurrentGame.setTag("");
    }
    const Log& runs() { return gameProcedures().runs; }
};

struct CommandCase {
    const char* tag;
    Log presses;
    Log runs;
};

const CommandCase commandCases[] = {
    // Print the current game: empty Tag, plain words, lower-case "home", 0 and 1.
    {"", {"mnuPrintGame(1)"}, {}},
    {"Y", {"mnuPrintGame(1)"}, {}},
    {"home", {"mnuPrintGame(1)"}, {}},
    {"0", {"mnuPrintGame(1)"}, {}},
    {"1", {"mnuPrintGame(1)"}, {}},
    // Report commands.
    {"2", {"mnuGameTotals(4)"}, {}},
    {"2N", {"mnuGameTotals(4)"}, {}},
    {"4", {"mnuPlayerCombination"}, {}},
    {"5", {"mnuPrintSchedule"}, {}},
    {"101", {"mnuPrintSchedule"}, {}},
    {"102", {"mnuLeagueA(1)"}, {}},
    // Codes outside the table do nothing.
    {"3", {}, {}},
    {"14", {}, {}},
    {"200", {}, {}},
    {"0.5", {}, {}},
    {"-1", {}, {}},
    // Court label presses: slot number then HOME or VISITOR, button 0; HOME wins over VISITOR.
    {"1VISITOR", {"lblVisitor(1) MouseDown 0 0 0 0"}, {}},
    {" 2HOME", {"lblHome(2) MouseDown 0 0 0 0"}, {}},
    {"HOME", {"lblHome(0) MouseDown 0 0 0 0"}, {}},
    {"3VISITORHOME", {"lblHome(3) MouseDown 0 0 0 0"}, {}},
    {"4.6VISITOR", {"lblVisitor(5) MouseDown 0 0 0 0"}, {}},
    {"9HOME", {}, {}},
    {"52", {"lblHome(0) MouseDown 1 0 0 0"}, {}},
    {"53", {"lblVisitor(0) MouseDown 1 0 0 0"}, {}},
    // Controls of the window pressed or clicked.
    {"8", {"cmdLive(3)"}, {}},
    {"9", {"lblCareerStats(9)"}, {}},
    {"112", {"lblCareerStats(0)"}, {}},
    {"46", {"lblUpdate(0)"}, {}},
    {"50", {"lstAddPlayers DblClick"}, {}},
    {"110", {"lstAddPlayers DblClick"}, {}},
    {"51", {"lstOpponentAdd DblClick"}, {}},
    {"111", {"mnuAddPlayer"}, {}},
    {"33", {"lblTeamName(0) with Tag \"\""}, {}},
    {"105", {"cmdReplay Boxw"}, {}},
    // The clock stopped: straight to End Game.
    {"64", {"mnuLiveMenu(2)"}, {}},
    // Live procedures.
    {"7", {}, {"DrawShotChart 0 \"\""}},
    {"10", {}, {"UpdateGameClock 0"}},
    {"12", {}, {"FillFourFactorsGrid 1"}},
    {"66", {}, {"SaveLiveGame"}},
    {"88", {}, {"GridPlayCount"}},
    {"100", {"cmdPrint(2)"}, {"BuildTextBoxScore"}},
    {"103", {}, {"PromptFollowUp"}},
    {"104", {}, {"ClearPendingEntry 0"}},
    {"114", {}, {"LoadStatusForm"}},
};

TEST_F(GameFormCommandTest, EachTagRunsItsCommand) {
    for (const CommandCase& c : commandCases) {
        SCOPED_TRACE(std::string("Tag \"") + c.tag + "\"");
        presses.clear();
        gameProcedures().runs.clear();
        send(c.tag);
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(runs(), c.runs);
    }
}

// The commands that read the Tag while they run find it still set.
TEST_F(GameFormCommandTest, TheStartedCommandSeesTheTag) {
    std::string seen;
    frmGames->mnuPrintGame[1].Click = [&] { seen = frmGames->cmdPrintCurrentGame.tag(); };
    send("1");
    EXPECT_EQ(seen, "1");
    frmGames->mnuGameTotals[4].Click = [&] { seen = frmGames->cmdPrintCurrentGame.tag(); };
    send("2N");
    EXPECT_EQ(seen, "2N");
}

// With the clock running, End Game first stops it.
TEST_F(GameFormCommandTest, EndGameStopsARunningClockFirst) {
    frmGames->Timer1.setEnabled(true);
    send("64");
    EXPECT_EQ(presses, (Log{"cmdClock(0)", "mnuLiveMenu(2)"}));
}

// Code 13: a free throw on the court label of the live entry's slot, for the side whose letter
// begins the entry line.
TEST_F(GameFormCommandTest, FreeThrowEntryFollowsTheEntryLinesSide) {
    FrmGames& g = *frmGames;
    g.lblWhoisHome[2].setCaption("H");
    g.lblWhoisHome[3].setCaption("V");
    g.lblHome[2].setCaption("Lee");
    g.lblVisitor[0].setCaption("Opp");

    g.txtEvents.setText("");
    send("13");
    EXPECT_EQ(presses, Log{}) << "an empty entry line does nothing";

    g.txtEvents.setText("V12");
    send("13");
    EXPECT_EQ(presses, Log{}) << "the opponent's side needs a slot above 0";
    EXPECT_EQ(g.txtEvents.text(), "V12");

    liveEntry().CourtSlot = 2;
    g.pctFouls.setVisible(true);
    g.txtEvents.setText("H5");
    send("13");
    EXPECT_EQ(presses, Log{"lblHome(2) MouseDown 0 0 0 0"});
    EXPECT_EQ(g.txtEvents.text(), "HLee Free Throw (+/-) ");

    presses.clear();
    liveEntry().CourtSlot = 0;
    g.txtEvents.setText("H5");
    send("13");
    EXPECT_EQ(presses, Log{"lblHome(0) MouseDown 0 0 0 0"}) << "our side does not test the slot";

    presses.clear();
    g.pctFouls.setVisible(false);
    g.txtEvents.setText("H5");
    send("13");
    EXPECT_EQ(presses, Log{}) << "our side needs the fouls picture shown";
}

// Code 11: the entry line's last character typed again into its key handler.
TEST_F(GameFormCommandTest, TheEntryLinesLastKeyIsPressedAgain) {
    Log keys;
    frmGames->txtEvents.KeyPress = [&](int& key) { keys.push_back(std::to_string(key)); };
    frmGames->txtEvents.setText("");
    send("11");
    EXPECT_EQ(keys, Log{});
    frmGames->txtEvents.setText("H1*");
    send("11");
    EXPECT_EQ(keys, Log{"42"});
}

// Code 6: the view shown (bold tab 0 to 9) is clicked again and the preferences window comes back.
TEST_F(GameFormCommandTest, ShowingTheViewAgainClicksTheBoldTab) {
    FrmGames& g = *frmGames;
    for (int tab = 0; tab <= 10; ++tab) {
        forms::Font f = g.lblCareerStats[tab].font();
        f.bold = tab == 9 || tab == 10;
        g.lblCareerStats[tab].setFont(f);
    }
    send("6");
    EXPECT_EQ(presses, Log{"lblCareerStats(9)"});
    EXPECT_TRUE(frmPrefs->visible());

    presses.clear();
    forms::Font f = g.lblCareerStats[9].font();
    f.bold = false;
    g.lblCareerStats[9].setFont(f);
    frmPrefs->hide();
    send("6");
    EXPECT_EQ(presses, Log{}) << "tab 10 is not looked at";
    EXPECT_TRUE(frmPrefs->visible());
}

// Code 97 refits the window to its recorded base size; pressed again it finds nothing to do.
TEST_F(GameFormCommandTest, RefitToTheLayoutBaseRunsOnce) {
    FrmGames& g = *frmGames;
    send("99");
    const float baseWidth = g.controlLayout.LayoutBaseWidth;
    ASSERT_GT(baseWidth, 0);
    g.setWidth(g.width() + 1500);
    send("97");
    EXPECT_EQ(presses, Log{"lblCareerStats(9)"});
    EXPECT_EQ(g.controlLayout.LayoutBaseWidth, static_cast<float>(g.scaleWidth()));
    EXPECT_EQ(g.txtEvents.height(), 390);
    EXPECT_EQ(g.txtEvents.font().size, 12);

    presses.clear();
    send("97");
    EXPECT_EQ(presses, Log{}) << "a width ratio of 1 does nothing";
}

// The recording belongs to the window: a window opened again has nothing recorded, so code 97
// leaves its size alone.
TEST_F(GameFormCommandTest, AWindowOpenedAgainStartsUnrecorded) {
    send("99");
    ASSERT_GT(frmGames->controlLayout.LayoutBaseWidth, 0);
    frmGames.unload();
    EXPECT_EQ(frmGames->controlLayout.LayoutBaseWidth, 0);
    EXPECT_EQ(frmGames->controlLayout.LayoutBaseHeight, 0);
    const int width = frmGames->width();
    send("97");
    EXPECT_EQ(frmGames->width(), width);
}

}  // namespace
