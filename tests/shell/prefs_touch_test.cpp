// The touch and display helpers of the preferences window: floors, training guides, the player
// list font, the stuck clock reset and the ZarvoSub switch.
#include "game/frmgames.h"
#include "game/game_procedures.h"
#include "platform/sys/launcher.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using TouchTest = testkit::ProgramTest;

constexpr rt::Color Floor4 = 0x69A3BE;  // 190, 163, 105
constexpr rt::Color Floor2 = 0x99BBD9;  // 217, 187, 153

TEST_F(TouchTest, FloorSamplePaintsTheCourtAndIsMarked) {
    frmPrefs.get();  // loading paints the stored floor
    frmGames->Picture2.setPicture("old court.jpg");
    const std::vector<std::string>& runs = gameProcedures().runs;
    const auto redraws = [&] { return std::count(runs.begin(), runs.end(), "DrawShotChart 0 \"\""); };
    const auto loaded = redraws();
    frmPrefs->pctFloors[4].Click();
    EXPECT_EQ(frmGames->Picture2.picture(), "");
    EXPECT_EQ(frmGames->Picture2.backColor(), Floor4);
    EXPECT_EQ(frmGames->cmbShotType[3].backColor(), Floor4);
    EXPECT_EQ(frmPrefs->pctFloors[0].tag(), "4");
    EXPECT_EQ(frmGames->cmdPrintCurrentGame.tag(), "");
    EXPECT_EQ(redraws(), loaded + 1) << "the court is redrawn";

    frmPrefs->pctFloors[2].Click();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(frmPrefs->pctFloors[i].borderStyle(), i == 2 ? 1 : 0) << i;
    EXPECT_EQ(frmGames->Picture2.backColor(), Floor2);
    EXPECT_EQ(frmPrefs->pctFloors[0].tag(), "2");
}

TEST_F(TouchTest, WoodFloorTakesTheInstallationsPicture) {
    const std::string picture = programDir() + "floor_light_maple.jpg";
    std::ofstream(picture) << "picture";
    frmPrefs->pctFloors[0].Click();
    EXPECT_EQ(frmGames->Picture2.picture(), picture);
    EXPECT_EQ(frmGames->Picture2.backColor(), 0x91B8D5u);  // 213, 184, 145
    EXPECT_EQ(frmPrefs->pctFloors[0].tag(), "0");
}

TEST_F(TouchTest, WindowsOnlyGuidesSayTheyAreNotAvailable) {
    std::vector<std::string> started;
    sys::setRunHook([&](const std::string& program, const std::vector<std::string>& args) {
        started.push_back(program + (args.empty() ? "" : " " + args[0]));
        return 4242;
    });
    struct Case {
        int guide;
        const char* says;
    };
    for (const Case& c :
         {Case{0, "The Windows display settings are not available on this system."},
          Case{1, "The Windows touch screen calibration is not available on this system."},
          Case{4, "Switching the Windows edge swipe off and on is not available on this system."},
          Case{5, "Switching the Windows edge swipe off and on is not available on this system."},
          Case{-1, "The Windows on-screen keyboard is not available on this system."}}) {
        driver().answerMsgBox(forms::vbOK);
        if (c.guide < 0)
            frmPrefs->Label1.Click();
        else
            frmPrefs->lblControlPanel[c.guide].Click();
        ASSERT_FALSE(driver().messages().empty());
        EXPECT_EQ(driver().messages().back().prompt.rfind(c.says, 0), 0u)
            << driver().messages().back().prompt;
        EXPECT_EQ(driver().messages().back().flags, forms::vbOKOnly);
    }
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(std::ifstream(dataDir() + "Edge_Swipe.bat").good());

    frmPrefs->lblControlPanel[2].Click();
    frmPrefs->lblControlPanel[3].Click();
    sys::setRunHook({});
    EXPECT_EQ(started,
              (std::vector<std::string>{"xdg-open https://www.zarvostats.com/ridaziballtraining.html",
                                        "xdg-open https://www.zarvostats.com/support/secondDisplay.html"}));
}

TEST_F(TouchTest, PointerOverAGuideUnderlinesItAlone) {
    frmPrefs->lblControlPanel[5].MouseMove(0, 0, 10, 10);
    frmPrefs->lblControlPanel[4].MouseMove(0, 0, 10, 10);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(frmPrefs->lblControlPanel[i].font().underline, i == 4) << i;
}

TEST_F(TouchTest, GridStyleLabelGrowsAndShrinksThePlayerLists) {
    const float order = frmGames->lstOrder.font().size;
    const float opponent = frmGames->lstOpponent.font().size;
    for (int i = 0; i < 3; ++i)
        frmPrefs->Label10.MouseDown(forms::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(frmGames->lstOrder.font().size, order + 6);
    EXPECT_EQ(frmGames->lstOpponent.font().size, opponent + 6);
    frmPrefs->Label10.MouseDown(forms::vbRightButton, 0, 0, 0);
    EXPECT_EQ(frmGames->lstOrder.font().size, order + 5);
    EXPECT_EQ(frmGames->lstOpponent.font().size, opponent + 5);
}

TEST_F(TouchTest, RightClickOnARuleCaptionResetsAStuckClock) {
    frmPrefs->txtLiveSettings[1].setText("10");
    frmGames->lblTime.setCaption("3:17");
    frmPrefs->lblLiveSettings[0].MouseDown(forms::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(frmGames->lblTime.caption(), "3:17") << "a left click does nothing";

    driver().answerMsgBox(forms::vbCancel);
    frmPrefs->lblLiveSettings[0].MouseDown(forms::vbRightButton, 0, 0, 0);
    EXPECT_EQ(frmGames->lblTime.caption(), "3:17");
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Perform a hard clock reset to 8:00 if clock is stuck?");
    EXPECT_EQ(driver().messages()[0].title, "Hard Reset to 8:00");
    EXPECT_EQ(driver().messages()[0].flags & 7, forms::vbOKCancel);

    driver().answerMsgBox(forms::vbOK);
    frmPrefs->lblLiveSettings[0].MouseDown(forms::vbRightButton, 0, 0, 0);
    EXPECT_EQ(frmGames->lblTime.caption(), "8:00") << "always 8:00, whatever the minutes per period";

    frmPrefs->lblLiveSettings[5].MouseDown(forms::vbRightButton, 0, 0, 0);
    EXPECT_EQ(frmGames->lblTime.caption(), "0.") << "without asking";
    EXPECT_EQ(driver().messages().size(), 2u);
}

TEST_F(TouchTest, DoubleClickOnTheHomePhotoSwitchesZarvoSubOn) {
    ASSERT_FALSE(frmPrefs->chkBeta.visible());
    frmPrefs->PhotoHome.DblClick();
    EXPECT_EQ(frmPrefs->chkBeta.value(), forms::vbChecked);
    EXPECT_TRUE(frmPrefs->chkBeta.visible());
    EXPECT_EQ(frmGames->lblTeamName[0].toolTipText(), "Click for ZarvoSub");
    EXPECT_EQ(frmGames->lblTeamName[1].toolTipText(), "Click for ZarvoSub");
}

}  // namespace
