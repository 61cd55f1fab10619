// The game window's lists and side scoring columns as designed: captions, states and the places
// that the window's layout rules take for granted.
#include "game/frmgames.h"
#include "platform/testkit/design_values.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

namespace {

class RosterDesignTest : public testkit::ProgramTest {
protected:
    static forms::Control& c(std::string_view name, int index = -1) { return frmGames->control(name, index); }
    static int right(const forms::Control& x) { return x.left() + x.width(); }
};

constexpr const char* Grey = "12632256";  // &HC0C0C0

// Design values as the window's descriptions state them.
const testkit::DesignValue kDesign[] = {
    {"lblGameList", -1, "Caption", "Game List"},
    {"lblGameNo", -1, "Caption", "10"},
    {"Label11", -1, "Caption", "of"},
    {"lblGameCount", -1, "Caption", "100"},
    {"lstGames", -1, "Visible", "True"},
    {"lstGames", -1, "Tag", ""},
    {"lstAddPlayers", -1, "Visible", "False"},
    {"cmdGameClose", -1, "Caption", "E&xit Game"},
    {"cmdAddPlayer", -1, "Caption", "Add &Player"},
    {"cmdSaveGame", -1, "Caption", "&Add Game"},
    {"cmdSaveOpponent", -1, "Caption", "&Add Game"},
    {"cmdSub", -1, "Caption", "< Score >"},
    {"cmdOpponent", 0, "Caption", "Oppnt"},
    {"cmdOpponent", 1, "Caption", "Games"},
    {"cmdOpponent", 0, "Tag", ""},
    {"lblOpenOpponent", -1, "Caption", "+ Open Opponent"},
    {"lblHomeName", -1, "Caption", "Line Up"},
    {"lblHomeName", -1, "Alignment", "0"},
    {"lblVisitorName", -1, "Caption", "Line Up"},
    {"lblBench", 0, "Caption", "Bench"},
    {"lblBench", 1, "Caption", "Bench"},
    {"lblAdd", 0, "Caption", "^ Add"},
    {"lblAdd", 1, "Caption", "^ Add"},
    {"lblAdd", 2, "Caption", "Add >"},
    {"lblAdd", 2, "Visible", "False"},
    {"lstOrder", -1, "Visible", "True"},
    {"lstOrder", -1, "Tag", ""},
    {"GameMode3D3", 0, "Value", "False"},
    {"pctTallmark", 1, "Visible", "False"},
    {"lstPlays", -1, "Visible", "False"},
    {"lstPlays", -1, "Tag", "-1"},
    {"lblRight", 0, "Caption", "Made"},
    {"lblRight", 1, "Caption", "Shot Missed"},
    {"lblRight", 2, "Caption", "FT"},
    {"lblRight", 3, "Caption", "P"},
    {"lblRight", 4, "Caption", "P"},
    {"lblRight", 5, "Caption", "C"},
    {"lblRight", 6, "Caption", "C"},
    {"lblRight", 7, "Caption", "U"},
    {"lblRight", 8, "Caption", "L"},
    {"lblRight", 9, "Caption", "-"},
    {"lblRight", 10, "Caption", "+"},
    {"lblOption2", 0, "Caption", "Block"},
    {"lblOption2", 0, "Tag", ""},
    {"lblOption2", 1, "Caption", "OR"},
    {"lblOption2", 2, "Caption", "DR"},
    {"lblOption2", 3, "Caption", "Assist"},
    {"lblOption2", 4, "Caption", "TO"},
    {"lblOption2", 5, "Caption", "Steal"},
    {"lblOption2", 6, "Caption", "DE"},
    {"lblOption2", 8, "Caption", "PF"},
    {"lblOption2", 12, "Caption", "Rebound"},
    {"lblOptionTChrg", 0, "Caption", "TC"},
    {"lblOptionTChrg", 1, "Caption", "OF"},
    {"lblOptions", 6, "Caption", "DE"},
    {"lblOptions", 7, "Caption", "UDef"},
    {"lblOptions", 7, "Visible", "False"},
    {"cmdLive", 6, "Caption", "Clear"},
    {"cmdLive", 6, "Visible", "False"},
    {"cmdLive", 7, "Caption", "Plays"},
    {"cmdLive", 7, "Visible", "False"},
    {"cmbLeft", 1, "Caption", "Layup"},
    {"cmbLeft", 2, "Caption", "2FG"},
    {"cmbLeft", 3, "Caption", "3FG"},
    {"cmbLeft", 4, "Caption", "Dunk"},
    {"cmbLeft", 1, "ForeColor", "128"},
    {"cmbLeft", 4, "ForeColor", "128"},
};

TEST_F(RosterDesignTest, ControlsCarryTheirDesignValues) { testkit::expectDesignValues(*frmGames, kDesign); }

// With the lists shown the side scoring buttons are hidden, grey when they show.
TEST_F(RosterDesignTest, SideScoringButtonsStartHiddenAndGrey) {
    const std::pair<const char*, std::vector<int>> sets[] = {
        {"lblRight", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"lblOption2", {0, 1, 2, 3, 4, 5, 6, 8, 12}},
        {"lblOptionTChrg", {0, 1}},
        {"cmbLeft", {1, 2, 3, 4}},
    };
    for (const auto& [name, indexes] : sets)
        for (int i : indexes) {
            EXPECT_FALSE(c(name, i).visible()) << name << "(" << i << ")";
            EXPECT_EQ(c(name, i).property("BackColor"), Grey) << name << "(" << i << ")";
        }
    EXPECT_FALSE(frmGames->cmbLeft.exists(0));  // its Click(0) is only called from code
}

TEST_F(RosterDesignTest, OrderArrowsAreThreeStepSpins) {
    for (int i : {0, 1}) {
        const forms::VScrollBar& s = frmGames->VScroll3[i];
        EXPECT_EQ(s.min(), -1);
        EXPECT_EQ(s.max(), 1);
        EXPECT_EQ(s.smallChange(), 1);
        EXPECT_EQ(s.largeChange(), 1);
        EXPECT_EQ(s.value(), 0);
    }
}

TEST_F(RosterDesignTest, ListsAndButtonsSitInTheirContainers) {
    const std::pair<const char*, std::vector<std::pair<const char*, int>>> holders[] = {
        {"Panel3D3",
         {{"lstGames", -1},
          {"cmdGameClose", -1},
          {"lstAddPlayers", -1},
          {"lstOpponent", -1},
          {"lstOpponentGames", -1},
          {"lstOpponentAdd", -1},
          {"cmdOpponent", 0},
          {"cmdOpponent", 1},
          {"VScroll3", 1},
          {"cmdSaveOpponent", -1},
          {"lblOpenOpponent", -1},
          {"lblVisitorName", -1},
          {"lblAdd", 1},
          {"lblBench", 1},
          {"lstPlays", -1},
          {"GameMode3D3", 0},
          {"lblOption2", 3},
          {"lblRight", 1},
          {"lblRight", 4},
          {"lblRight", 8},
          {"cmbLeft", 1},
          {"lblOptionTChrg", 0},
          {"cmdLive", 7}}},
        {"Picture4",
         {{"lstOrder", -1},
          {"cmdAddPlayer", -1},
          {"cmdSub", -1},
          {"cmdSaveGame", -1},
          {"lblAdd", 0},
          {"lblBench", 0},
          {"lblOption2", 5},
          {"lblRight", 0},
          {"lblRight", 3},
          {"lblRight", 7},
          {"lblOption2", 8},
          {"lblOptions", 7},
          {"cmdLive", 6}}},
    };
    for (const auto& [holder, members] : holders)
        for (const auto& [name, index] : members) {
            const forms::Control* in = c(name, index).container();
            ASSERT_NE(in, nullptr) << name;
            EXPECT_EQ(in->name(), holder) << name << "(" << index << ")";
        }
    EXPECT_EQ(c("lstOrder").container()->index(), 0);
}

// The places the layout rules keep, so that the first layout moves nothing.
TEST_F(RosterDesignTest, PlacesFollowTheLayoutRules) {
    FrmGames& g = *frmGames;
    const int bottomLine = g.Panel3D3.height() - g.cmdGameClose.height() - 150;
    EXPECT_EQ(g.cmdGameClose.top(), bottomLine);
    using Controls = std::initializer_list<const forms::Control*>;
    for (const forms::Control* b : Controls{&g.cmdAddPlayer, &g.cmdSaveGame, &g.cmdSub})
        EXPECT_EQ(b->top(), bottomLine - g.Picture4[0].top()) << b->name();
    EXPECT_EQ(g.cmdOpponent[1].top(), bottomLine);
    EXPECT_EQ(g.cmdSaveOpponent.top(), bottomLine);
    EXPECT_EQ(g.lblOpenOpponent.top(), bottomLine);
    EXPECT_EQ(g.lstGames.height(), bottomLine - g.lstGames.top() - 150);
    EXPECT_EQ(g.lstOpponentGames.height(), g.lstGames.height());

    // Line-up list at 330 in its picture; opponent list 20 higher; save button beside the add button.
    EXPECT_EQ(g.lstOrder.left(), 0);
    EXPECT_EQ(g.lstOrder.top(), 330);
    EXPECT_EQ(g.lstOpponent.top(), g.Picture4[0].top() + g.lstOrder.top() - 20);
    EXPECT_EQ(g.cmdAddPlayer.left(), g.lstOrder.left());
    EXPECT_EQ(g.cmdSaveGame.left(), right(g.cmdAddPlayer) + 10);
    EXPECT_EQ(g.cmdSaveGame.width(), g.Picture4[0].width() - right(g.cmdAddPlayer) - 20);

    // The opponent column hangs on the opponent list's left edge.
    const int x = g.lstOpponent.left();
    EXPECT_EQ(g.lblVisitorName.left(), x + 100);
    EXPECT_EQ(g.lstOpponentGames.left(), x);
    EXPECT_EQ(g.lstOpponentAdd.left(), x);
    EXPECT_EQ(g.cmdOpponent[1].left(), x + 40);
    EXPECT_EQ(g.cmdSaveOpponent.left(), right(g.cmdOpponent[1]) + 20);
    EXPECT_EQ(g.lblOpenOpponent.left(), g.cmdOpponent[1].left());
    EXPECT_EQ(g.lblBench[1].left(), g.lstOpponentAdd.left());
}

TEST_F(RosterDesignTest, SideScoringColumnsHangOnMadeAndShotMissed) {
    FrmGames& g = *frmGames;
    const forms::Label& made = g.lblRight[0];
    const forms::Label& missed = g.lblRight[1];
    EXPECT_EQ(right(missed), g.Panel3D3.width() - 70);
    using Controls = std::initializer_list<const forms::Control*>;
    for (const forms::Control* b :
         Controls{&g.cmdLive[7], &g.lblOption2[0], &g.lblOptionTChrg[0], &g.lblRight[4], &g.lblOption2[3],
                  &g.cmbLeft[1], &g.cmbLeft[2], &g.cmbLeft[3], &g.cmbLeft[4]})
        EXPECT_EQ(b->left(), missed.left()) << b->name() << "(" << b->index() << ")";
    EXPECT_EQ(g.cmdLive[7].height(), g.cmdLive[6].height());
    EXPECT_EQ(right(g.lblOption2[6]), right(missed));
    EXPECT_EQ(right(g.lblRight[8]), right(missed));
    EXPECT_EQ(g.lblRight[6].left(), right(g.lblRight[4]) - 3);
    EXPECT_EQ(g.lblRight[7].left(), made.left());
    EXPECT_EQ(g.lblRight[5].left(), right(g.lblRight[7]) - 10);
    EXPECT_EQ(right(g.lblRight[3]), right(made));
    EXPECT_EQ(right(g.lblOption2[8]), right(made) + 2);
    // The small qualifier buttons sit on the big ones: 3 and 7 on "Made", 4 and 8 on "Shot Missed".
    for (int i : {3, 7}) {
        EXPECT_GE(g.lblRight[i].top(), made.top());
        EXPECT_LE(g.lblRight[i].top() + g.lblRight[i].height(), made.top() + made.height());
    }
    for (int i : {4, 8}) {
        EXPECT_GE(g.lblRight[i].top(), missed.top());
        EXPECT_LE(g.lblRight[i].top() + g.lblRight[i].height(), missed.top() + missed.height());
    }
    // Side scoring shows "Assist" only when it fits above the bottom line of Picture4(0).
    EXPECT_LT(g.lblOption2[3].top() + g.lblOption2[3].height() + g.cmdSub.height(), g.Picture4[0].height());
}

}  // namespace
