// The exit command: the save question for unsaved roster changes, the outside programs it ends,
// defaults.inf written for the next start, and the update offer.
#include "core/stat_state.h"
#include "core/team_state.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/keys.h"
#include "platform/sys/settings_store.h"
#include "shell/frmstatus.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "shell/program_exit.h"
#include "shell/shell_state.h"
#include "shell/update_offer.h"
#include "startup_fixture.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

namespace {

class ExitTest : public StartupTest {
protected:
    // Starts on the Lions team as the last team.
    void startOnLions() {
        copyLions();
        writeDefaults(defaultsLines(21, {{8, dataDir() + "Lions.tm"}}));
        sys::saveSetting("KVLR6", "Defaults", " 0", " 2");
        startProgram({});
        ASSERT_EQ(team().TeamFile, "Lions.tm");
    }
    void chooseExit() { Mainmenu->menuExit.userClick(); }
    bool ended() const { return forms::loadedForms().empty(); }
};

TEST_F(ExitTest, DefaultsComeBackUnchangedAfterARestart) {
    const std::string stored = defaultsLines(21, {{1, "-2"},
                                                  {5, " 240"},
                                                  {8, "C:\\RIDAZI\\Varsity, Boys 2024.tm"},
                                                  {9, "C:\\RIDAZI\\Lions.tm"},
                                                  {10, "&Sound Off"},
                                                  {12, "drills"},
                                                  {14, "0"},
                                                  {16, "0"},
                                                  {17, "-1"},
                                                  {18, "0"},
                                                  {19, "coach7"},
                                                  {20, "1"},
                                                  {21, "0"}});
    writeDefaults(stored);
    sys::saveSetting("KVLR6", "Defaults", " 1", " 1");
    for (int run = 1; run <= 2; ++run) {
        restart();
        chooseExit();
        EXPECT_TRUE(ended()) << "run " << run;
        EXPECT_EQ(testkit::visible(defaultsWritten()), testkit::visible(stored)) << "run " << run;
    }
}

struct SaveCase {
    const char* name;
    bool playerEdit;  // a player's field rather than the team's name
    int answer;
    bool saved;
    bool ends;
    bool closeBox;  // the main window's close box rather than File, Exit
};

class SaveQuestionTest : public ExitTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveQuestionTest, UnsavedRosterIsSavedDroppedOrKeepsTheProgramRunning) {
    const SaveCase& c = GetParam();
    startOnLions();
    const std::string before = testkit::readBytes(dataDir() + "Lions.tm");
    FrmTeamsOpen& w = frmTeamsOpen.get();
    if (c.playerEdit)
        w.txtName.setText("Alan Quick");
    else
        w.txtTeam.setText("Tigers");
    driver().answerMsgBox(c.answer);
    if (c.closeBox)
        Mainmenu->userClose();
    else
        chooseExit();
    const testkit::MsgBoxRecord& m = nextMessage();
    EXPECT_EQ(m.prompt, "The team Lions.tm has changes that are not saved.\r\rSave them before you exit?");
    EXPECT_EQ(m.title, " Save Team Changes First ");
    EXPECT_EQ(m.flags, forms::vbYesNoCancel | forms::vbQuestion);
    const std::string after = testkit::readBytes(dataDir() + "Lions.tm");
    EXPECT_EQ(after.find(c.playerEdit ? "Alan Quick" : "Tigers|") != std::string::npos, c.saved) << after;
    if (!c.saved) {
        EXPECT_EQ(after, before);
    }
    EXPECT_EQ(ended(), c.ends);
    if (!c.ends) {
        EXPECT_TRUE(Mainmenu->visible());
        EXPECT_EQ(c.playerEdit ? team().PlayerRecordChanged : team().TeamChanged, "Y");
        ASSERT_TRUE(frmTeamsOpen.isLoaded()) << "the team window stays open with its edit";
        EXPECT_EQ(c.playerEdit ? frmTeamsOpen->txtName.text() : frmTeamsOpen->txtTeam.text(),
                  c.playerEdit ? "Alan Quick" : "Tigers");
        EXPECT_EQ(defaultsWritten().find("Lions.tm"), defaultsWritten().rfind("Lions.tm")) << "not rewritten";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveQuestionTest,
    ::testing::Values(SaveCase{"YesSavesTheTeam", false, forms::vbYes, true, true, false},
                      SaveCase{"YesSavesThePlayer", true, forms::vbYes, true, true, false},
                      SaveCase{"NoDropsTheChanges", false, forms::vbNo, false, true, false},
                      SaveCase{"CancelKeepsRunning", false, forms::vbCancel, false, false, false},
                      SaveCase{"CancelKeepsThePlayerEdit", true, forms::vbCancel, false, false, false},
                      SaveCase{"CloseBoxYesSavesThePlayer", true, forms::vbYes, true, true, true},
                      SaveCase{"CloseBoxNoDropsTheChanges", true, forms::vbNo, false, true, true},
                      SaveCase{"CloseBoxCancelKeepsTheTeam", false, forms::vbCancel, false, false, true},
                      SaveCase{"CloseBoxCancelKeepsThePlayerEdit", true, forms::vbCancel, false, false,
                               true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ExitTest, ClosingTheMainWindowAsksLikeExit) {
    startOnLions();
    frmTeamsOpen->txtTeam.setText("Tigers");
    driver().answerMsgBox(forms::vbYes);
    Mainmenu->userClose();
    EXPECT_EQ(nextMessage().title, " Save Team Changes First ");
    EXPECT_NE(testkit::readBytes(dataDir() + "Lions.tm").find("Tigers|"), std::string::npos);
    EXPECT_TRUE(ended());
}

// The team window has no menu of its own, so the main window's shortcuts work while a text box
// of the team window has the focus.
TEST_F(ExitTest, CtrlXInATeamWindowTextBoxExits) {
    startOnLions();
    frmTeamsOpen->txtTeam.userKey(forms::vbKeyX, forms::vbCtrlMask);
    EXPECT_TRUE(ended());
}

TEST_F(ExitTest, SavedTeamNeedsNoQuestionAndIsTheNextStartsTeam) {
    startOnLions();
    chooseExit();
    EXPECT_TRUE(ended());
    EXPECT_EQ(uncheckedMessages(), 0u);
    restart();
    EXPECT_TRUE(Mainmenu->menuChangeWindow[1].visible());
    EXPECT_EQ(team().TeamFile, "Lions.tm");
    EXPECT_EQ(team().RecentTeam1, dataDir() + "Lions.tm");
}

TEST_F(ExitTest, EndsOnlyTheProgramsThisProgramStarted) {
    writeDefaults(defaultsLines(21));
    sys::saveSetting("KVLR6", "Defaults", " 1", " 1");
    startProgram({});
    ShellState& sh = shell();
    sh.EncoderRunning = "64";
    sh.EncoderPid = sys::run("obs", {});
    const int uploader = sys::run("uploader", {});
    sh.UploaderPid = uploader;  // started, but UploaderStarted says it was not the program's Uploader
    const int other = sys::run("xdg-open", {"https://example.com/"});
    const int encoder = sh.EncoderPid;
    chooseExit();
    ASSERT_TRUE(ended());
    EXPECT_FALSE(sys::endProcess(encoder)) << "the encoder was ended by the exit";
    EXPECT_TRUE(sys::endProcess(uploader)) << "nothing said the Uploader was ours to end";
    EXPECT_TRUE(sys::endProcess(other));
    EXPECT_FALSE(sys::endProcess(1)) << "a process this program did not start is never ended";
}

TEST_F(ExitTest, DefaultsThatCannotBeWrittenKeepTheProgramRunning) {
    writeDefaults(defaultsLines(21));
    sys::saveSetting("KVLR6", "Defaults", " 1", " 1");
    startProgram({});
    stats().ProgramDir = dataDir() + "gone/";
    driver().answerMsgBox(forms::vbOK);
    EXPECT_FALSE(ExitProgram());
    EXPECT_EQ(uncheckedMessages(), 1u) << "ReportError's advice";
    EXPECT_TRUE(Mainmenu.isLoaded());
}

struct OfferCase {
    const char* name;
    const char* options;
    const char* latest;
    int16_t state;
    int answer;  // 0: no question expected
    bool pageOpened;
};

class UpdateOfferTest : public ExitTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(UpdateOfferTest, OnlyANewerVersionIsOfferedAndOnlyItsPageOpens) {
    const OfferCase& c = GetParam();
    writeDefaults(defaultsLines(21));
    sys::saveSetting("KVLR6", "Defaults", " 1", " 1");
    startProgram({});
    ShellState& sh = shell();
    sh.SiteOptions = c.options;
    sh.LatestVersion = c.latest;
    sh.UpdateState = c.state;
    if (c.answer) driver().answerMsgBox(c.answer);
    chooseExit();
    EXPECT_TRUE(ended());
    if (c.answer) {
        const testkit::MsgBoxRecord& m = nextMessage();
        EXPECT_EQ(m.prompt, std::string("There is a new update of this software available.\r\r"
                                        "Current Version: 14.3p\r\rNew Version: ") +
                                c.latest + "\r\rWould you like to open its download page now ?");
        EXPECT_EQ(m.title, "New Update Available");
        EXPECT_EQ(m.flags, forms::vbYesNo);
    }
    EXPECT_EQ(uncheckedMessages(), 0u);
    ASSERT_EQ(started().size(), c.pageOpened ? 1u : 0u);
    if (c.pageOpened) {
        EXPECT_EQ(started()[0].program, "xdg-open");
        EXPECT_EQ(started()[0].args, std::vector<std::string>{std::string(kDefaultUpdateSite) + "/final/"});
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, UpdateOfferTest,
                         ::testing::Values(OfferCase{"NewerNumberWithLowerLetter", "XA", "14.4a", 0,
                                                     forms::vbYes, true},
                                           OfferCase{"Declined", "A", "14.3q", 0, forms::vbNo, false},
                                           OfferCase{"AlreadyAcceptedAsksNothing", "A", "14.3q", -1, 0, true},
                                           OfferCase{"SameVersion", "A", "14.3p", 0, 0, false},
                                           OfferCase{"OlderVersion", "A", "14.2z", 0, 0, false},
                                           OfferCase{"AccountWithoutUpdates", "a", "15.0a", 0, 0, false},
                                           OfferCase{"BlankAnnouncement", "A", "  ", 0, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ExitTest, UpdatePageThatIsNoWebAddressIsNeverStarted) {
    writeDefaults(defaultsLines(21));
    sys::saveSetting("KVLR6", "Defaults", " 1", " 1");
    sys::saveSetting("KVLR6", "Defaults", "UpdateSite", "/tmp/novup.exe;");
    startProgram({});
    shell().SiteOptions = "A";
    shell().LatestVersion = "14.4";
    driver().answerMsgBox(forms::vbYes);
    driver().answerMsgBox(forms::vbOK);
    chooseExit();
    nextMessage();
    EXPECT_EQ(nextMessage().prompt, "Autoupdate is missing.  Press WebSupport/Updates.");
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(ended());
}

}  // namespace
