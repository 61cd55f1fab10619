// The live setting switches: what a change of a chkLiveSettings box does at once to the game
// window, the check-in substitution bar, the other settings and the live output state.
#include "shell/prefs_live_switches.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "liveout/webcast_state.h"
#include "platform/files/folders.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "team/frmpresub.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

constexpr const char* UncontestedHeading = "     Paint     off-TO  2nd-Ch   Trans   Bench     Ucst ";

class LiveSwitchTest : public testkit::ProgramTest {
protected:
    Log sent;  // game window commands by their Tag at the press, and buttons pressed

    void SetUp() override {
        ProgramTest::SetUp();
        FrmGames& g = *frmGames;
        g.cmdPrintCurrentGame.Click = [this] {
            sent.push_back("code " + frmGames->cmdPrintCurrentGame.tag());
            frmGames->cmdPrintCurrentGame_Click();
        };
        g.cmdSub.Click = [this] { sent.push_back("cmdSub"); };
        g.cmdPrint[0].Click = [this] { sent.push_back("cmdPrint(0) " + frmGames->cmdPrint[0].tag()); };
    }

    static forms::CheckBox& live(int index) { return frmPrefs->chkLiveSettings[index]; }
    static void setLiveScoring(bool on) { frmGames->GameMode3D3[0].setValue(on); }
    // Sets the box to the other value first, so that the change under test happens.
    void switchTo(int index, int value) {
        live(index).setVisible(true);
        if (live(index).value() == value)
            live(index).setValue(value == 0 ? forms::vbChecked : forms::vbUnchecked);
        sent.clear();
        live(index).setValue(value);
    }
    std::string lastTag() { return frmGames->cmdPrintCurrentGame.tag(); }
};

std::string shown(std::initializer_list<const forms::Control*> controls) {
    std::string out;
    for (const forms::Control* c : controls)
        out += c->visible() ? "shown " : "hidden ";
    return out;
}

std::string enabled(std::initializer_list<int> indexes) {
    std::string out;
    for (int i : indexes)
        out += frmPrefs->chkLiveSettings[i].enabled() ? "on " : "off ";
    return out;
}

struct SwitchCase {
    const char* name;
    int index;
    int value;
    bool liveScoring;
    Log sent;
    std::function<std::string()> effect;
    std::string expected;
};

std::string largeDisplay() { return shown({&frmGames->lblLargeDisplay}); }
std::string turnoverCaption() { return frmGames->lblOptions[4].caption(); }
std::string playList() {
    FrmGames& g = *frmGames;
    return shown({&g.cmbShotType[3], &g.cmbShotType[4], &g.cmbShotType[5], &g.Label5[10], &g.cmdLive[2],
                  &g.cmdLive[4]});
}
std::string prompts() { return enabled({22, 27, 8, 9, 21, 23, 25}); }
std::string pointGuards() {
    FrmGames& g = *frmGames;
    return shown({&g.lblPGNo[0], &g.lblPGNo[1], &g.imgPointGuard[0], &g.imgPointGuard[1]});
}
std::string popUpMenu() { return frmGames->mnuFirstGame[7].checked() ? "checked" : "clear"; }
std::string noMissButtons() {
    FrmGames& g = *frmGames;
    return shown({&g.lblMadeMissed[1], &g.lblMadeMissed[8], &g.lblMadeMissed[4]});
}
std::string nothing() { return ""; }

const SwitchCase switchCases[] = {
    {"large events on", 3, 1, false, {"code 6", "code 8"}, largeDisplay, "shown "},
    {"large events off", 3, 0, false, {"code 6", "code 8"}, largeDisplay, "hidden "},
    {"separate turnovers on", 6, 1, false, {}, turnoverCaption, "TO^"},
    {"separate turnovers off", 6, 0, false, {}, turnoverCaption, "TO"},
    {"play list on", 10, 1, false, {}, playList, "shown shown shown shown shown shown "},
    {"play list grayed counts as on", 10, 2, false, {}, playList, "shown shown shown shown shown shown "},
    {"play list off", 10, 0, false, {}, playList, "hidden hidden hidden hidden hidden hidden "},
    {"auto complete off", 11, 0, false, {}, prompts, "off off off off off off off "},
    {"auto complete on", 11, 1, false, {}, prompts, "on on on on on on on "},
    {"college line on", 16, 1, false, {"code 7", "code 8"}, nothing, ""},
    {"college line off", 16, 0, false, {"code 7", "code 8"}, nothing, ""},
    {"maximum chart, live", 29, 1, true, {"code 9", "code 9"}, nothing, ""},
    {"maximum chart, not live", 29, 1, false, {}, nothing, ""},
    {"bottom buttons, live", 31, 0, true, {"code 9", "code 9"}, nothing, ""},
    {"bottom buttons, not live", 31, 1, false, {}, nothing, ""},
    {"point guards on", 37, 1, false, {}, pointGuards, "shown shown shown shown "},
    {"point guards off", 37, 0, false, {}, pointGuards, "hidden hidden hidden hidden "},
    {"NET rating", 46, 1, false, {"code 46"}, nothing, ""},
    {"pop-up screen on", 60, 1, false, {}, popUpMenu, "checked"},
    {"pop-up screen grayed", 60, 2, false, {}, popUpMenu, "checked"},
    {"pop-up screen off", 60, 0, false, {}, popUpMenu, "clear"},
    {"no miss on", 84, 1, false, {}, noMissButtons, "shown shown shown "},
    {"no miss off", 84, 0, false, {}, noMissButtons, "hidden hidden hidden "},
    {"no immediate effect", 39, 0, true, {}, nothing, ""},
};

TEST_F(LiveSwitchTest, EachSwitchActsOnTheGameWindow) {
    for (const SwitchCase& c : switchCases) {
        SCOPED_TRACE(c.name);
        setLiveScoring(c.liveScoring);
        switchTo(c.index, c.value);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(c.effect(), c.expected);
    }
}

TEST_F(LiveSwitchTest, TheCommandCodeStaysInTheTagUnlessTheSwitchClearsIt) {
    switchTo(16, 1);
    EXPECT_EQ(lastTag(), "8");
    switchTo(57, 1);
    EXPECT_EQ(sent, Log{"code 7"});
    EXPECT_EQ(lastTag(), "");
}

// A hidden box keeps its new value without effect; 10 and 17 act even while hidden.
TEST_F(LiveSwitchTest, HiddenBoxesDoNothingExceptPlayListAndUncontestedShots) {
    FrmGames& g = *frmGames;
    live(3).setVisible(false);
    live(3).setValue(forms::vbChecked);
    EXPECT_EQ(live(3).value(), forms::vbChecked);
    EXPECT_FALSE(g.lblLargeDisplay.visible());
    EXPECT_EQ(sent, Log{});
    live(3).setVisible(true);
    EXPECT_FALSE(g.lblLargeDisplay.visible()) << "showing the box does not replay the switch";

    live(10).setVisible(false);
    live(10).setValue(forms::vbUnchecked);
    EXPECT_FALSE(g.cmdLive[4].visible());
    live(17).setVisible(false);
    live(17).setValue(forms::vbChecked);
    EXPECT_TRUE(g.txtRunsGiven[27].visible());
}

TEST_F(LiveSwitchTest, TabletModeAndLeftRightMouseExcludeEachOther) {
    const std::string text =
        "Left/Right Mouse buttons will not work in Tablet Mode.  To use Left/Right Mouse buttons, turn "
        "Tablet "
        "Mode off.";
    driver().answerMsgBox(forms::vbOK);
    live(2).setValue(forms::vbChecked);
    live(0).setValue(forms::vbChecked);
    EXPECT_EQ(live(0).value(), forms::vbChecked) << "tablet mode wins";
    EXPECT_EQ(live(2).value(), forms::vbUnchecked);

    driver().answerMsgBox(forms::vbOK);
    live(2).setValue(forms::vbChecked);
    EXPECT_EQ(live(2).value(), forms::vbUnchecked) << "left/right mouse returns to off";

    ASSERT_EQ(driver().messages().size(), 2u);
    for (const auto& message : driver().messages()) {
        EXPECT_EQ(message.prompt, text);
        EXPECT_EQ(message.flags, forms::vbOKOnly);
    }

    // Loading the settings applies the rule without the message.
    live(0).setValue(forms::vbUnchecked);
    frmPrefs->LoadingSettings = true;
    live(2).setValue(forms::vbChecked);
    live(0).setValue(forms::vbChecked);
    EXPECT_EQ(live(2).value(), forms::vbUnchecked);
    EXPECT_EQ(driver().messages().size(), 2u);
}

TEST_F(LiveSwitchTest, TabletModeSizesTheCountersAndHidesThemInLiveScoring) {
    FrmGames& g = *frmGames;
    g.cmdSpinUp[5].setVisible(true);
    g.cmdSpinDn[5].setTop(777);
    g.cmdSpinUp[50].setVisible(true);
    live(0).setValue(forms::vbChecked);
    for (int i : {0, 5, 39}) {
        EXPECT_EQ(g.cmdSpinUp[i].height(), 150);
        EXPECT_EQ(g.cmdSpinUp[i].width(), 195);
        EXPECT_EQ(g.cmdSpinUp[i].top(), g.txtAtBats[i].top());
        EXPECT_EQ(g.cmdSpinDn[i].height(), 150);
        EXPECT_EQ(g.cmdSpinDn[i].width(), 195);
    }
    EXPECT_EQ(g.cmdSpinDn[5].top(), 777) << "the decrement button keeps its top";
    EXPECT_TRUE(g.cmdSpinUp[5].visible()) << "outside live scoring visibility is kept";
    EXPECT_FALSE(g.cmdSpinUp[50].visible()) << "the further pairs are hidden in every case";

    live(0).setValue(forms::vbUnchecked);
    g.cmdSpinUp[5].setHeight(300);
    EXPECT_EQ(g.cmdSpinUp[5].height(), 300) << "tablet mode off restores nothing";
    setLiveScoring(true);
    live(0).setValue(forms::vbChecked);
    EXPECT_FALSE(g.cmdSpinUp[5].visible());
    EXPECT_FALSE(g.cmdSpinDn[5].visible());
}

TEST_F(LiveSwitchTest, DefensivePointsPromptsShowTheNoticeWhenSwitchedOn) {
    const std::string notice =
        "The UnAssisted shot button will be disabled when Auto DPts is on in order to properly register shot "
        "types.\rWe hope to support this option with enhanced programming in the future.\rIf you select "
        "UnAssisted you will still get the Assist prompt which you need to click on to clear\r\rCheck for "
        "updates  by clicking on the Online Documentation button on the main screen";
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    live(8).setValue(forms::vbChecked);
    live(9).setValue(forms::vbChecked);
    live(8).setValue(forms::vbUnchecked);
    ASSERT_EQ(driver().messages().size(), 2u);
    EXPECT_EQ(driver().messages()[0].prompt, notice);
    EXPECT_EQ(driver().messages()[1].prompt, notice);

    frmPrefs->LoadingSettings = true;
    live(8).setValue(forms::vbChecked);
    EXPECT_EQ(driver().messages().size(), 2u) << "no notice while the settings load";
}

// "Player Photos On" and the "Rebounds" column exclude each other, in both directions.
TEST_F(LiveSwitchTest, PhotosAndReboundPercentChainThroughTheCardSwitch) {
    FrmGames& g = *frmGames;
    frmPrefs->chkPlayerStats[ReboundsOption].setValue(forms::vbChecked);
    live(4).setValue(forms::vbChecked);
    EXPECT_EQ(frmPrefs->chkPlayerStats[ReboundsOption].value(), forms::vbUnchecked);
    EXPECT_TRUE(g.PhotoHome[1].visible());
    EXPECT_FALSE(g.lblPicPts[10].visible()) << "the rebound heading of home card 1";

    live(35).setValue(forms::vbChecked);
    EXPECT_EQ(live(4).value(), forms::vbUnchecked);
    EXPECT_FALSE(g.PhotoHome[1].visible()) << "photos off lays the cards out again";
}

TEST_F(LiveSwitchTest, ReboundPercentShowsTheShareOfTheTagsFigures) {
    FrmGames& g = *frmGames;
    struct Label {
        int index;
        const char* tag;
        const char* percent;
    };
    const Label labels[] = {{10, "3-7", "43%"}, {20, "5-0", "0"}, {15, "12", "0"}, {29, "7-7", "100%"}};
    for (const Label& l : labels)
        g.lblPts[l.index].setTag(l.tag);
    live(35).setValue(forms::vbChecked);
    for (const Label& l : labels) {
        EXPECT_EQ(g.lblPts[l.index].caption(), l.percent) << l.tag;
        EXPECT_EQ(g.lblPts[l.index].toolTipText(), l.tag);
    }
    live(35).setValue(forms::vbUnchecked);
    for (const Label& l : labels) {
        EXPECT_EQ(g.lblPts[l.index].caption(), l.tag);
        EXPECT_EQ(g.lblPts[l.index].toolTipText(), "");
    }
}

TEST_F(LiveSwitchTest, UncontestedShotsColumnComesAndGoesOnce) {
    FrmGames& g = *frmGames;
    const std::string without = "     Paint     off-TO  2nd-Ch   Trans   Bench     ";
    const std::string with = without + "Ucst";
    ASSERT_EQ(g.Label2[0].caption(), UncontestedHeading);
    live(17).setValue(forms::vbChecked);
    EXPECT_EQ(g.Label2[0].caption(), with);
    EXPECT_TRUE(g.txtRunsGiven[27].visible());
    EXPECT_TRUE(g.txtRunsGiven[28].visible());
    EXPECT_EQ(g.GridFourFactors.left(), g.txtRunsGiven[27].left() + g.txtRunsGiven[27].width() + 50);

    live(17).setValue(forms::vbUnchecked);
    EXPECT_EQ(g.Label2[0].caption(), without);
    EXPECT_FALSE(g.txtRunsGiven[27].visible());
    EXPECT_FALSE(g.txtRunsGiven[28].visible());
    EXPECT_EQ(g.GridFourFactors.left(), g.txtRunsGiven[26].left() + g.txtRunsGiven[26].width() + 50);

    live(17).setValue(forms::vbChecked);
    EXPECT_EQ(g.Label2[0].caption(), with);
    EXPECT_EQ(sent, Log{}) << "outside live scoring the entry buttons are left alone";

    setLiveScoring(true);
    live(17).setValue(forms::vbUnchecked);
    EXPECT_EQ(sent, (Log{"cmdSub", "cmdSub", "code 9"}));
}

TEST_F(LiveSwitchTest, SilhouetteRefreshesTheCourtPhotos) {
    FrmGames& g = *frmGames;
    const std::string photo = dataDir() + "lee.jpg";
    files::writeFileAtomic(photo, "");
    frmPrefs->PhotoHome.setPicture("silhouette.bmp");
    g.PhotoHome[1].setTag(photo);  // own photo file
    g.PhotoHome[2].setTag("");     // occupied, no photo
    g.lblHome[2].setCaption("Kim");
    g.PhotoHome[3].setTag("");  // empty slot
    g.lblHome[3].setCaption("_");
    g.PhotoVisitor[1].setTag(dataDir() + "missing.jpg");
    g.PhotoVisitor[1].setPicture("before.jpg");
    g.lblVisitor[2].setCaption("Opp");

    live(33).setValue(forms::vbUnchecked);
    EXPECT_EQ(g.PhotoHome[1].picture(), photo) << "a photo file shows whatever the silhouette says";
    EXPECT_EQ(g.PhotoHome[2].picture(), "");
    EXPECT_EQ(g.PhotoVisitor[2].picture(), "");

    live(33).setValue(forms::vbChecked);
    EXPECT_EQ(g.PhotoHome[1].picture(), photo);
    EXPECT_EQ(g.PhotoHome[2].picture(), "silhouette.bmp");
    EXPECT_EQ(g.PhotoVisitor[2].picture(), "silhouette.bmp");
    EXPECT_EQ(g.PhotoHome[3].picture(), "") << "an empty slot never shows the silhouette";
    EXPECT_EQ(g.PhotoVisitor[1].picture(), "before.jpg") << "a photo that cannot be loaded is skipped";
}

TEST_F(LiveSwitchTest, WebcastMarksTheLiveOutputAndForcesAnUpload) {
    FrmPrefs& p = *frmPrefs;
    FrmGames& g = *frmGames;
    p.cmbPartners.setText("Vornel LIVE");
    live(47).setValue(forms::vbChecked);
    EXPECT_TRUE(p.Label12.visible());
    EXPECT_TRUE(p.txtLiveSettings[24].visible());
    EXPECT_TRUE(g.shpXML.visible());
    EXPECT_EQ(g.shpXML.fillColor(), 32768u);
    EXPECT_EQ(liveEntry().EventsSinceUpload, -1);
    EXPECT_EQ(sent, Log{}) << "only the StatBroadcast targets send the box score at once";

    live(47).setValue(forms::vbUnchecked);
    EXPECT_EQ(live(26).value(), forms::vbUnchecked);
    EXPECT_FALSE(p.Label12.visible());
    EXPECT_FALSE(p.txtLiveSettings[24].visible());
    EXPECT_FALSE(g.shpXML.visible());

    p.cmbPartners.setText("statbroadcast live");
    live(47).setValue(forms::vbChecked);
    EXPECT_EQ(sent, Log{"cmdPrint(0) StatBroadcast"});
}

TEST_F(LiveSwitchTest, WebcastLoadedFromTheSettingsForcesNoUpload) {
    FrmGames& g = *frmGames;
    frmPrefs->cmbPartners.setText("StatBroadcast");
    liveEntry().EventsSinceUpload = 4;
    frmPrefs->LoadingSettings = true;
    live(47).setValue(forms::vbChecked);
    EXPECT_EQ(liveEntry().EventsSinceUpload, 4);
    EXPECT_EQ(sent, Log{});
    EXPECT_TRUE(g.shpXML.visible());
    EXPECT_EQ(g.shpXML.fillColor(), 32768u);
}

TEST_F(LiveSwitchTest, CheckInBarOpensClosesAndFollowsItsSettings) {
    Log sorts;
    live(48).setValue(forms::vbUnchecked);  // checked by design
    EXPECT_FALSE(frmPreSub.isLoaded());
    live(48).setValue(forms::vbChecked);
    ASSERT_TRUE(frmPreSub.isLoaded());
    EXPECT_TRUE(frmPreSub->visible());
    EXPECT_EQ(frmGames->cmdSub.tag(), "presub");
    frmPreSub->cmdClose[4].Click = [&] { sorts.push_back("Sort 4"); };
    frmPreSub->cmdClose[5].Click = [&] { sorts.push_back("Sort 5"); };

    live(49).setValue(forms::vbUnchecked);  // checked by design
    live(49).setValue(forms::vbChecked);
    EXPECT_TRUE(frmPreSub->lblCustom[1].font().bold);
    EXPECT_TRUE(frmPreSub->lblVisitor[10].font().bold);
    live(49).setValue(forms::vbUnchecked);
    EXPECT_FALSE(frmPreSub->lblCustom[10].font().bold);

    live(56).setValue(live(56).value() == 0 ? forms::vbChecked : forms::vbUnchecked);
    EXPECT_EQ(sorts, (Log{"Sort 4", "Sort 5"}));

    live(48).setValue(forms::vbUnchecked);
    EXPECT_FALSE(frmPreSub.isLoaded());

    frmPreSub->show();
    frmGames->cmdSub.setTag("");
    live(48).setValue(forms::vbChecked);
    live(48).setValue(forms::vbUnchecked);
    EXPECT_TRUE(frmPreSub.isLoaded()) << "without the bar's mark the window stays open";
}

TEST_F(LiveSwitchTest, LargeAndExtraLargeXOAreNeverBothOn) {
    live(58).setValue(forms::vbChecked);
    sent.clear();
    live(57).setValue(forms::vbChecked);
    EXPECT_EQ(live(58).value(), forms::vbUnchecked);
    EXPECT_EQ(sent, (Log{"code 7", "code 7"})) << "the chart is drawn before the other box goes off";
    EXPECT_EQ(lastTag(), "");

    sent.clear();
    live(57).setValue(forms::vbUnchecked);
    EXPECT_EQ(live(58).value(), forms::vbUnchecked);
    EXPECT_EQ(sent, Log{"code 7"});
    live(58).setValue(forms::vbChecked);
    live(58).setValue(forms::vbUnchecked);
    EXPECT_EQ(live(57).value(), forms::vbUnchecked) << "turning one off leaves the other alone";
}

TEST_F(LiveSwitchTest, ChartlessModeAdvisesAgainstAutoCompleteInLiveScoring) {
    const std::string advice =
        "We suggest you turn off Auto Complete in when using Chartless Scoring Mode unless you want to enter "
        "rebounds and assists.";
    live(79).setValue(forms::vbChecked);
    EXPECT_EQ(sent, Log{}) << "nothing outside live scoring";

    setLiveScoring(true);
    live(79).setValue(forms::vbUnchecked);
    EXPECT_EQ(sent, (Log{"cmdSub", "cmdSub", "code 9"}));
    EXPECT_TRUE(driver().messages().empty()) << "advice only when switched on";

    driver().answerMsgBox(forms::vbOK);
    live(79).setValue(forms::vbChecked);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, advice);

    live(79).setValue(forms::vbUnchecked);
    frmPrefs->cmbScoringModes.setTag("y");
    live(79).setValue(forms::vbChecked);
    frmPrefs->cmbScoringModes.setTag("");
    live(79).setValue(forms::vbUnchecked);
    frmPrefs->LoadingSettings = true;
    live(79).setValue(forms::vbChecked);
    EXPECT_EQ(driver().messages().size(), 1u) << "no advice while a mode is set or the settings load";
}

TEST_F(LiveSwitchTest, PlayByPlayAndTwoFilesStartThePlaysListOver) {
    webcast().PlaysPosted = 12;
    live(74).setValue(forms::vbChecked);
    EXPECT_TRUE(live(75).enabled());
    EXPECT_EQ(webcast().PlaysPosted, 12);
    live(74).setValue(forms::vbUnchecked);
    EXPECT_FALSE(live(75).enabled());
    EXPECT_EQ(webcast().PlaysPosted, 0);

    webcast().PlaysPosted = 12;
    live(76).setVisible(true);
    live(76).setValue(forms::vbChecked);
    EXPECT_EQ(webcast().PlaysPosted, 12);
    live(76).setValue(forms::vbUnchecked);
    EXPECT_EQ(webcast().PlaysPosted, 0);
}

TEST_F(LiveSwitchTest, PointsPerPossessionRebuildsThePlaysGridOnlyWhileItShowsPlays) {
    FrmGames& g = *frmGames;
    struct Panel {
        bool visible;
        const char* heading;
        Log sent;
    };
    const Panel panels[] = {
        {true, "Plays", {"code 88"}}, {true, "Players", {}}, {true, "Metrics", {}}, {false, "Plays", {}}};
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.heading);
        g.pctStats[8].setVisible(panel.visible);
        g.lblPlays[1].setCaption(panel.heading);
        switchTo(88, live(88).value() == 0 ? 1 : 0);
        EXPECT_EQ(sent, panel.sent);
        EXPECT_EQ(lastTag(), "");
    }
}

}  // namespace
