// The program's start through the start-up window: defaults.inf, the first-run question, the
// per-user start-up choices, the command line, the start-up path and the help window.
#include "console/console_state.h"
#include "console_stand_in.h"
#include "core/stat_state.h"
#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/sys/settings_store.h"
#include "shell/frmabout.h"
#include "shell/frmstatus.h"
#include "shell/frmvista.h"
#include "shell/init_program.h"
#include "shell/mainmenu.h"
#include "shell/program_exit.h"
#include "shell/shell_state.h"
#include "startup_fixture.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

namespace {

using forms::vbCancel;
using forms::vbOK;

void expectPlacement(int top, int left, int height, int width) {
    EXPECT_EQ(Mainmenu->top(), top);
    EXPECT_EQ(Mainmenu->left(), left);
    EXPECT_EQ(Mainmenu->height(), height);
    EXPECT_EQ(Mainmenu->width(), width);
}

TEST_F(StartupTest, SeventeenLineFileGivesTheClampedPlacementAndTheOpeningWindow) {
    writeDefaults(defaultsLines(17, {{4, " 8000"}, {5, "-5"}, {6, " 3000"}, {7, " 2000"}, {17, "-1"}}));
    startProgram({});
    ASSERT_TRUE(Mainmenu.isLoaded());
    EXPECT_TRUE(Mainmenu->visible());
    expectPlacement(10, 10, 7590, 9435);
    EXPECT_FALSE(frmVista.isLoaded()) << "the start-up window unloads itself";
    ASSERT_TRUE(frmAbout.isLoaded());
    EXPECT_TRUE(frmAbout->visible());
    EXPECT_TRUE(frmStatus.isLoaded());
    EXPECT_FALSE(frmStatus->visible());
    EXPECT_EQ(frmStatus->lblGameMode.caption(), "-1");
    EXPECT_EQ(frmStatus->lblShowNumber.caption(), "") << "line 18 is not in the file";
    EXPECT_EQ(shell().ProgramVersion, "14.3p");
    EXPECT_EQ(team().DataDir, dataDir());
    EXPECT_EQ(files::currentDir(), dataDir());
    EXPECT_EQ(stats().ProgramDir, programDir());
    EXPECT_EQ(uncheckedMessages(), 0u);
}

struct FirstRunCase {
    const char* name;
    int answer;
    bool runsOn;
};

class FirstRunTest : public StartupTest, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(FirstRunTest, SixteenLineFileAsksAndCancelEndsTheProgram) {
    writeDefaults(defaultsLines(16));
    driver().answerMsgBox(GetParam().answer);
    startProgram({});
    const testkit::MsgBoxRecord& m = nextMessage();
    // The start folder as the system reports it, without a trailing '/'.
    const std::string folder = dataDir().substr(0, dataDir().size() - 1);
    EXPECT_EQ(testkit::visible(m.prompt),
              testkit::visible("Problem locating your defaults file. Your Current Directory is " + folder +
                               "\r\rIf this is not your tavrix program dir then <Cancel> now\r" +
                               std::string(65, '_') +
                               "\rMake an icon containing the following information \r\r"
                               "From the Program Manager select <File><New><Program Item>\r"
                               "sample:  Filename = tavrix \r         Working directory = C:\\RIDAZI"));
    EXPECT_EQ(m.title, "ZarvoStats Initial Startup ");
    EXPECT_EQ(m.flags, forms::vbOKCancel);
    if (!GetParam().runsOn) {
        EXPECT_TRUE(forms::loadedForms().empty());
        return;
    }
    ASSERT_TRUE(Mainmenu.isLoaded());
    expectPlacement(10, 30, 9500, 15300);  // then centred: 60 twips from the screen width
    EXPECT_EQ(Mainmenu->menuPath.caption(), folder);
    EXPECT_EQ(team().DataDir, dataDir());
    EXPECT_TRUE(Mainmenu->menuSound.checked());
    EXPECT_EQ(frmStatus->lblStatCheck.caption(), "-1");
    EXPECT_TRUE(frmAbout.isLoaded());
    EXPECT_EQ(shell().DialogBackColor, 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstRunTest,
                         ::testing::Values(FirstRunCase{"Ok", vbOK, true},
                                           FirstRunCase{"Cancel", vbCancel, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StartupTest, AColourTooLargeTakesTheFirstRunPathAfterTheLinesBeforeIt) {
    writeDefaults(defaultsLines(21, {{1, "99999"},
                                     {8, "C:\\RIDAZI\\Lions.tm"},
                                     {9, "C:\\RIDAZI\\Tigers.tm"},
                                     {10, "&Sound Off"},
                                     {12, "drills"},
                                     {17, "-1"},
                                     {19, "coach7"}}));
    driver().answerMsgBox(vbOK);
    startProgram({});
    EXPECT_EQ(nextMessage().title, "ZarvoStats Initial Startup ");
    // The recent teams and the drive values were read before the colour failed; the rest is the
    // first run's.
    EXPECT_EQ(team().RecentTeam1, "C:\\RIDAZI\\Lions.tm");
    EXPECT_EQ(team().RecentTeam2, "C:\\RIDAZI\\Tigers.tm");
    EXPECT_EQ(Mainmenu->OpenFileList.caption(), "1: C:\\RIDAZI\\Lions.tm");
    EXPECT_EQ(Mainmenu->OpenFileList2.caption(), "2: C:\\RIDAZI\\Tigers.tm");
    EXPECT_EQ(shell().StartupRecentTeam1, "C:\\RIDAZI\\Lions.tm");
    EXPECT_EQ(shell().DriveUserId, "coach7");
    EXPECT_EQ(shell().PlaybookName, "plays");
    EXPECT_EQ(shell().DialogTextColor, 1);
    EXPECT_EQ(Mainmenu->menuSound.caption(), "&Sound On");
    EXPECT_EQ(frmStatus->lblGameMode.caption(), "");
    EXPECT_EQ(frmStatus->lblShowNumber.caption(), "0");
    expectPlacement(10, 30, 9500, 15300);
}

struct StartChoiceCase {
    const char* name;
    const char* openLast;   // setting " 0"
    const char* noOpening;  // setting " 1"
    bool teamOpened;
    bool openingShown;
};

class StartChoiceTest : public StartupTest, public ::testing::WithParamInterface<StartChoiceCase> {};

TEST_P(StartChoiceTest, SettingsPickTheLastTeamOrTheOpeningWindow) {
    const StartChoiceCase& c = GetParam();
    copyLions();
    writeDefaults(defaultsLines(21, {{8, dataDir() + "Lions.tm"}}));
    sys::saveSetting("KVLR6", "Defaults", " 0", c.openLast);
    sys::saveSetting("KVLR6", "Defaults", " 1", c.noOpening);
    startProgram({});
    EXPECT_EQ(Mainmenu->menuChangeWindow[1].visible(), c.teamOpened);
    EXPECT_EQ(team().TeamFile, c.teamOpened ? "Lions.tm" : "");
    EXPECT_EQ(frmAbout.isLoaded(), c.openingShown);
    EXPECT_EQ(shell().StartupRecentTeam1, dataDir() + "Lions.tm");
}

INSTANTIATE_TEST_SUITE_P(Settings, StartChoiceTest,
                         ::testing::Values(StartChoiceCase{"OpenLastTeam", " 2", "", true, false},
                                           StartChoiceCase{"OpenLastEvenWhenOpeningIsOn", " 2", " 0", true,
                                                           false},
                                           StartChoiceCase{"OpeningWindow", " 1", "", false, true},
                                           StartChoiceCase{"Neither", "", " 1", false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StartupTest, CommandLineTeamOpensAfterTheLastTeam) {
    copyLions();
    copyLions("other/");
    writeDefaults(defaultsLines(21, {{8, dataDir() + "Lions.tm"}}));
    sys::saveSetting("KVLR6", "Defaults", " 0", " 2");
    startProgram({dataDir() + "other/Lions.tm"});
    EXPECT_EQ(team().DataDir, dataDir() + "other/");
    EXPECT_EQ(team().TeamFile, "Lions.tm");
    EXPECT_EQ(team().RecentTeam1, dataDir() + "other/Lions.tm");
    EXPECT_EQ(team().RecentTeam2, dataDir() + "Lions.tm");
    // The second opening lists its own players only, not the first team's as well.
    EXPECT_EQ(frmTeamsOpen->lstPlayers.listCount(), 3);
}

TEST_F(StartupTest, BrisktallyOnTheCommandLineOpensNoTeam) {
    writeDefaults(defaultsLines(21));
    sys::saveSetting("KVLR6", "Defaults", " 1", " 1");
    startProgram({"Brisktally"});
    EXPECT_TRUE(Mainmenu.isLoaded());
    EXPECT_EQ(team().TeamFile, "");
    EXPECT_EQ(uncheckedMessages(), 0u);
}

struct ConsoleCase {
    const char* name;
    const char* commandLine;
    const char* lastTeam;
    const char* consoleOption;  // setting " 2": " 2" ticked, " 1" not, "" the design value (ticked)
    bool opens;
};

class ConsoleStartTest : public StartupTest, public ::testing::WithParamInterface<ConsoleCase> {};

TEST_P(ConsoleStartTest, ConsoleOpensOnlyWhenAskedAndItsOptionIsTicked) {
    const ConsoleCase& c = GetParam();
    ConsoleStandIn console;
    writeDefaults(defaultsLines(21, {{8, c.lastTeam}}));
    sys::saveSetting("KVLR6", "Defaults", " 1", " 1");
    sys::saveSetting("KVLR6", "Defaults", " 2", c.consoleOption);
    startProgram(c.commandLine[0] ? std::vector<std::string>{c.commandLine} : std::vector<std::string>{});
    EXPECT_EQ(consoleState().ConsoleActive, c.opens ? 1 : 0);
    EXPECT_FALSE(frmVista.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Shortcut, ConsoleStartTest,
                         ::testing::Values(ConsoleCase{"CommandLine", "Brisktally", "", "", true},
                                           ConsoleCase{"LastTeam", "", "Brisktally", " 2", true},
                                           ConsoleCase{"OptionOff", "Brisktally", "Brisktally", " 1", false},
                                           ConsoleCase{"NotAsked", "", "", " 2", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StartupTest, BrisktallyWithoutTheConsoleLeavesTheNextStartAlone) {
    copyLions();
    writeDefaults(defaultsLines(21, {{8, dataDir() + "Lions.tm"}}));
    sys::saveSetting("KVLR6", "Defaults", " 0", " 2");
    startProgram({"Brisktally"});
    EXPECT_EQ(team().TeamFile, "Lions.tm");
    ASSERT_TRUE(ExitProgram());
    restart();
    EXPECT_EQ(team().TeamFile, "Lions.tm");
    EXPECT_EQ(team().RecentTeam1, dataDir() + "Lions.tm");
    EXPECT_EQ(consoleState().ConsoleActive, 0);
}

TEST(ConsoleShortcut, OnlyTheExactWordAsksForTheConsole) {
    EXPECT_TRUE(consoleShortcutAsked("Brisktally", ""));
    EXPECT_TRUE(consoleShortcutAsked("", "Brisktally"));
    EXPECT_FALSE(consoleShortcutAsked("brisktally", ""));
    EXPECT_FALSE(consoleShortcutAsked("Brisktally now", "C:\\RIDAZI\\Lions.tm"));
}

TEST_F(StartupTest, MissingStartupPathFallsBackToTheStartFolder) {
    writeDefaults(defaultsLines(21, {{13, "D:\\NOWHERE"}}));
    driver().answerMsgBox(vbOK);
    startProgram({});
    const testkit::MsgBoxRecord& m = nextMessage();
    EXPECT_EQ(m.prompt, "Your startup directory D:\\NOWHERE is invalid");
    EXPECT_EQ(team().DataDir, dataDir());
    EXPECT_EQ(Mainmenu->menuPath.caption(), dataDir().substr(0, dataDir().size() - 1));
    EXPECT_EQ(files::currentDir(), dataDir());
}

struct HelpPlaceCase {
    const char* name;
    int screenWidth, screenHeight;
    int left, top;
};

class HelpWindowTest : public StartupTest, public ::testing::WithParamInterface<HelpPlaceCase> {};

TEST_P(HelpWindowTest, LaterLoadIsTheHelpWindowAndLeavesTheProgramAlone) {
    copyLions();
    writeDefaults(defaultsLines(21, {{8, dataDir() + "Lions.tm"}}));
    sys::saveSetting("KVLR6", "Defaults", " 0", " 2");
    startProgram({});
    driver().setScreenSize(GetParam().screenWidth, GetParam().screenHeight);
    FrmVista& help = frmVista.get();
    EXPECT_TRUE(help.visible());
    EXPECT_EQ(help.left(), GetParam().left);
    EXPECT_EQ(help.top(), GetParam().top);
    EXPECT_EQ(help.width(), 13755);
    EXPECT_EQ(team().TeamFile, "Lions.tm");
    EXPECT_TRUE(Mainmenu->menuChangeWindow[1].visible());
    help.Command1.userClick();
    EXPECT_FALSE(frmVista.isLoaded());
    EXPECT_TRUE(Mainmenu.isLoaded()) << "Exit closes only the help window once a data folder was set";
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpWindowTest,
                         ::testing::Values(HelpPlaceCase{"Usual", 15360, 11520, 402, 1468},
                                           HelpPlaceCase{"Small", 12000, 8000, 10, 10}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StartupTest, HelpLinksSwitchPanelsAndOpenOnlyWebPages) {
    writeDefaults(defaultsLines(21));
    sys::saveSetting("KVLR6", "Defaults", " 1", " 1");
    startProgram({});
    FrmVista& help = frmVista.get();
    help.Label2[3].userClick();
    EXPECT_FALSE(help.pctWin7.visible());
    EXPECT_TRUE(help.pctVista.visible());
    EXPECT_EQ(help.Label2[3].backColor(), 0x80FFFFu);
    help.Label2[1].userClick();  // a heading: nothing changes
    EXPECT_TRUE(help.pctVista.visible());
    help.Label2[2].userClick();
    EXPECT_TRUE(help.pctWin7.visible());
    EXPECT_FALSE(help.pctVista.visible());

    help.Label2[4].userClick();
    help.Label4[0].userClick();
    EXPECT_EQ(shell().HelpCommand, kControlPanelCommand);
    ASSERT_EQ(started().size(), 1u) << "the control panel has no counterpart and starts nothing";
    EXPECT_EQ(started()[0].program, "xdg-open");
    EXPECT_EQ(started()[0].args, std::vector<std::string>{kSupportPage});
}

}  // namespace
