// The preferences window's settings that other windows read, and its in-game player stat boxes.
#include "shell/frmprefs.h"

#include "game/frmgames.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PrefsTest = testkit::ProgramTest;

TEST_F(PrefsTest, SettingsOtherWindowsReadAtTheirDesignValues) {
    struct Box {
        int index;
        const char* caption;
    };
    for (const Box& b :
         {Box{4, "Player Photos On"}, Box{61, "4 Point Shot Mode"}, Box{63, "2,3,4 Pt Free Throws"},
          Box{73, " 3's=2pts /  2's= 1 pt"}, Box{81, "Allow white text"}, Box{86, " Stats"}}) {
        EXPECT_EQ(frmPrefs->chkLiveSettings[b.index].caption(), b.caption);
        EXPECT_EQ(frmPrefs->chkLiveSettings[b.index].value(), forms::vbUnchecked) << b.caption;
    }
    const char* players[] = {"Points Given Up", "Points Scored", "Personal Fouls",
                             "+/- Combos",      "Run (min)",     "Rebounds"};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(frmPrefs->chkPlayerStats[i].caption(), players[i]);
    EXPECT_EQ(frmPrefs->txtLiveSettings[19].text(), "8");
}

TEST_F(PrefsTest, CheckingReboundsTurnsPhotosOffAndLaysTheCardsOut) {
    frmPrefs->chkLiveSettings[4].setValue(forms::vbChecked);
    frmGames->lblPicPts[10].setVisible(false);
    frmPrefs->chkPlayerStats[ReboundsOption].setValue(forms::vbChecked);
    EXPECT_EQ(frmPrefs->chkLiveSettings[4].value(), forms::vbUnchecked);
    EXPECT_TRUE(frmGames->lblPicPts[10].visible()) << "the home card 1's rebounds header";
    EXPECT_FALSE(frmGames->PhotoHome[1].visible());
}

TEST_F(PrefsTest, PointsGivenUpLeavesTheCardsAlone) {
    frmGames->PhotoHome[1].setVisible(true);
    frmPrefs->chkPlayerStats[PointsGivenUpOption].setValue(forms::vbChecked);
    EXPECT_TRUE(frmGames->PhotoHome[1].visible());
    frmPrefs->chkPlayerStats[PlusMinusOption].setValue(forms::vbChecked);
    EXPECT_FALSE(frmGames->PhotoHome[1].visible()) << "photos are off: the cards were laid out";
}

}  // namespace
