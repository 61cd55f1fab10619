// The score widget's time-out display and scorer's line after each recorded event.
#include "boards/widget_player_line.h"
#include "boards/frmscorewidget2.h"
#include "game/frmgames.h"
#include "game/game_state.h"
#include "platform/rt/clock.h"
#include "platform/rt/numbers.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int Pad = 45;

class WidgetLineTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        (void)frmGames->txtFG[0];  // the game window creates the player record
        widget().Picture1.setTag(std::to_string(Pad));
        player({"23", "Ann Lee", "", " 12 ", "", "5 ", "0", " 2"});
        frmGames->txtFG[0].setText("5");
        frmGames->txtFG[1].setText("9");
    }
    FrmScoreWidget2& widget() { return *frmScoreWidget2; }
    // Fields 1 to 8 of the record of the last event's player.
    void player(const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            liveEntry().LastEventPlayer[static_cast<int>(i) + 1] = fields[i];
    }
    int scorebarOnly() { return widget().Picture1.top() + widget().Picture1.height() + Pad; }
    int withLine() { return widget().Picture2.top() + widget().Picture3.height() + Pad; }
    static WidgetLineSettings on(const char* hold = "0") { return {true, hold}; }
};

struct TimeOutCase {
    const char* name;
    const char* eventText;
    bool stats;
    const char* countdown;  // "" when no time-out display
};

class TimeOutTest : public WidgetLineTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOutTest, Display) {
    const TimeOutCase& c = GetParam();
    FrmScoreWidget2& w = widget();
    w.Picture1.setVisible(false);
    w.lblTimeOut.setCaption("");
    const int height = w.height();
    showWidgetPlayerLine("Lions", c.eventText, 0, {c.stats, "8"});
    EXPECT_EQ(w.lblTimeOut.caption(), c.countdown);
    if (std::string(c.countdown).empty()) {
        EXPECT_TRUE(w.Picture1.visible());
        EXPECT_EQ(w.height(), height);
        return;
    }
    EXPECT_FALSE(w.Picture1.visible());
    EXPECT_FALSE(w.Picture2.visible());
    EXPECT_FALSE(w.Picture3.visible());
    const int bottom = w.Picture3.top() + w.Picture3.height();
    EXPECT_EQ(w.height(), bottom + Pad);
    EXPECT_EQ(w.imgAd[0].height(), bottom);
    EXPECT_EQ(w.imgAd[1].height(), bottom);
    EXPECT_EQ(w.lblTimeOut.top(), w.height() - w.lblTimeOut.height() - Pad - 20);
    EXPECT_EQ(w.Picture2.tag(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeOutTest,
                         ::testing::Values(TimeOutCase{"Ruva", "Ruva Timeout", true, "60"},
                                           TimeOutCase{"Partial", "Partial Timeout", true, "30"},
                                           TimeOutCase{"AnyCapitalTimeout", "Media Timeout Called", true,
                                                       "60"},
                                           TimeOutCase{"WithoutStats", "Partial Timeout", false, "30"},
                                           TimeOutCase{"LowerCaseIsNoTimeOut", "ruva timeout", false, ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WidgetLineTest, AScoringPlayShowsTheLineAndTheHoldTimerTakesItDown) {
    FrmScoreWidget2& w = widget();
    showWidgetPlayerLine("Lions", "Jumper: Made", 2, on("8"));
    EXPECT_EQ(w.lblPlayerName.caption(), "23 Ann Lee");
    EXPECT_EQ(w.lblStats[0].caption(), "12");
    EXPECT_EQ(w.lblStats[1].caption(), "5-9");
    EXPECT_EQ(w.lblStats[2].caption(), "5");
    EXPECT_EQ(w.lblStats[4].caption(), "2");
    // Zero assists are left out; only the first comma follows a blank.
    EXPECT_EQ(w.lblStatsHead[10].caption(), "23 Ann Lee  12 PTS ,  5 REB,  2 STL");
    EXPECT_EQ(w.lblPlayerName2.caption(), w.lblStatsHead[10].caption());
    EXPECT_TRUE(w.Picture3.visible());
    EXPECT_FALSE(w.Picture2.visible());
    EXPECT_EQ(w.Picture3.top(), w.Picture2.top());
    EXPECT_EQ(w.Picture2.tag(), "");
    EXPECT_EQ(w.height(), withLine());
    EXPECT_TRUE(w.Timer2.enabled());
    EXPECT_EQ(rt::val(w.Timer2.tag()), static_cast<double>(rt::Clock::timer()));

    // The hold timer reads the preferences' hold time (8 seconds by default) and then takes the
    // line down.
    driver().tick(7000);
    EXPECT_EQ(w.height(), withLine());
    driver().tick(2000);
    EXPECT_EQ(w.height(), scorebarOnly());
    EXPECT_FALSE(w.Timer2.enabled());
}

TEST_F(WidgetLineTest, AnEmptyNameShowsThePlayersNumber) {
    player({"4", "", "", "0", "", "", "", ""});
    showWidgetPlayerLine("Lions", "Free Throw: Made", 1, on());
    EXPECT_EQ(widget().lblPlayerName.caption(), "Player 4");
    EXPECT_EQ(widget().lblStatsHead[10].caption(), "Player 4  0 PTS ");
    EXPECT_FALSE(widget().Timer2.enabled());
}

TEST_F(WidgetLineTest, BeforeAnyScorerTheLineHasNoNumber) {
    player(std::vector<std::string>(8));
    showWidgetPlayerLine("Lions", "Layup: Made", 2, on());
    EXPECT_EQ(widget().lblStatsHead[10].caption(), "Player    PTS ");
}

// Events that show no line: what they do to the widget's height.
struct NoLineCase {
    const char* name;
    const char* source;
    const char* eventText;
    int points;
    const char* hold;
    bool collapses;
};

class NoLineTest : public WidgetLineTest, public ::testing::WithParamInterface<NoLineCase> {};

TEST_P(NoLineTest, Height) {
    const NoLineCase& c = GetParam();
    FrmScoreWidget2& w = widget();
    w.lblStatsHead[10].setCaption("earlier line");
    w.setHeight(withLine());
    showWidgetPlayerLine(c.source, c.eventText, c.points, on(c.hold));
    EXPECT_EQ(w.height(), c.collapses ? scorebarOnly() : withLine());
    EXPECT_EQ(w.lblStatsHead[10].caption(), "earlier line");
    EXPECT_TRUE(w.Picture3.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoLineTest,
    ::testing::Values(NoLineCase{"FourPointPlay", "Lions", "4pt Shot: Made", 4, "0", true},
                      NoLineCase{"FourPointPlayWhileHolding", "Lions", "4pt Shot: Made", 4, "8", false},
                      NoLineCase{"AssistNeverCollapses", "Lions", "Assist", 0, "0", false},
                      NoLineCase{"ClockWithoutHold", "Clock", "", 0, "0", true},
                      NoLineCase{"ClockWhileHolding", "Clock", "", 0, "8", false},
                      NoLineCase{"HoldThatIsNoNumber", "Lions", "Steal", 0, "abc", true},
                      NoLineCase{"PointsWithoutSource", "", "Shot: Made", 2, "0", true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WidgetLineTest, WithoutStatsOnlyThePanelsReturn) {
    FrmScoreWidget2& w = widget();
    w.Picture1.setVisible(false);
    w.Picture2.setVisible(false);
    const int height = w.height();
    frmPrefs->chkLiveSettings[86].setValue(forms::vbUnchecked);
    ShowWidgetPlayerLine("Lions", "Jumper: Made", 2);
    EXPECT_TRUE(w.Picture1.visible());
    EXPECT_TRUE(w.Picture2.visible());
    EXPECT_FALSE(w.Picture3.visible());
    EXPECT_EQ(w.height(), height);

    frmPrefs->chkLiveSettings[86].setValue(forms::vbChecked);
    ShowWidgetPlayerLine("Lions", "Jumper: Made", 2);
    EXPECT_EQ(w.lblStatsHead[10].caption(), "23 Ann Lee  12 PTS ,  5 REB,  2 STL");
}

TEST_F(WidgetLineTest, ScoreWidgetOpenFollowsTheWindow) {
    frmScoreWidget2.unload();
    EXPECT_EQ(scoreboards().ScoreWidgetOpen, 0);
    (void)widget().Picture1;
    EXPECT_EQ(scoreboards().ScoreWidgetOpen, 1);
    frmScoreWidget2.unload();
    EXPECT_EQ(scoreboards().ScoreWidgetOpen, 0);
}

}  // namespace
