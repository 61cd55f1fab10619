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
        int value;
    };
    for (const Box& b :
         {Box{4, "Player Photos On", 0}, Box{61, "4 Point Shot Mode", 0}, Box{63, "2,3,4 Pt Free Throws", 0},
          Box{73, " 3's=2pts /  2's= 1 pt", 0}, Box{81, "Allow white text", 0}, Box{86, " Stats", 1}}) {
        EXPECT_EQ(frmPrefs->chkLiveSettings[b.index].caption(), b.caption);
        EXPECT_EQ(frmPrefs->chkLiveSettings[b.index].value(), b.value) << b.caption;
    }
    const char* players[] = {"Points Given Up", "Points Scored", "Personal Fouls",
                             "+/- Combos",      "Run (min)",     "Rebounds"};
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(frmPrefs->chkPlayerStats[i].caption(), players[i]);
    EXPECT_EQ(frmPrefs->txtLiveSettings[19].text(), "8");
}

TEST_F(PrefsTest, CheckingReboundsTurnsPhotosOffAndLaysTheCardsOut) {
    frmPrefs->chkPlayerStats[ReboundsOption].setValue(forms::vbUnchecked);  // checked by design
    frmPrefs->chkLiveSettings[4].setValue(forms::vbChecked);
    frmGames->lblPicPts[10].setVisible(false);
    frmPrefs->chkPlayerStats[ReboundsOption].setValue(forms::vbChecked);
    EXPECT_EQ(frmPrefs->chkLiveSettings[4].value(), forms::vbUnchecked);
    EXPECT_TRUE(frmGames->lblPicPts[10].visible()) << "the home card 1's rebounds header";
    EXPECT_FALSE(frmGames->PhotoHome[1].visible());
}

// "Points Given Up" lays the figures out but does not rebuild the cards; a rebuild puts the fouls
// headings' captions back.
TEST_F(PrefsTest, PointsGivenUpLeavesTheCardsAlone) {
    frmGames->PhotoHome[1].setVisible(true);
    frmGames->lblPicHead[1].setCaption("x");
    frmPrefs->chkPlayerStats[PointsGivenUpOption].setValue(forms::vbChecked);
    EXPECT_EQ(frmGames->lblPicHead[1].caption(), "x") << "the cards were not rebuilt";
    EXPECT_FALSE(frmGames->PhotoHome[1].visible()) << "photos are off: the figures were laid out";
    EXPECT_TRUE(frmGames->lblDPts[0].visible());
    frmPrefs->chkPlayerStats[PlusMinusOption].setValue(forms::vbUnchecked);  // checked by design
    EXPECT_NE(frmGames->lblPicHead[1].caption(), "x") << "the cards were rebuilt";
}

}  // namespace
