// The scoring modes: each entry of cmbScoringModes sets its group of live setting switches and
// player stat boxes, in order, through their own click behaviour.
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The settings the modes touch, in a fixed order, named as the expectations below name them.
const int ObservedSwitches[] = {79, 31, 58, 57, 16, 11, 37, 17, 6, 10, 77, 28, 29, 4};

// The observed settings that are on, then "show84" while "No Miss" is visible.
std::string settingsOn() {
    FrmPrefs& p = *frmPrefs;
    std::string on;
    auto add = [&](const std::string& name) { on += (on.empty() ? "" : " ") + name; };
    for (int i : ObservedSwitches)
        if (p.chkLiveSettings[i].value() == forms::vbChecked) add(std::to_string(i));
    for (int c = 0; c <= 5; ++c)
        if (p.chkPlayerStats[c].value() == forms::vbChecked) add("c" + std::to_string(c));
    if (p.chkLiveSettings[84].visible()) add("show84");
    return on;
}

class ScoringModeTest : public testkit::ProgramTest {
protected:
    Log sent;

    void SetUp() override {
        ProgramTest::SetUp();
        frmGames->cmdPrintCurrentGame.Click = [this] {
            sent.push_back("code " + frmGames->cmdPrintCurrentGame.tag());
            frmGames->cmdPrintCurrentGame_Click();
        };
        frmGames->cmdSub.Click = [this] { sent.push_back("cmdSub"); };
    }

    static void choose(int mode) { frmPrefs->cmbScoringModes.setListIndex(mode - 1); }
};

struct ModeCase {
    const char* name;
    int mode;
    const char* on;  // worked out from the mode table, starting from the design values
};

const ModeCase modeCases[] = {
    {"ScoresOnly", 1, "79 28 c1 c2 show84"},
    {"ScoresAndPhotos", 2, "79 28 4 c1 c2 show84"},
    {"ScoresAndStats", 3, "79 31 11 28 c1 c2 c5 show84"},
    {"ScoresStatsAndPhotos", 4, "79 31 11 28 4 c1 c2 show84"},
    {"ShotCharting", 5, "57 11 77 28 c1 c2 c5"},
    {"ShotChartingWithPhotos", 6, "57 11 77 28 4 c1 c2"},
    {"Advanced", 7, "57 16 11 6 77 28 c1 c2 c3 c4 c5"},
    {"AdvancedWithPhotos", 8, "57 16 11 6 77 28 4 c1 c2 c3 c4"},
    {"Expert", 9, "57 16 11 17 6 10 77 28 c0 c1 c2 c3 c4 c5"},
    {"ExpertWithPhotos", 10, "57 16 11 17 6 10 77 28 4 c0 c1 c2 c3 c4"},
};

class EachModeTest : public ScoringModeTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EachModeTest, SetsItsSwitchesAndColumns) {
    choose(GetParam().mode);
    EXPECT_EQ(settingsOn(), GetParam().on);
    EXPECT_EQ(frmPrefs->cmbScoringModes.tag(), "");
    EXPECT_TRUE(driver().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(ScoringModes, EachModeTest, ::testing::ValuesIn(modeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(ScoringModeTest, ModeFourInLiveScoringGivesNoAutoCompleteAdvice) {
    frmGames->GameMode3D3[0].setValue(true);
    choose(4);
    EXPECT_EQ(settingsOn(), "79 31 11 28 4 c1 c2 show84");
    EXPECT_TRUE(driver().messages().empty()) << "chartless on with Auto Complete on, while a mode is set";
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(Log(sent.end() - 2, sent.end()), (Log{"code 9", "code 9"}))
        << "the large chart is laid out again";
    EXPECT_EQ(frmPrefs->cmbScoringModes.tag(), "");
}

TEST_F(ScoringModeTest, TheOtherModeOfAPairOnlySwapsPhotosAndRebounds) {
    choose(9);
    EXPECT_EQ(settingsOn(), "57 16 11 17 6 10 77 28 c0 c1 c2 c3 c4 c5");
    choose(10);
    EXPECT_EQ(settingsOn(), "57 16 11 17 6 10 77 28 4 c0 c1 c2 c3 c4");
}

TEST_F(ScoringModeTest, TheSameModeAgainOnlyTurnsPointsSelectionOffAndOn) {
    choose(5);
    const std::string before = settingsOn();
    Log clicks;
    for (int i : {4, 6, 10, 11, 16, 17, 28, 29, 31, 37, 57, 58, 77, 79})
        frmPrefs->chkLiveSettings[i].Click = [&clicks, i] { clicks.push_back(std::to_string(i)); };
    for (int c = 0; c <= 5; ++c)
        frmPrefs->chkPlayerStats[c].Click = [&clicks, c] { clicks.push_back("c" + std::to_string(c)); };
    sent.clear();
    frmPrefs->cmbScoringModes_Click();  // the scorer picks the same entry again
    EXPECT_EQ(clicks, (Log{"28", "28"}));
    EXPECT_EQ(settingsOn(), before);
    EXPECT_EQ(sent, Log{}) << "outside live scoring the game window keeps its view";
}

TEST_F(ScoringModeTest, NoSubModeEndsEveryModeWithAutoCompleteOff) {
    frmPrefs->cmbPlayers.setText("0");
    for (int mode : {3, 10}) {
        SCOPED_TRACE(mode);
        choose(mode);
        EXPECT_EQ(frmPrefs->chkLiveSettings[11].value(), forms::vbUnchecked);
    }
}

TEST_F(ScoringModeTest, AScaledLivePanelGetsTheAdviceFirstAndTheModeAllTheSame) {
    frmPrefs->chkLiveSettings[79].setTag("Off");
    driver().answerMsgBox(forms::vbOK);
    choose(2);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(
        driver().messages()[0].prompt,
        "You must set your scoring mode prior to maximizing or scaling your live scoring screen.\r\rExit the "
        "game form and restart for best performance.");
    EXPECT_EQ(driver().messages()[0].title, "Set Scoring Mode");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbCritical);
    EXPECT_EQ(settingsOn(), "79 28 4 c1 c2 show84");
}

}  // namespace
