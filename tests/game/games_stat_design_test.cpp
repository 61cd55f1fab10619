// The game window's Stats view and view tabs as designed: the tab captions and how the current tab
// is marked, the stat page's tabs, headings and figured values, the metrics panel's grid, the
// box score option row, and every stat box with its counters and entry-order check box.
#include "game/frmgames.h"
#include "platform/rt/color.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GamesStatDesignTest : public testkit::ProgramTest {
protected:
    forms::Control& at(const char* name, int index = -1) { return frmGames->control(name, index); }
    forms::Control& page() { return frmGames->pctStats[0]; }
    forms::Control& panel() { return frmGames->Picture4[1]; }
};

TEST_F(GamesStatDesignTest, ViewTabsCarryTheirCaptionsOnTheStrip) {
    const std::vector<std::string> captions = {"Stats",   "Shot Chart",  "BoxScore",    "Info",
                                               "Lineups", "Events",      "+/-",         "Summary",
                                               "Scout",   "Large Chart", "Game Factors"};
    for (int i = 0; i <= 10; ++i) {
        forms::Control& tab = at("lblCareerStats", i);
        EXPECT_EQ(tab.property("Caption"), captions[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(tab.container(), &frmGames->Picture3) << i;
    }
    // "Lineups" follows "BoxScore" 70 twips after it.
    EXPECT_EQ(at("lblCareerStats", 4).left(),
              at("lblCareerStats", 2).left() + at("lblCareerStats", 2).width() + 70);
    // "Game Factors" never takes the current tab's bold caption.
    EXPECT_FALSE(at("lblCareerStats", 10).font().bold);
}

TEST_F(GamesStatDesignTest, OneTabIsMarkedCurrentAndTheMarkerStandsAroundIt) {
    int marked = -1;
    for (int i = 0; i <= 9; ++i) {
        forms::Control& tab = at("lblCareerStats", i);
        if (tab.font().bold) {
            EXPECT_EQ(marked, -1) << "a second bold tab " << i;
            marked = i;
            EXPECT_EQ(tab.backColor(), 0xC0C0C0u);
        } else {
            EXPECT_EQ(tab.backColor(), 0xB3B3B3u) << i;
        }
    }
    ASSERT_GE(marked, 0);
    forms::Control& tab = at("lblCareerStats", marked);
    EXPECT_EQ(frmGames->shpTab.left(), tab.left() - 30);
    EXPECT_EQ(frmGames->shpTab.width(), tab.width() + 20);
    EXPECT_EQ(frmGames->pctTabLine.height(), 30);
    EXPECT_EQ(frmGames->pctTabLine.width(), frmGames->shpTab.width() - 30);
}

TEST_F(GamesStatDesignTest, LiveSwitchStartsInItsOffStyle) {
    EXPECT_EQ(frmGames->lblLiveStats.caption(), "Live");
    EXPECT_EQ(frmGames->lblLiveStats.container(), &frmGames->Picture3);
    EXPECT_FALSE(frmGames->lblLiveStats.font().bold);
    EXPECT_EQ(frmGames->lblLiveStats.foreColor(), 0x400000u);
    EXPECT_EQ(frmGames->lblLiveStats.toolTipText(), "Turn on Live Scoring Mode");
    EXPECT_EQ(frmGames->lblStatType.typeName(), "SSPanel");
}

// The metric captions of lblDef: caption, tooltip, and which holder they stand on.
struct DefCase {
    int index;
    const char* caption;
    const char* tip;
    enum Where { Panel, Page, BoxScoreRow } where;
};

TEST_F(GamesStatDesignTest, MetricCaptionsAsDesigned) {
    const std::vector<DefCase> cases = {
        {0, "TS%", "True Shooting%", DefCase::Panel},
        {1, "eFG%", "Effective FG%", DefCase::Panel},
        {2, "Game Data", "", DefCase::Page},
        {3, "iQ", "TPts/aPos", DefCase::Panel},
        {4, "USG", "Usage Rate", DefCase::Panel},
        {5, "TTO%", "Turnovers Rate", DefCase::Panel},
        {6, "Metrics", "", DefCase::Page},
        {7, " eFGM     eFGA", "FG converted to eFG", DefCase::Panel},
        {8, "EFF", "Set Efficiency", DefCase::Panel},
        {9, "Ftm/fga", "Free Throws made per Field Goal Att.", DefCase::Panel},
        {10, "FT%", "Free Throw% FT/FTA", DefCase::Page},
        {11, "Turnover Types", "", DefCase::Page},
        {12, "PTS", "Total Points Scored", DefCase::Page},
        {13, "aPoss", "Actual % of Team Possessions Used", DefCase::Page},
        {14, "Stats by Possession", "", DefCase::Panel},
        {15, "User Defined Stats", "", DefCase::Page},
        {16, "Defense", "", DefCase::Page},
        {17, "REB%", "Actual Total Rebound%", DefCase::Panel},
        {18, "Ast%", "", DefCase::Panel},
        {19, "NET", "Normalized Efficiency Total", DefCase::Panel},
        {20, "iPoss", "Est Individual Possessions (FGA  + .44FTA + AST + TO - LSS)", DefCase::Panel},
        {21, "FGA%", "Field Goal Attempts per IPossession", DefCase::Panel},
        {22, "DPPM", "Defensive Points Given Up/Min", DefCase::Panel},
        {23, "Min #", "Change Minute Format or turn off", DefCase::BoxScoreRow},
        {24, "EFPM ", "Eff Per Minute", DefCase::Panel},
        {25, "Add Basics", "Add Player Metrics to BoxScore", DefCase::BoxScoreRow},
        {26, "Shot Charts", "Print/view Shot Charts", DefCase::BoxScoreRow},
        {27, "Add Factors", "Add Shooting Factors", DefCase::BoxScoreRow},
    };
    for (const DefCase& c : cases) {
        forms::Control& label = at("lblDef", c.index);
        EXPECT_EQ(label.property("Caption"), c.caption) << c.index;
        EXPECT_EQ(label.toolTipText(), c.tip) << c.index;
        forms::Control* holder = c.where == DefCase::Panel  ? &panel()
                                 : c.where == DefCase::Page ? &page()
                                                            : &frmGames->pctStats[3];
        EXPECT_EQ(label.container(), holder) << c.index;
    }
}

TEST_F(GamesStatDesignTest, MetricCaptionColours) {
    for (int i : {5, 8, 19, 24, 23, 25, 26, 27})
        EXPECT_EQ(at("lblDef", i).foreColor(), 0x800000u) << i;
    EXPECT_EQ(at("lblDef", 10).foreColor(), 0xC00000u);
    for (int i : {2, 6, 11, 14, 15, 16})
        EXPECT_EQ(at("lblDef", i).foreColor(), rt::syscolor::WindowText) << i;
    for (int i : {0, 1, 3, 4, 7, 9, 12, 13, 17, 18, 20, 21, 22})
        EXPECT_EQ(at("lblDef", i).foreColor(), 0u) << i;
    for (int i : {11, 14, 15, 16})
        EXPECT_EQ(at("lblDef", i).backColor(), 0xDDDDDDu) << i;
}

TEST_F(GamesStatDesignTest, GameDataIsTheActiveTabAndTheMetricsPanelIsHidden) {
    forms::Control& gameData = at("lblDef", 2);
    forms::Control& metrics = at("lblDef", 6);
    EXPECT_EQ(gameData.backColor(), 0xBDBDBDu);
    EXPECT_EQ(metrics.backColor(), 0xB5B5B5u);
    EXPECT_EQ((std::vector<int>{gameData.left(), gameData.top(), gameData.width(), gameData.height()}),
              (std::vector<int>{75, 450, 4125, 270}));
    EXPECT_EQ((std::vector<int>{metrics.left(), metrics.top(), metrics.width(), metrics.height()}),
              (std::vector<int>{4280, 450, 975, 270}));
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(panel().container(), &page());
    EXPECT_EQ(panel().width(), 1995);
    EXPECT_EQ(panel().height(), 4035);
}

// The metrics panel's grid: each value 240 below its caption row, at column lefts 90, 750, 1410.
struct MetricCell {
    int value;
    int captionTop;
    int left;
};

TEST_F(GamesStatDesignTest, MetricValuesStandInTheirGrid) {
    const std::vector<MetricCell> cells = {
        {9, 60, 90},   {0, 60, 750},    {14, 60, 1410},   {16, 660, 90},  {18, 660, 750},  {19, 660, 1410},
        {3, 1260, 90}, {12, 1260, 750}, {17, 1260, 1410}, {22, 1860, 90}, {23, 1860, 750}, {11, 1860, 1410},
        {2, 2760, 90}, {4, 2760, 750},  {7, 2760, 1410},  {20, 3360, 90}, {15, 3360, 750}, {5, 3360, 1410},
    };
    for (const MetricCell& c : cells) {
        forms::Control& v = at("lblPercent", c.value);
        EXPECT_EQ(v.container(), &panel()) << c.value;
        EXPECT_EQ((std::vector<int>{v.left(), v.top(), v.width(), v.height()}),
                  (std::vector<int>{c.left, c.captionTop + 240, 555, 285}))
            << c.value;
        EXPECT_EQ(v.backColor(), 0x404040u) << c.value;
        EXPECT_EQ(v.foreColor(), 0xFFFFFFu) << c.value;
    }
    EXPECT_EQ(at("lblDef", 14).top(), 2490);
    EXPECT_EQ(at("lblDef", 14).backColor(), 0xDDDDDDu);
    forms::Control& rebounds = at("Label13", 28);
    EXPECT_EQ(rebounds.property("Caption"), "OR%     DR% ");
    EXPECT_EQ(rebounds.toolTipText(), "Actual Rebound%");
    EXPECT_EQ(rebounds.container(), &panel());
    EXPECT_EQ(rebounds.top(), 1260);
}

TEST_F(GamesStatDesignTest, ValueTooltips) {
    const std::vector<std::pair<int, const char*>> tips = {
        {2, "Estimated  Individual Possessions"},
        {3, "Off Reb% OF/OFA"},
        {4, "Field Goal Attempts / IPoss"},
        {11, "Normalized Efficiency Total (Proprietary Researched Formula)"},
        {12, "Def Reb% DF/DFA"},
        {20, "Def Pts Given Up Per Min"},
        {21, "In Game: Sub out Player to edit minutes"},
        {22, "Efficiency"},
        {23, "Efficiency/Min"},
        {0, ""},
        {1, ""},
    };
    for (const auto& [index, tip] : tips)
        EXPECT_EQ(at("lblPercent", index).toolTipText(), tip) << index;
}

TEST_F(GamesStatDesignTest, PageValuesAndTheDescriptionLine) {
    for (int i : {1, 6, 8, 10, 13}) {
        forms::Control& v = at("lblPercent", i);
        EXPECT_EQ(v.container(), &page()) << i;
        EXPECT_EQ(v.backColor(), 0xC0C0C0u) << i;
        EXPECT_EQ(v.foreColor(), 0u) << i;
    }
    // The minutes figure is drawn like the panel's values.
    EXPECT_EQ(at("lblPercent", 21).container(), &page());
    EXPECT_EQ(at("lblPercent", 21).backColor(), 0x404040u);
    // Team points and the free-throw percentage share one place under "FT%"; one shows.
    forms::Control& freeThrows = at("lblPercent", 8);
    forms::Control& teamPoints = at("lblPoints", 1);
    EXPECT_EQ(teamPoints.left(), freeThrows.left());
    EXPECT_EQ(teamPoints.top(), freeThrows.top());
    EXPECT_TRUE(freeThrows.visible());
    EXPECT_FALSE(teamPoints.visible());
    EXPECT_EQ(freeThrows.left(), at("lblDef", 10).left());
    EXPECT_GT(freeThrows.top(), at("lblDef", 10).top());
    forms::Control& description = frmGames->Label4[5];
    EXPECT_EQ(description.container(), &page());
    EXPECT_EQ(description.width(), 5190);
    EXPECT_EQ(frmGames->Label4[5].caption(), "");
    EXPECT_EQ(frmGames->Label4[5].alignment(), 2);
    EXPECT_EQ(description.backColor(), 0xB5B5B5u);
    EXPECT_EQ(frmGames->lblStats[0].caption(), "Basic");
    EXPECT_EQ(frmGames->lblHomeVisitor.caption(), "H");
}

TEST_F(GamesStatDesignTest, StatHeadingsAsDesigned) {
    const std::vector<std::pair<int, const char*>> headings = {
        {0, "MIN"}, {1, "PRD"}, {4, "2FG"},    {5, "2FGA"}, {7, "+/-"},
        {8, "FT"},  {12, "FO"}, {20, "T-CHG"}, {40, "FG"},  {41, "FGA"}};
    for (const auto& [index, caption] : headings) {
        EXPECT_EQ(frmGames->Label13[index].caption(), caption) << index;
        EXPECT_EQ(frmGames->Label13[index].container(), &page()) << index;
    }
    EXPECT_EQ(frmGames->Label13[0].toolTipText(), "");
    // The user-defined stats' headings before a team's own names are read.
    const std::vector<std::pair<int, const char*>> user = {
        {3, "User 3"}, {2, "Tech"}, {1, "Layup"}, {4, "Dunk"}, {5, "Tie Up"}, {6, "User 1"}, {7, "User 1"}};
    for (const auto& [index, caption] : user)
        EXPECT_EQ(frmGames->lblUserDef[index].caption(), caption) << index;
}

// Each box with its counters beside it, its check box, and its heading: the "Swap 2FGA and FGA"
// command moves these by their Left alone, so a box and its partner share a row.
TEST_F(GamesStatDesignTest, EveryStatBoxHasCountersAndACheckBox) {
    for (int i = 0; i <= 39; ++i) {
        forms::Control& box = at("txtAtBats", i);
        EXPECT_EQ(box.container(), &page()) << i;
        EXPECT_EQ(box.width(), 400) << i;
        EXPECT_FALSE(at("Check1", i).visible()) << i;
    }
    for (int i = 0; i <= 51; ++i) {
        if (i > 39 && i < 50) continue;
        for (const char* counter : {"cmdSpinUp", "cmdSpinDn"}) {
            forms::Control& c = at(counter, i);
            EXPECT_FALSE(c.visible()) << counter << i;
            EXPECT_EQ(c.width(), 195) << counter << i;
            EXPECT_EQ(c.height(), 150) << counter << i;
        }
    }
    for (int i = 0; i <= 39; ++i)
        EXPECT_EQ(at("cmdSpinUp", i).top(), at("txtAtBats", i).top()) << i;
    EXPECT_EQ(at("cmdSpinUp", 50).top(), frmGames->txtFG[0].top());
    EXPECT_EQ(at("cmdSpinUp", 51).top(), frmGames->txtFG[1].top());
    for (int i : {3, 4})
        EXPECT_EQ(at("Check1", i).left(), at("txtAtBats", i).left() + 100) << i;
    // Not swapped as designed: the field-goal boxes stand left of the two-point boxes.
    EXPECT_LT(frmGames->txtFG[0].left(), frmGames->txtAtBats[4].left());
    EXPECT_EQ(frmGames->txtFG[0].top(), frmGames->txtAtBats[4].top());
    EXPECT_EQ(frmGames->txtFG[1].top(), frmGames->txtAtBats[3].top());
    EXPECT_EQ(frmGames->Label13[40].left(), frmGames->txtFG[0].left());
    EXPECT_EQ(frmGames->Label13[41].left(), frmGames->txtFG[1].left());
    EXPECT_EQ(frmGames->Label13[4].left(), frmGames->txtAtBats[4].left());
    EXPECT_EQ(frmGames->Label13[5].left(), frmGames->txtAtBats[3].left());
    EXPECT_EQ(frmGames->txtDisq.text(), "");
    EXPECT_EQ(frmGames->txtFG[0].text(), "");
    EXPECT_EQ(frmGames->txtFG[1].text(), "");
}

}  // namespace
