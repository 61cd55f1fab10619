// The in-game player stat boxes and the panel options beside them: the card figures of the game
// window, the number of players on court, estimated possessions, sound and tablet mode.
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class PlayerStatsTest : public testkit::ProgramTest {
protected:
    Log presses;

    void SetUp() override {
        ProgramTest::SetUp();
        frmGames->cmdPrintCurrentGame.Click = [this] {
            presses.push_back("code " + frmGames->cmdPrintCurrentGame.tag());
            frmGames->cmdPrintCurrentGame_Click();
        };
        frmPrefs->cmdPlayers.Click = [this] { presses.push_back("cmdPlayers"); };
    }

    static forms::CheckBox& column(int index) { return frmPrefs->chkPlayerStats[index]; }
    static void set(forms::CheckBox& box, bool on) {
        box.setValue(on ? forms::vbChecked : forms::vbUnchecked);
    }
};

// The labels of card slot s (0-4 home, 5-9 visitor) that each box shows, as the window names them.
struct ColumnCase {
    int column;
    std::vector<std::pair<const char*, int>> home3;     // slot 3
    std::vector<std::pair<const char*, int>> visitor9;  // slot 9
};

const ColumnCase columnCases[] = {
    {PointsGivenUpOption, {{"lblDPts", 3}}, {{"lblDPts", 9}}},
    {PointsScoredOption, {{"lblPts", 3}, {"lblPicPts", 3}}, {{"lblPts", 9}, {"lblPicPts", 9}}},
    {PersonalFoulsOption, {{"lblPicHead", 4}, {"lblFoul", 3}}, {{"lblPicHead", 10}, {"lblFoul", 9}}},
    {PlusMinusOption, {{"lblPicplus", 4}, {"lblCombo", 3}}, {{"lblPicplus", 10}, {"lblCombo", 9}}},
    {RunOption, {{"lblPicrun", 4}, {"lblRun", 3}}, {{"lblPicrun", 10}, {"lblRun", 9}}},
    {ReboundsOption,
     {{"lblPicPts", 13}, {"lblPts", 13}, {"lblPts", 23}},
     {{"lblPicPts", 19}, {"lblPts", 19}, {"lblPts", 29}}},
};

bool shown(const char* name, int index) { return frmGames->control(name, index).visible(); }

TEST_F(PlayerStatsTest, EachBoxShowsAndHidesItsFiguresOnEveryCard) {
    for (const ColumnCase& c : columnCases) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(std::string(frmPrefs->chkPlayerStats[c.column].caption()) + (on ? " on" : " off"));
            set(column(c.column), !on);
            set(column(c.column), on);
            for (const auto& [name, index] : c.home3)
                EXPECT_EQ(shown(name, index), on) << name << "(" << index << ")";
            for (const auto& [name, index] : c.visitor9)
                EXPECT_EQ(shown(name, index), on) << name << "(" << index << ")";
        }
    }
}

TEST_F(PlayerStatsTest, ReboundsAndPhotosExcludeEachOther) {
    FrmGames& g = *frmGames;
    set(column(ReboundsOption), false);
    set(frmPrefs->chkLiveSettings[4], true);
    EXPECT_TRUE(g.PhotoHome[1].visible());
    EXPECT_TRUE(g.PhotoVisitor[5].visible());

    set(column(ReboundsOption), true);
    EXPECT_EQ(frmPrefs->chkLiveSettings[4].value(), forms::vbUnchecked);
    EXPECT_FALSE(g.PhotoHome[1].visible());
    EXPECT_TRUE(g.lblPicPts[10].visible());
    EXPECT_TRUE(g.lblPts[29].visible());

    set(frmPrefs->chkLiveSettings[4], true);
    EXPECT_EQ(column(ReboundsOption).value(), forms::vbUnchecked);
    EXPECT_TRUE(g.PhotoVisitor[3].visible());
    EXPECT_FALSE(g.lblPicPts[10].visible());
}

// With n players, home slots n to 4 and visitor slots 5 + n to 9 stay empty whatever the boxes say.
// "Points Given Up" lays the figures out without rebuilding the cards.
TEST_F(PlayerStatsTest, SlotsBeyondTheNumberOfPlayersStayHidden) {
    FrmGames& g = *frmGames;
    struct PlayersCase {
        const char* players;
        int hiddenFrom;  // first hidden slot of each team; 5 hides none
    };
    set(column(ReboundsOption), false);
    set(frmPrefs->chkLiveSettings[4], true);
    for (const PlayersCase& c : {PlayersCase{"3", 3}, PlayersCase{"0", 0}, PlayersCase{"5", 5},
                                 PlayersCase{"2.5", 5}, PlayersCase{"4", 4}, PlayersCase{"none", 0}}) {
        SCOPED_TRACE(c.players);
        frmPrefs->cmbPlayers.setText(c.players);
        set(column(PointsGivenUpOption), column(PointsGivenUpOption).value() == forms::vbUnchecked);
        for (int slot = 0; slot < 5; ++slot) {
            const bool on = slot < c.hiddenFrom;
            EXPECT_EQ(g.lblPts[slot].visible(), on) << "home points, slot " << slot;
            EXPECT_EQ(g.lblFoul[slot + 5].visible(), on) << "visitor fouls, slot " << slot + 5;
            EXPECT_EQ(g.PhotoHome[slot + 1].visible(), on);
            EXPECT_EQ(g.PhotoVisitor[slot + 1].visible(), on);
            EXPECT_EQ(g.lblName[slot + 1].visible(), on);
            EXPECT_EQ(g.lblName[slot + 6].visible(), on);
        }
    }
}

TEST_F(PlayerStatsTest, PossessionsRefillTheFactorsAndThePlaysGridWhileItShowsPlays) {
    FrmGames& g = *frmGames;
    set(frmPrefs->chkPossessions, true);
    EXPECT_EQ(presses, Log{"code 12"});

    presses.clear();
    g.pctStats[8].setVisible(true);
    g.lblPlays[1].setCaption("Plays");
    set(frmPrefs->chkPossessions, false);
    EXPECT_EQ(presses, (Log{"code 12", "code 88"}));
    EXPECT_EQ(g.cmdPrintCurrentGame.tag(), "");

    presses.clear();
    g.lblPlays[1].setCaption("Metrics");
    set(frmPrefs->chkPossessions, true);
    EXPECT_EQ(presses, Log{"code 12"});
}

TEST_F(PlayerStatsTest, SoundAndTabletModeAreMirrored) {
    set(frmPrefs->chkSound, true);
    EXPECT_TRUE(frmGames->mnuGameMode[2].checked());
    set(frmPrefs->chkSound, false);
    EXPECT_FALSE(frmGames->mnuGameMode[2].checked());

    set(frmPrefs->chkTablet, true);
    EXPECT_EQ(frmPrefs->chkLiveSettings[0].value(), forms::vbChecked);
    EXPECT_EQ(frmGames->cmdSpinUp[0].height(), 150) << "the tablet switch ran";
    set(frmPrefs->chkTablet, false);
    EXPECT_EQ(frmPrefs->chkLiveSettings[0].value(), forms::vbUnchecked);
}

TEST_F(PlayerStatsTest, NoSubModeTurnsAutoCompleteOffAndOtherNumbersTurnItOn) {
    FrmPrefs& p = *frmPrefs;
    const std::string advice =
        "Using No Sub Mode:\r\rYou must select the player's name in the lineup first, then select the "
        "made/missed event or Ast, Reb, etc.\r\rAuto Complete has been turned off as this feature will not "
        "work in this scoring mode so to enter assists and rebounds you must select the player first then "
        "press the Ast or OR/DR buttons.\r\rFor Razururev you should set the number of events to 0 since "
        "there "
        "will be no automatic assist or rebound prompt.";
    p.txtLiveSettings[24].setText("3");
    driver().answerMsgBox(forms::vbOK);
    p.cmbPlayers.setListIndex(5);  // "0"
    EXPECT_EQ(presses, Log{"cmdPlayers"});
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, advice);
    EXPECT_EQ(driver().messages()[0].title, "No Sub Mode");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbInformation);
    EXPECT_EQ(p.chkLiveSettings[11].value(), forms::vbUnchecked);
    EXPECT_EQ(p.txtLiveSettings[24].text(), "0");

    p.cmbPlayers.setListIndex(1);  // "4"
    EXPECT_EQ(p.chkLiveSettings[11].value(), forms::vbChecked);
    EXPECT_EQ(p.txtLiveSettings[24].text(), "1");
    EXPECT_EQ(driver().messages().size(), 1u);

    presses.clear();
    p.cmbPlayers.setText("3");
    EXPECT_EQ(presses, Log{"cmdPlayers"}) << "typing only presses Set";
    EXPECT_EQ(p.txtLiveSettings[24].text(), "1");
}

}  // namespace
