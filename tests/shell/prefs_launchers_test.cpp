// The preferences' launchers: boards, widgets, shot clock, stream viewer, stream link and
// streaming settings, pressed on the program's own preferences and game windows.
#include "boards/frmscoreboard2.h"
#include "boards/frmscoreboardsubs.h"
#include "boards/frmscorewidget.h"
#include "boards/frmscorewidget2.h"
#include "boards/frmshotclock.h"
#include "boards/frmshotclockcontrols.h"
#include "boards/frmstatboard2.h"
#include "console/console_state.h"
#include "game/frmgames.h"
#include "game/game_procedures.h"
#include "game/game_state.h"
#include "liveout/frmwebpost.h"
#include "platform/files/folders.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/sys/launcher.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "shell/shell_state.h"
#include "video/frmvideolan.h"
#include "video/frmyoutube.h"
#include "video/video_player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr const char* NoLink = "http://  < click here to add streaming url >";
constexpr const char* PlacePrompt =
    "[YES] to move to set scoreboard to the last stored location, [No] to resize, [Cancel] to close ?";

class Launchers : public testkit::ProgramTest {
protected:
    void SetUp() override {
        testkit::ProgramTest::SetUp();
        sys::setRunHook([this](const std::string& program, const std::vector<std::string>& args) {
            std::string line = program;
            for (const std::string& arg : args)
                line += " " + arg;
            started.push_back(line);
            return 4242;
        });
        frmGames->move(1000, 500, 15300, 10020);
    }
    void TearDown() override {
        sys::setRunHook({});
        setVideoPlayerFactory({});
        testkit::ProgramTest::TearDown();
    }

    void press(int index) { frmPrefs->cmdScoreboard[index].setValue(true); }
    // A board's stored place: width, height, left, top.
    void writePlace(const std::string& file, const std::string& place) {
        std::ofstream(files::currentDir() + file) << place << "\r\n";
    }
    bool placeFileExists(const std::string& file) { return std::ifstream(files::currentDir() + file).good(); }
    // The game window's clock buttons pressed so far, as its run record notes them.
    Texts clockPresses() {
        Texts out;
        for (const std::string& run : gameProcedures().runs)
            if (run.rfind("cmdClock_Click", 0) == 0) out.push_back(run);
        return out;
    }
    Texts prompts() {
        Texts out;
        for (const auto& m : driver().messages())
            out.push_back(m.prompt);
        return out;
    }

    Texts started;
};

// ---- the pop-up scoreboard with substitutes ----

TEST_F(Launchers, SmallOpensThePopUpOnTheGameWindowsFeed) {
    press(0);
    ASSERT_NE(frmScoreboardSubs.loaded(), nullptr);
    EXPECT_TRUE(frmScoreboardSubs->visible());
    EXPECT_TRUE(frmScoreboardSubs->Timer1.enabled());
    EXPECT_FALSE(frmScoreboardSubs->Timer2.enabled());
    EXPECT_EQ(shell().SubBarState, 1);
    EXPECT_TRUE(driver().messages().empty());
}

struct ReopenCase {
    const char* name;
    int answer;
    bool open;
    bool fileKept;
    int left, top, width, height;  // where the pop-up opens
};

class SmallReopen : public Launchers, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(SmallReopen, ClosesThePopUpAndAsksAboutItsPlace) {
    const ReopenCase& c = GetParam();
    press(0);
    writePlace("scoreboardsubs.dat", "5000,3000,600,900");
    driver().answerMsgBox(c.answer);
    press(0);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Do you want to reset the scoreboard location to default?");
    EXPECT_EQ(driver().messages()[0].title, "Reset Scoreboard");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNoCancel);
    EXPECT_EQ(placeFileExists("scoreboardsubs.dat"), c.fileKept);
    ASSERT_EQ(frmScoreboardSubs.loaded() != nullptr, c.open);
    if (!c.open) return;
    FrmScoreboardSubs& subs = *frmScoreboardSubs.loaded();
    EXPECT_TRUE(subs.visible());
    EXPECT_EQ(subs.windowState(), forms::vbNormal);
    EXPECT_TRUE(subs.Timer1.enabled());
    EXPECT_FALSE(subs.Timer2.enabled());
    EXPECT_EQ(subs.left(), c.left);
    EXPECT_EQ(subs.top(), c.top);
    EXPECT_EQ(subs.width(), c.width);
    EXPECT_EQ(subs.height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Launchers, SmallReopen,
    ::testing::Values(ReopenCase{"YesDefaultPlace", forms::vbYes, true, false, 0, 0, 4800, 3600},
                      ReopenCase{"NoStoredPlace", forms::vbNo, true, true, 600, 900, 5000, 3000},
                      ReopenCase{"CancelStaysClosed", forms::vbCancel, false, true, 0, 0, 0, 0}),
    [](const auto& row) { return row.param.name; });

// ---- boards with a placement question ----

struct BoardCase {
    const char* name;
    int button;
    std::string file;
    std::string flagOfFive;  // Tag of cmdScoreboard(5) afterwards
    std::string view;        // the statistics board's view, or empty
};

class PlacedBoard : public Launchers, public ::testing::WithParamInterface<BoardCase> {
protected:
    forms::Form* board() {
        switch (GetParam().button) {
            case 4: return frmScoreboard2.loaded();
            case 7: return frmScoreWidget.loaded();
            default: return frmStatboard2.loaded();
        }
    }
};

TEST_P(PlacedBoard, OpensTheBoardAndMovesItToItsStoredPlace) {
    const BoardCase& c = GetParam();
    writePlace(c.file, "6000,4000,700,800");
    driver().answerMsgBox(forms::vbYes);
    press(c.button);
    ASSERT_EQ(prompts(), Texts{PlacePrompt});
    EXPECT_EQ(driver().messages()[0].title, "Set Scoreboard");
    forms::Form* window = board();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(window->left(), 700);
    EXPECT_EQ(window->top(), 800);
    EXPECT_EQ(window->width(), 6000);
    EXPECT_EQ(window->height(), 4000);
    EXPECT_EQ(frmPrefs->cmdScoreboard[5].tag(), c.flagOfFive);
    EXPECT_EQ(frmPrefs->cmdScoreboard[6].tag(), "");
    if (!c.view.empty()) {
        EXPECT_EQ(frmStatboard2->cmd5Play.caption(), c.view);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Launchers, PlacedBoard,
    ::testing::Values(BoardCase{"Big", 4, "scoreboard2.dat", "", ""},
                      BoardCase{"TwoPlayerSwapsTheView", 5, "statboard2.dat", "1", "1 Player"},
                      BoardCase{"FivePlayerSetsTheFlagOfButtonFive", 6, "statboard2.dat", "1", "5 Players"},
                      BoardCase{"GreenWidget", 7, "scorewidget.dat", "", ""}),
    [](const auto& row) { return row.param.name; });

TEST_F(Launchers, TheStatisticsBoardClosedAtItsQuestionClearsTheFlag) {
    driver().answerMsgBox(forms::vbCancel);
    press(6);
    EXPECT_EQ(frmStatboard2.loaded(), nullptr);
    EXPECT_EQ(frmPrefs->cmdScoreboard[5].tag(), "");
}

TEST_F(Launchers, TwoPlayerPressedAgainSwapsTheViewBack) {
    driver().answerMsgBox(forms::vbNo);
    driver().answerMsgBox(forms::vbNo);
    press(5);
    press(5);
    EXPECT_EQ(frmStatboard2->cmd5Play.caption(), "5 Players");
    EXPECT_EQ(frmPrefs->cmdScoreboard[5].tag(), "1");
}

// ---- the OBS scorebar ----

TEST_F(Launchers, ObsScorebarPressedTwiceOpensThenClosesIt) {
    frmScoreWidget2->Shape1[0].setTag("1");  // loaded by the console before
    press(8);
    ASSERT_NE(frmScoreWidget2.loaded(), nullptr);
    EXPECT_TRUE(frmScoreWidget2->visible());
    EXPECT_EQ(frmScoreWidget2->Shape1[0].tag(), "");
    EXPECT_EQ(frmPrefs->cmdScoreboard[8].tag(), "1");
    press(8);
    EXPECT_EQ(frmScoreWidget2.loaded(), nullptr);
    EXPECT_EQ(frmPrefs->cmdScoreboard[8].tag(), "0");
}

TEST_F(Launchers, AnIndexBeyondTheButtonsDoesNothing) {
    frmPrefs->cmdScoreboard_Click(9);
    EXPECT_EQ(frmScoreboardSubs.loaded(), nullptr);
    EXPECT_EQ(frmShotClockControls.loaded(), nullptr);
    EXPECT_TRUE(driver().messages().empty());
}

// ---- the shot clock ----

struct ShotClockCase {
    const char* name;
    int button;
    int width, height;  // of the controls window
};

class ShotClock : public Launchers, public ::testing::WithParamInterface<ShotClockCase> {};

TEST_P(ShotClock, OpensInTheGameWindowsCornerWithTheDisplayAbove) {
    const ShotClockCase& c = GetParam();
    frmPrefs->txtLiveSettings[27].setText("35");
    press(c.button);
    FrmShotClockControls& controls = *frmShotClockControls;
    EXPECT_TRUE(controls.visible());
    EXPECT_EQ(controls.tag(), std::to_string(c.button));
    EXPECT_EQ(controls.width(), c.width);
    EXPECT_EQ(controls.height(), c.height);
    // The game window stands at 1000, 500 and is 15300 x 10020.
    EXPECT_EQ(controls.left(), 16300 - c.width);
    EXPECT_EQ(controls.top(), 10520 - c.height);
    FrmShotClock& clock = *frmShotClock;
    EXPECT_TRUE(clock.visible());
    EXPECT_EQ(clock.left() + clock.width(), 16300) << "right edges line up";
    EXPECT_EQ(clock.top() + clock.height(), controls.top() - 100);
    const forms::Label& possession = frmGames->Label22[5];
    EXPECT_EQ(possession.caption(), "35");
    EXPECT_EQ(possession.tag(), "35");
    EXPECT_EQ(possession.toolTipText(), "Click to Start/Stop, Dbl to Reset");
    EXPECT_EQ(possession.foreColor(), 0xFF00u);
    EXPECT_EQ(gameClock().ShotClockRunning, 1);
    EXPECT_EQ(controls.cmdShotClock[0].backColor(), 0xBED5DEu);
}

// The "Start/Stop" and "Clock" buttons are 1020 x 615 as designed.
INSTANTIATE_TEST_SUITE_P(Launchers, ShotClock,
                         ::testing::Values(ShotClockCase{"Wide", 1, 1020 + 5520 + 400, 615 + 600},
                                           ShotClockCase{"Tall", 2, 1020 + 300, 615 * 9 + 600},
                                           ShotClockCase{"Box", 3, 2700, 2700}),
                         [](const auto& row) { return row.param.name; });

TEST_F(Launchers, BoxLaysTheButtonsThreeByThree) {
    press(3);
    struct Cell {
        int button, left, top, width;
    };
    // Start/Stop designed at 60, 60; columns at 60, 60 + 1020 + 25, 1105 + 690 + 25; rows 615 high.
    for (const Cell& cell : {Cell{0, 60, 60, 1020}, Cell{2, 1105, 60, 690}, Cell{4, 1820, 60, 690},
                             Cell{1, 60, 700, 1020}, Cell{3, 1105, 700, 690}, Cell{5, 1820, 700, 690},
                             Cell{8, 60, 1340, 1020}, Cell{6, 1105, 1340, 690}, Cell{7, 1820, 1340, 690}}) {
        const forms::CommandButton& b = frmShotClockControls->cmdShotClock[cell.button];
        EXPECT_EQ(b.left(), cell.left) << b.caption();
        EXPECT_EQ(b.top(), cell.top) << b.caption();
        EXPECT_EQ(b.width(), cell.width) << b.caption();
    }
}

TEST_F(Launchers, AShotClockButtonWhileItIsOpenChangesTheLayoutAndRestartsTheDisplay) {
    press(1);
    frmGames->Label22[5].setCaption("12");
    frmPrefs->txtLiveSettings[27].setText("24");
    press(3);
    EXPECT_EQ(frmShotClockControls->tag(), "3");
    EXPECT_EQ(frmShotClockControls->width(), 2700);
    EXPECT_EQ(frmGames->Label22[5].caption(), "24");
}

// ---- Play ----

TEST_F(Launchers, PlayOpensTheViewerOnTheLabelsLink) {
    frmPrefs->lblPartnerLink.setCaption("Https://stream.example.com/live");
    frmGames->lblTime.setTag("Media Pause");
    frmPrefs->cmdPlay.setValue(true);
    EXPECT_EQ(frmGames->mnuVideo[0].caption(), "Https://stream.example.com/live");
    ASSERT_NE(frmVideoLAN.loaded(), nullptr);
    EXPECT_TRUE(frmVideoLAN->visible());
    EXPECT_EQ(clockPresses(), Texts{"cmdClock_Click 3"});
    EXPECT_EQ(frmGames->cmdClock[3].caption(), "Play");
    EXPECT_EQ(frmGames->cmdClock[3].tag(), "Play");
    EXPECT_EQ(frmGames->lblTime.tag(), "");
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(Launchers, PlayWithoutAnyLinkAsksForOneAndDoesNotOpenTheViewer) {
    frmPrefs->lblPartnerLink.setCaption(NoLink);
    ASSERT_EQ(frmGames->mnuVideo[0].caption(), "Open Video File");
    driver().answerMsgBox(forms::vbOK);
    driver().answerInput("https://typed.example.com/live");
    frmPrefs->cmdPlay.setValue(true);
    EXPECT_EQ(prompts(), Texts{"You must enter a URL begining with http to use this streaming viewer."});
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
    ASSERT_EQ(driver().inputs().size(), 1u);
    EXPECT_EQ(driver().inputs()[0].prompt, "Enter URL to live video");
    EXPECT_EQ(driver().inputs()[0].title, "Live Video");
    EXPECT_EQ(driver().inputs()[0].defaultText, "http://");
    EXPECT_EQ(frmVideoLAN.loaded(), nullptr);
    EXPECT_EQ(frmPrefs->lblPartnerLink.caption(), "https://typed.example.com/live");
    EXPECT_EQ(frmGames->txtNew[1].text(), "https://typed.example.com/live");
    EXPECT_EQ(frmGames->mnuVideo[0].caption(), "https://typed.example.com/live") << "the three places agree";
    EXPECT_TRUE(clockPresses().empty());
}

struct MenuLinkCase {
    const char* name;
    std::string linkBox;  // txtNew(1) before
    std::string linkBoxAfter;
};

class PlayMenuLink : public Launchers, public ::testing::WithParamInterface<MenuLinkCase> {};

TEST_P(PlayMenuLink, CopiesTheMenusLinkAndOpensTheViewer) {
    frmPrefs->lblPartnerLink.setCaption("");
    frmGames->mnuVideo[0].setCaption("HTTP://menu.example.com/live");
    frmGames->txtNew[1].setText(GetParam().linkBox);
    frmPrefs->cmdPlay.setValue(true);
    EXPECT_EQ(frmPrefs->lblPartnerLink.caption(), "HTTP://menu.example.com/live");
    EXPECT_EQ(frmGames->txtNew[1].text(), GetParam().linkBoxAfter);
    ASSERT_NE(frmVideoLAN.loaded(), nullptr);
    EXPECT_EQ(clockPresses(), Texts{"cmdClock_Click 3"});
}

INSTANTIATE_TEST_SUITE_P(Launchers, PlayMenuLink,
                         ::testing::Values(MenuLinkCase{"ShortLinkBoxTakesIt", "http:/",
                                                        "HTTP://menu.example.com/live"},
                                           MenuLinkCase{"DesignLinkBoxStays", "http://", "http://"}),
                         [](const auto& row) { return row.param.name; });

struct VlcCase {
    const char* name;
    int answer;
    Texts started;
};

class PlayWithoutVlc : public Launchers, public ::testing::WithParamInterface<VlcCase> {};

TEST_P(PlayWithoutVlc, OffersTheDownloadPage) {
    setVideoPlayerFactory([](VideoPlayerKind) -> std::unique_ptr<VideoPlayer> {
        rt::raise(429, "ActiveX component can't create object");
    });
    frmPrefs->lblPartnerLink.setCaption("https://stream.example.com/live");
    driver().answerMsgBox(GetParam().answer);
    frmPrefs->cmdPlay.setValue(true);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(
        driver().messages()[0].prompt,
        "You must install the free VLC 32 Bit Viewer to use this feature.  If VLC is already loaded, try "
        "reinstalling the application. If you are planning on using videos from YouTube, you may have to "
        "download the YouTube patch from our [Web Support/Updates] page after VLC is installed if videos "
        "are not displayed.\r\rDo you want to install VLC Viewer now?");
    EXPECT_EQ(driver().messages()[0].title, "Install VLC Viewer");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNo);
    EXPECT_EQ(started, GetParam().started);
    EXPECT_TRUE(clockPresses().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Launchers, PlayWithoutVlc,
    ::testing::Values(
        VlcCase{"Yes", forms::vbYes, {"xdg-open https://www.videolan.org/vlc/download-windows.html"}},
        VlcCase{"No", forms::vbNo, {}}),
    [](const auto& row) { return row.param.name; });

// ---- the stream link ----

struct LinkAnswerCase {
    const char* name;
    int consoleActive;
    std::string label;  // the label's caption afterwards
};

class EmptyLinkAnswer : public Launchers, public ::testing::WithParamInterface<LinkAnswerCase> {};

TEST_P(EmptyLinkAnswer, ClearsTheLinkUnlessTheConsoleIsLive) {
    frmPrefs->lblPartnerLink.setCaption("https://old.example.com/live");
    frmGames->txtNew[1].setText("https://box.example.com/live");
    consoleState().ConsoleActive = static_cast<std::int16_t>(GetParam().consoleActive);
    driver().answerInput("");
    frmPrefs->lblPartnerLink.Click();
    EXPECT_EQ(driver().inputs()[0].defaultText, "https://box.example.com/live");
    EXPECT_EQ(frmPrefs->lblPartnerLink.caption(), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Launchers, EmptyLinkAnswer,
                         ::testing::Values(LinkAnswerCase{"Cleared", 0, ""},
                                           LinkAnswerCase{"ConsoleLive", 1, "https://box.example.com/live"}),
                         [](const auto& row) { return row.param.name; });

TEST_F(Launchers, TheRegistrationCaptionOpensThePartnersPage) {
    frmPrefs->lblPartnerLink.setCaption("Click here to register..");
    frmPrefs->lblPartnerLink.setTag("https://partner.example.com/register");
    frmPrefs->lblPartnerLink.Click();
    EXPECT_EQ(started, Texts{"xdg-open https://partner.example.com/register"});
    EXPECT_TRUE(driver().inputs().empty());
}

// ---- streaming settings ----

TEST_F(Launchers, StreamingSettingsAtTheCornerOpenCentredOnTheGameWindow) {
    frmPrefs->cmdYouTube.setValue(true);
    ASSERT_NE(frmWebPost.loaded(), nullptr) << "loaded for the account's site values";
    EXPECT_FALSE(frmWebPost->visible());
    FrmYouTube& settings = *frmYouTube;
    EXPECT_TRUE(settings.visible());
    // 15300 / 2 + 1000 - 7200 / 2 and 10020 / 2 + 500 - 5400 / 2.
    EXPECT_EQ(settings.left(), 5050);
    EXPECT_EQ(settings.top(), 2810);
}

TEST_F(Launchers, StreamingSettingsElsewhereKeepTheirPlace) {
    frmYouTube->move(0, 300);
    frmPrefs->cmdYouTube.setValue(true);
    EXPECT_EQ(frmYouTube->left(), 0);
    EXPECT_EQ(frmYouTube->top(), 300);
}

// ---- the instructions page ----

struct InstructionsCase {
    const char* name;
    int label;
    std::string tip;
    Texts started;
};

class Instructions : public Launchers, public ::testing::WithParamInterface<InstructionsCase> {};

TEST_P(Instructions, OpenOnlyFromTheInstructionsLabelWithAnAddress) {
    const InstructionsCase& c = GetParam();
    frmPrefs->lblPassword[c.label].setToolTipText(c.tip);
    frmPrefs->lblPassword[c.label].Click();
    EXPECT_EQ(started, c.started);
}

INSTANTIATE_TEST_SUITE_P(
    Launchers, Instructions,
    ::testing::Values(InstructionsCase{"Page",
                                       1,
                                       "https://help.example.com/webcast",
                                       {"xdg-open https://help.example.com/webcast"}},
                      InstructionsCase{"SevenCharacters", 1, "http://", {}},
                      InstructionsCase{"PasswordLabel", 0, "https://help.example.com/webcast", {}},
                      InstructionsCase{"LeagueCodeLabel", 2, "https://help.example.com/webcast", {}}),
    [](const auto& row) { return row.param.name; });

}  // namespace
