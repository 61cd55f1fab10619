#include "shell/frmabout.h"

#include "console/console_state.h"
#include "console_stand_in.h"
#include "core/stat_state.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/sys/launcher.h"
#include "platform/sys/settings_store.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "shell/mainmenu.h"
#include "shell/shell_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

class FrmAboutTest : public testkit::ProgramTest {
protected:
    static std::string setting(const std::string& key) {
        return sys::getSetting("KVLR6", "Defaults", key, "<none>");
    }
    static std::string interval() { return setting("backup_interval"); }
};

struct IntervalCase {
    const char* name;
    std::optional<std::string> stored;
    std::string shown;
    std::string storedAfter;
};

class BackupInterval : public FrmAboutTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(BackupInterval, LoadsFromTheSettingWithFiveForZero) {
    const IntervalCase& c = GetParam();
    if (c.stored) sys::saveSetting("KVLR6", "Defaults", "backup_interval", *c.stored);
    EXPECT_EQ(frmAbout->txtBackup.text(), c.shown);
    EXPECT_EQ(interval(), c.storedAfter);  // the load's own change stores the number again
}

INSTANTIATE_TEST_SUITE_P(Settings, BackupInterval,
                         ::testing::Values(IntervalCase{"Missing", std::nullopt, "5", " 5"},
                                           IntervalCase{"Zero", " 0", "5", " 5"},
                                           IntervalCase{"NotANumber", "abc", "5", " 5"},
                                           IntervalCase{"Stored", " 8", "8", " 8"},
                                           IntervalCase{"Twelve", "12", "12", " 12"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FrmAboutTest, EveryChangeOfTheIntervalIsStoredAsANumber) {
    FrmAbout& w = frmAbout.get();
    w.show();
    w.txtBackup.setText("");
    EXPECT_EQ(interval(), " 0");
    ASSERT_TRUE(w.txtBackup.userType("1"));
    EXPECT_EQ(interval(), " 1");
    ASSERT_TRUE(w.txtBackup.userType("0"));
    EXPECT_EQ(interval(), " 10");
}

struct OptionsCase {
    const char* name;
    std::vector<std::optional<std::string>> stored;  // keys " 0", " 1", " 2"
    std::vector<int> boxes;
};

class StartupOptions : public FrmAboutTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(StartupOptions, LoadFromTheSettingsOverTheDesignDefaults) {
    const OptionsCase& c = GetParam();
    for (int k = 0; k < 3; ++k)
        if (c.stored[k]) sys::saveSetting("KVLR6", "Defaults", " " + std::to_string(k), *c.stored[k]);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(frmAbout->chkAutoLoad[k].value(), c.boxes[k]) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartupOptions,
    ::testing::Values(OptionsCase{"FirstRun", {std::nullopt, std::nullopt, std::nullopt}, {0, 1, 1}},
                      OptionsCase{"AllStored", {" 2", " 1", " 1"}, {1, 0, 0}},
                      OptionsCase{"NoLeadingBlank", {"2", "1", "2"}, {1, 0, 1}},
                      OptionsCase{"ZeroOrTextKeepsDesign", {" 0", "x", ""}, {0, 1, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FrmAboutTest, ClickingAnOptionStoresItsValuePlusOne) {
    FrmAbout& w = frmAbout.get();
    w.show();
    ASSERT_TRUE(w.chkAutoLoad[1].userClick());
    EXPECT_EQ(setting(" 1"), " 1");
    ASSERT_TRUE(w.chkAutoLoad[0].userClick());
    EXPECT_EQ(setting(" 0"), " 2");
    EXPECT_EQ(setting(" 2"), "<none>");
}

TEST_F(FrmAboutTest, ShowsTheDateOfTheLastBackupAndTheVersion) {
    sys::saveSetting("KVLR6", "Defaults", "LastBackup", "03-01-2024");
    shell().ProgramVersion = "11.2";
    EXPECT_EQ(frmAbout->lblLastBackup.caption(), "03-01-2024");
    EXPECT_EQ(frmAbout->lblRev.caption(), "11.2");
    EXPECT_EQ(frmAbout->caption(), "");
    EXPECT_EQ(frmAbout->cmdBackup[1].caption(), "Backup Existing Team");
    EXPECT_EQ(frmAbout->cmdRestore[1].caption(), "Restore from Backup");
}

struct BackupButtonCase {
    const char* name;
    std::string button;
    std::string firstDialog;
};

class BackupButtons : public FrmAboutTest, public ::testing::WithParamInterface<BackupButtonCase> {};

// Each button starts the team backup in its mode, whose first question tells which it is.
TEST_P(BackupButtons, StartTheBackupInTheirMode) {
    const BackupButtonCase& c = GetParam();
    FrmAbout& w = frmAbout.get();
    w.show();
    driver().answerFile("");
    ASSERT_TRUE(w.control(c.button, 1).userClick());
    ASSERT_EQ(driver().dialogs().size(), 1u);
    EXPECT_EQ(driver().dialogs()[0].kind, testkit::DialogKind::Open);
    EXPECT_EQ(driver().dialogs()[0].title, c.firstDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, BackupButtons,
    ::testing::Values(BackupButtonCase{"Backup", "cmdBackup", "Select a Team File to Backup"},
                      BackupButtonCase{"Restore", "cmdRestore", "Select team file to RESTORE"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PreviousTeamCaption, NamesTheTeamShortly) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"D:\\Teams\\varsity.tm", "Open: Varsity Team"},
        {"/home/coach/RIDAZI/washingtonhigh.tm", "Open: Washingtonhigh"},
        {"lincolnvarsitygirls.tm", "Open: Previous Team"},
        {"a.b.tm", "Open: A Team"},
        {"Brisktally", "Open: Brisktally"},
        {"", "Open:  Team"},
    };
    for (const auto& [recent, caption] : rows)
        EXPECT_EQ(previousTeamCaption(recent), caption) << recent;
}

TEST_F(FrmAboutTest, ShowAboutCentresAboveTheMiddleAndNamesThePreviousTeam) {
    Mainmenu->move(0, 0, 12000, 9000);
    team().RecentTeam1 = "D:\\Teams\\varsity.tm";
    int16_t mode = 0;
    ShowAbout(mode);
    FrmAbout& w = frmAbout.get();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.left(), 6000 - w.width() / 2);
    EXPECT_EQ(w.top(), 4500 - w.height() / 2 - 600);
    EXPECT_EQ(w.cmdOpenPrevious[1].caption(), "Open: Varsity Team");
    // A second call moves it back and names the team afresh.
    w.move(10, 10);
    team().RecentTeam1 = "Brisktally";
    ShowAbout(mode);
    EXPECT_EQ(w.left(), 6000 - w.width() / 2);
    EXPECT_EQ(w.cmdOpenPrevious[1].caption(), "Open: Brisktally");
}

class SiteList : public FrmAboutTest {
protected:
    void writeSites(const std::string& bytes) { files::writeFileAtomic(siteListPath(), bytes); }
    // Loads and shows the window, so that the user can reach it.
    std::vector<std::string> listed() {
        frmAbout->show();
        std::vector<std::string> items;
        for (int i = 0; i < frmAbout->cmbSites.listCount(); ++i)
            items.push_back(frmAbout->cmbSites.list(i));
        return items;
    }
};

TEST_F(SiteList, AMissingFileLeavesTheListHiddenUntilARightClickOnTheLogo) {
    EXPECT_FALSE(frmAbout->cmbSites.visible());
    EXPECT_EQ(listed(), (std::vector<std::string>{"+ Add Site", ""}));
    ASSERT_TRUE(frmAbout->Image5.userMouseDown(forms::vbLeftButton, 0, 0, 0));
    EXPECT_FALSE(frmAbout->cmbSites.visible());
    ASSERT_TRUE(frmAbout->Image5.userMouseDown(forms::vbRightButton, 0, 0, 0));
    EXPECT_TRUE(frmAbout->cmbSites.visible());
    EXPECT_TRUE(frmAbout->lblSites.visible());
}

TEST_F(SiteList, AddingASiteRewritesTheFileAndMovesTheDataFolder) {
    writeSites("East\r\nWest\r\n");
    stats().ProgramDir = "C:\\RIDAZI";  // the program folder c:\ridazi normalises to its mapped place
    EXPECT_EQ(listed(), (std::vector<std::string>{"East", "West", "+ Add Site", ""}));
    EXPECT_TRUE(frmAbout->cmbSites.visible());
    driver().answerInput("North");
    ASSERT_TRUE(frmAbout->cmbSites.userSelect(2));
    EXPECT_EQ(testkit::readBytes(siteListPath()), "East\r\nWest\r\nNorth\r\n");
    EXPECT_EQ(driver().inputs().at(0).title, "Add Sites");
    EXPECT_TRUE(files::isFolder(dataDir() + "North"));
    EXPECT_EQ(team().DataDir, dataDir() + "North/");
    EXPECT_EQ(shell().MultiSiteName, "North");
    EXPECT_EQ(shell().ConsoleSiteName, "North");
}

TEST_F(SiteList, ASiteNamedInTheProgramFolderNameMakesNoFolderButStillSetsTheDataFolder) {
    struct Row {
        int entry;
        std::string site;
        bool folderMade;  // the site name is looked for in c:\ridazi, minding letter case
    };
    writeSites("ridazi\r\nRidazi\r\ndazi\r\n");
    listed();
    for (const Row& r : std::vector<Row>{{0, "ridazi", false}, {1, "Ridazi", true}, {2, "dazi", false}}) {
        stats().ProgramDir = dataDir();  // the usual program folder, c:\ridazi
        ASSERT_TRUE(frmAbout->cmbSites.userSelect(r.entry));
        std::vector<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
            if (entry.is_directory()) made.push_back(entry.path().filename().string());
        EXPECT_EQ(made, r.folderMade ? std::vector<std::string>{r.site} : std::vector<std::string>{})
            << r.site;
        EXPECT_EQ(team().DataDir, dataDir() + r.site + "/") << r.site;
        if (r.folderMade) std::filesystem::remove(dataDir() + r.site);
    }
}

TEST_F(SiteList, ASiteNameThatIsNoPlainFolderNameNeverBecomesAFolder) {
    writeSites("../escape\r\nsub/dir\r\nok\r\n");
    team().DataDir = "unchanged/";
    listed();
    for (int i : {0, 1}) {
        ASSERT_TRUE(frmAbout->cmbSites.userSelect(i));
        EXPECT_EQ(team().DataDir, "unchanged/");
        EXPECT_EQ(shell().MultiSiteName, "");
    }
    EXPECT_FALSE(files::exists(dataDir() + "../escape"));
    driver().answerInput("..\\up");
    ASSERT_TRUE(frmAbout->cmbSites.userSelect(3));
    EXPECT_EQ(testkit::readBytes(siteListPath()), "../escape\r\nsub/dir\r\nok\r\n");
    EXPECT_EQ(team().DataDir, "unchanged/");
}

TEST(PlainSiteName, RefusesSeparatorsParentsAndControls) {
    const std::vector<std::pair<std::string, bool>> rows = {
        {"North", true}, {"Lake View", true}, {"..", false}, {"a/b", false},
        {"a\\b", false}, {"x..y", false},     {"", false},   {std::string("a\nb"), false}};
    for (const auto& [name, plain] : rows)
        EXPECT_EQ(isPlainSiteName(name), plain) << name;
}

TEST_F(SiteList, ChoosingTheEmptyEntryChangesNothing) {
    writeSites("East\r\n");
    team().DataDir = "kept/";
    EXPECT_EQ(listed(), (std::vector<std::string>{"East", "+ Add Site", ""}));
    ASSERT_TRUE(frmAbout->cmbSites.userSelect(2));
    EXPECT_EQ(team().DataDir, "kept/");
    EXPECT_EQ(shell().MultiSiteName, "");
}

TEST_F(FrmAboutTest, HoverHintsFollowThePointer) {
    FrmAbout& w = frmAbout.get();
    w.show();
    team().RecentTeam1 = "lions.tm";
    w.txtBackup.setText("7");
    const std::vector<std::tuple<std::string, int, std::string>> rows = {
        {"chkAutoLoad", 2, "Check to automatically be prompted to backup teams after every 7 new games"},
        {"Label2", 0, "Check to automatically open the last team file when you start ZarvoStats"},
        {"cmdOpenPrevious", 1, "Open the previous team file: lions.tm"},
        {"cmdOpenPrevious", 5, "Design and print your own Scorebook pages"},
        {"cmdPracticePlan", 3, "Create a league round robin schedule, track game results and post standings"},
        {"cmdOpenTeam", 1, "Search your computer for existing team files to view and edit "},
    };
    for (const auto& [name, index, hint] : rows) {
        ASSERT_TRUE(w.control(name, index).userMouseMove(0, 0, 1, 1));
        EXPECT_EQ(w.lblStatusLine.caption(), hint) << name << index;
    }
}

TEST_F(FrmAboutTest, GuidesOpenTheFileOrFallBackToTheSupportPage) {
    std::vector<std::vector<std::string>> started;
    sys::setRunHook([&](const std::string& program, const std::vector<std::string>& args) {
        std::vector<std::string> call{program};
        call.insert(call.end(), args.begin(), args.end());
        started.push_back(call);
        return 4242;
    });
    files::writeFileAtomic(dataDir() + "Manual.pdf", "%PDF");
    FrmAbout& w = frmAbout.get();
    w.show();
    ASSERT_TRUE(w.lblHelp.userClick());
    EXPECT_TRUE(w.Picture1.visible());
    ASSERT_TRUE(w.Label8[4].userClick());
    EXPECT_FALSE(w.GroupPushForm[4].value());  // a file guide pops its button out
    ASSERT_TRUE(w.Label8[1].userClick());      // the quick start guide is missing
    ASSERT_TRUE(w.Label8[10].userClick());     // the note does nothing
    sys::setRunHook({});
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", dataDir() + "Manual.pdf"}));
    ASSERT_EQ(started[1].size(), 2u);
    EXPECT_EQ(started[1][1], "https://www.zarvostats.com/support/varovarezu11_videos.html#loaded");
}

}  // namespace

namespace {

class OpeningCommands : public FrmAboutTest {
protected:
    FrmAbout& shown() {
        FrmAbout& w = frmAbout.get();
        w.show();
        return w;
    }
};

TEST_F(OpeningCommands, TeamButtonsTakeTheToolbarRoadToTheTeamCommands) {
    FrmAbout& w = shown();
    driver().answerFile("");
    driver().answerFile("");
    ASSERT_TRUE(w.cmdNewTeam[1].userClick());
    ASSERT_TRUE(w.cmdOpenTeam[1].userClick());
    ASSERT_EQ(driver().dialogs().size(), 2u);
    EXPECT_EQ(driver().dialogs()[0].title, "Create a New Team File (do not rename files here)");
    EXPECT_EQ(driver().dialogs()[1].title,
              "Open an Existing Team File or Archive (do not rename files here)");
}

TEST_F(OpeningCommands, PreviousTeamOpensTheRecentTeamOnlyWhenNoTeamWindowIsOpen) {
    files::writeFileAtomic(dataDir() + "hawks.tm", "|2024|\r\n|||\r\n");
    FrmAbout& w = shown();
    ASSERT_TRUE(w.cmdOpenPrevious[1].userClick());  // nothing recent: nothing happens
    EXPECT_EQ(team().TeamFile, "");
    team().RecentTeam1 = dataDir() + "hawks.tm";
    ASSERT_TRUE(w.cmdOpenPrevious[1].userClick());
    EXPECT_EQ(team().TeamFile, "hawks.tm");
    EXPECT_EQ(team().DataDir, dataDir());
}

struct ConsoleCase {
    const char* name;
    int autoOption;
    std::string recentAfter;
};

class BrisktallyCommand : public OpeningCommands, public ::testing::WithParamInterface<ConsoleCase> {};

TEST_P(BrisktallyCommand, MarksTheConsoleForTheNextStartOnlyWithTheAutoOption) {
    ConsoleStandIn console;
    team().RecentTeam1 = "lions.tm";
    FrmAbout& w = shown();
    w.chkAutoLoad[2].setValue(GetParam().autoOption);
    ASSERT_TRUE(w.cmdBrisktally.userClick());
    EXPECT_TRUE(console.loaded() && console.loaded()->visible());
    EXPECT_EQ(consoleState().ConsoleActive, 1);
    EXPECT_EQ(team().RecentTeam1, GetParam().recentAfter);
    EXPECT_EQ(w.lblStatusLine.caption(), "Loading Brisktally..");
}

INSTANTIATE_TEST_SUITE_P(Options, BrisktallyCommand,
                         ::testing::Values(ConsoleCase{"AutoOn", 1, "Brisktally"},
                                           ConsoleCase{"AutoOff", 0, "lions.tm"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(OpeningCommands, WithoutTheConsoleBrisktallyLeavesNoMarkForTheExitOrTheNextStart) {
    team().RecentTeam1 = "lions.tm";
    FrmAbout& w = shown();
    w.chkAutoLoad[2].setValue(1);
    const std::string status = w.lblStatusLine.caption();
    ASSERT_TRUE(w.cmdBrisktally.userClick());
    EXPECT_EQ(consoleState().ConsoleActive, 0);
    EXPECT_EQ(shell().SubBarState, 0);
    EXPECT_EQ(team().RecentTeam1, "lions.tm");
    EXPECT_EQ(w.cmdOpenPrevious[1].caption(), "Open Previous Team");
    EXPECT_EQ(w.lblStatusLine.caption(), status);
}

TEST_F(OpeningCommands, PreviousTeamOpensTheConsoleWhenItWasLastOpened) {
    ConsoleStandIn console;
    team().RecentTeam1 = "Brisktally";
    FrmAbout& w = shown();
    ASSERT_TRUE(w.cmdOpenPrevious[3].userClick());
    EXPECT_EQ(consoleState().ConsoleActive, 1);
    EXPECT_EQ(team().TeamFile, "");
}

TEST_F(OpeningCommands, ExitWhileTheConsoleRunsAsksAndCancelKeepsTheProgram) {
    consoleState().ConsoleActive = 1;
    FrmAbout& w = shown();
    driver().answerMsgBox(forms::vbCancel);
    ASSERT_TRUE(w.cmdExit[1].userClick());
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].title, "Brisktally Warning");
    EXPECT_EQ(driver().messages()[0].flags & 7, forms::vbOKCancel);
    EXPECT_TRUE(frmAbout.isLoaded());
    EXPECT_TRUE(Mainmenu.isLoaded());
}

TEST_F(OpeningCommands, EscapeUnloadsTheWindow) {
    FrmAbout& w = shown();
    ASSERT_TRUE(w.userKey(forms::vbKeyEscape));
    EXPECT_FALSE(frmAbout.isLoaded());
    EXPECT_TRUE(Mainmenu.isLoaded());
}

TEST_F(OpeningCommands, TurningToAnotherWindowUnloadsIt) {
    FrmAbout& w = shown();
    ASSERT_TRUE(w.userLostFocus());
    EXPECT_FALSE(frmAbout.isLoaded());
    EXPECT_TRUE(Mainmenu.isLoaded());
}

TEST_F(OpeningCommands, PracticePlanNamesThePlannerArea) {
    FrmAbout& w = shown();
    ASSERT_TRUE(w.cmdPracticePlan[3].userClick());
    EXPECT_EQ(Mainmenu->lblForm.caption(), "Planner");
}

}  // namespace
