// The preferences window's clock, streaming video, output folder and opponent import buttons,
// seen on the program's own game, opponent and main windows.
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/files/folders.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "team/frmopponentsopen.h"
#include "video/video_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using PrefsVideoButtonsTest = testkit::ProgramTest;

constexpr const char* NoStreamLink = "http://  < click here to add streaming url >";
constexpr const char* JumpBallPrompt =
    "Enter the video time of the jump ball to set delay factor.\r\rFormat is hh:mm:ss\r\r"
    "Note: For this to set the correct timing of the clips, you must have pressed [Start] to start the "
    "clock at the first touch of the jump ball. Then look at your video and get the video location time "
    "then the ball is first touched.";

// The jump ball's video time gives the delay in whole seconds.
struct JumpBallCase {
    const char* name;
    const char* answer;
    const char* delay;
};

class PrefsJumpBallTest : public testkit::ProgramTest, public ::testing::WithParamInterface<JumpBallCase> {};

TEST_P(PrefsJumpBallTest, SetsTheVideoDelayAfterOk) {
    const JumpBallCase& c = GetParam();
    driver().answerInput(c.answer);
    driver().answerMsgBox(forms::vbOK);
    frmPrefs->cmdSync.setValue(true);
    ASSERT_EQ(driver().inputs().size(), 1u);
    EXPECT_EQ(driver().inputs()[0].prompt, JumpBallPrompt);
    EXPECT_EQ(driver().inputs()[0].title, "Set Jump Ball");
    EXPECT_EQ(driver().inputs()[0].defaultText, "");
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, std::string("OK to set the current delay to  ") + c.delay + "?");
    EXPECT_EQ(driver().messages()[0].title, "Set Delay");
    EXPECT_EQ(driver().messages()[0].flags & 0xF, forms::vbOKCancel);
    EXPECT_EQ(frmPrefs->txtLiveSettings[14].text(), c.delay);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsJumpBallTest,
                         ::testing::Values(JumpBallCase{"HoursMinutesSeconds", "1:02:03", "3723"},
                                           JumpBallCase{"MinutesSeconds", "12:30", "750"},
                                           JumpBallCase{"Seconds", "45", "45"},
                                           JumpBallCase{"ThreeDigitsWithoutColon", "120", "0"},
                                           JumpBallCase{"HoursAndSecondsOnly", "1:00003", "3603"},
                                           JumpBallCase{"TooLongForTheDelay", "10:00:00", "0"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrefsVideoButtonsTest, JumpBallOffersToReplaceADelayAndCancelKeepsIt) {
    frmPrefs->txtLiveSettings[14].setText("30");
    driver().answerInput("12:30");
    driver().answerMsgBox(forms::vbCancel);
    frmPrefs->cmdSync.setValue(true);
    EXPECT_EQ(driver().messages()[0].prompt, "OK to replace the current delay of 30 with  750?");
    EXPECT_EQ(frmPrefs->txtLiveSettings[14].text(), "30");

    driver().answerInput("");
    frmPrefs->cmdSync.setValue(true);
    EXPECT_EQ(driver().messages().size(), 1u) << "an empty answer asks nothing more";
    EXPECT_EQ(frmPrefs->txtLiveSettings[14].text(), "30");
}

class PrefsBrowseTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        team().DataDir = dataDir();
        std::filesystem::create_directories(dataDir() + "out");
        frmPrefs->txtLiveSettings[26].setText("");
        before_ = files::currentDir();
    }
    std::string before_;
};

TEST_F(PrefsBrowseTest, APickedFileSetsTheLiveOutputFolderToItsFolder) {
    driver().answerFile(dataDir() + "out/live.xml");
    frmPrefs->cmdOpen.setValue(true);
    ASSERT_EQ(driver().dialogs().size(), 1u);
    EXPECT_EQ(driver().dialogs()[0].title, "Select XML File Location");
    EXPECT_EQ(driver().dialogs()[0].start, dataDir()) << "no setting and no video folder: the data folder";
    EXPECT_EQ(frmPrefs->txtLiveSettings[26].text(), dataDir() + "out/");
    EXPECT_EQ(videoState().VideoFolder, dataDir() + "out/");
    EXPECT_EQ(files::currentDir(), before_);
}

TEST_F(PrefsBrowseTest, StartsInTheSettingsFolderAndCancelLeavesIt) {
    frmPrefs->txtLiveSettings[26].setText(dataDir() + "out/");
    videoState().VideoFolder = dataDir();
    driver().answerFile("");
    frmPrefs->cmdOpen.setValue(true);
    ASSERT_EQ(driver().dialogs().size(), 1u);
    EXPECT_EQ(driver().dialogs()[0].start, dataDir() + "out/");
    EXPECT_EQ(frmPrefs->txtLiveSettings[26].text(), dataDir() + "out/");
    EXPECT_EQ(videoState().VideoFolder, dataDir());
    EXPECT_EQ(files::currentDir(), before_);
}

TEST_F(PrefsBrowseTest, AFolderWithoutAFileNameChangesOnlyTheVideoFolder) {
    frmPrefs->txtLiveSettings[26].setText("C:\\GONE\\");
    driver().answerFile(dataDir() + "out/");
    frmPrefs->cmdOpen.setValue(true);
    EXPECT_EQ(frmPrefs->txtLiveSettings[26].text(), "C:\\GONE\\");
    EXPECT_EQ(videoState().VideoFolder, dataDir() + "out/");
    EXPECT_EQ(files::currentDir(), before_);
}

// The game window's clock reset, as its button does it: the length of a period unless "No Clock
// Reset at Half" holds it back.
class PrefsResetClockTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        frmGames->cmdClock[2].Click = [this] {
            const bool held = frmPrefs->chkLiveSettings[NoResetAtHalf].value() == forms::vbChecked;
            resetsSeen_.push_back(held);
            if (!held) frmGames->lblTime.setCaption("10:00");
        };
        frmGames->lblTime.setCaption("0:00");
    }
    static constexpr int NoResetAtHalf = 64;
    std::vector<bool> resetsSeen_;  // whether the option was on at each press
};

TEST_F(PrefsResetClockTest, WithTheOptionOffItIsTheGameWindowsReset) {
    frmPrefs->cmdClock[0].setValue(true);
    EXPECT_EQ(resetsSeen_, std::vector<bool>{false});
    EXPECT_EQ(frmGames->lblTime.caption(), "10:00");
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(PrefsResetClockTest, WithTheOptionOnItResetsAndOffersToTurnItOff) {
    for (int answer : {forms::vbNo, forms::vbYes}) {
        SCOPED_TRACE(answer);
        resetsSeen_.clear();
        frmPrefs->chkLiveSettings[NoResetAtHalf].setValue(forms::vbChecked);
        driver().answerMsgBox(answer);
        frmPrefs->cmdClock[0].setValue(true);
        EXPECT_EQ(resetsSeen_, std::vector<bool>{false}) << "the reset takes place in spite of the option";
        EXPECT_EQ(
            driver().messages().back().prompt,
            "You have the option set to NOT RESET CLOCK AT THE HALF\r\rDo you want to turn this option off?");
        EXPECT_EQ(driver().messages().back().title, "Clock Set to Not Reset at half");
        EXPECT_EQ(driver().messages().back().flags & 0xF, forms::vbYesNo);
        const bool yes = answer == forms::vbYes;
        EXPECT_EQ(frmGames->lblTime.caption(), yes ? "8:00" : "10:00");
        EXPECT_EQ(frmPrefs->chkLiveSettings[NoResetAtHalf].value(),
                  yes ? forms::vbUnchecked : forms::vbChecked);
    }
}

TEST_F(PrefsVideoButtonsTest, ClearVideoEmptiesTheGamesStreamAfterYes) {
    for (int answer : {forms::vbNo, forms::vbYes}) {
        SCOPED_TRACE(answer);
        frmGames->mnuVideo[0].setCaption("http://stream.example/game");
        frmGames->txtNew[1].setText("http://stream.example/game");
        frmPrefs->lblPartnerLink.setCaption("http://stream.example/game");
        driver().answerMsgBox(answer);
        frmPrefs->cmdClearPlay[0].setValue(true);
        EXPECT_EQ(
            driver().messages().back().prompt,
            "OK to clear streaming video from this game?\r\rNote: Local videos can be used when cleared");
        EXPECT_EQ(driver().messages().back().title, "Clear Video");
        EXPECT_EQ(driver().messages().back().flags & 0xF, forms::vbYesNo);
        const bool yes = answer == forms::vbYes;
        EXPECT_EQ(frmGames->mnuVideo[0].caption(), yes ? "" : "http://stream.example/game");
        EXPECT_EQ(frmGames->txtNew[1].text(), yes ? "" : "http://stream.example/game");
        EXPECT_EQ(frmPrefs->lblPartnerLink.caption(), yes ? NoStreamLink : "http://stream.example/game");
    }
}

TEST_F(PrefsVideoButtonsTest, AddVideoUrlAsksThroughTheLinkLabel) {
    int asked = 0;
    frmPrefs->lblPartnerLink.Click = [&] { ++asked; };
    frmPrefs->cmdClearPlay[1].setValue(true);
    EXPECT_EQ(asked, 1);
}

TEST_F(PrefsVideoButtonsTest, ImportPressesTheOpponentWindowsImport) {
    int pressed = 0;
    frmOpponentsOpen->cmdImport.Click = [&] { ++pressed; };
    EXPECT_EQ(frmOpponentsOpen->cmdImport.caption(), "Import/MaxPreps");
    frmPrefs->cmdImport.setValue(true);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
