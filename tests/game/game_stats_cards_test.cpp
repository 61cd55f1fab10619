// The court panels' player cards laid out for the photo, rebound, +/- and run options.
#include "game/frmgames.h"
#include "game/player_cards.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

class CardsTest : public testkit::ProgramTest {
protected:
    FrmGames& games() { return *frmGames; }
    int width(int side) { return games().pctStats[6 + side].width(); }
    // Left, Top, Width, Height, FontSize, Visible and caption of every card element.
    std::vector<std::tuple<int, int, int, int, float, bool, std::string>> geometry() {
        std::vector<std::tuple<int, int, int, int, float, bool, std::string>> out;
        for (forms::Control* c : games().controls()) {
            const auto* label = dynamic_cast<const forms::Label*>(c);
            out.emplace_back(c->left(), c->top(), c->width(), c->height(), c->font().size, c->visible(),
                             label ? label->caption() : "");
        }
        return out;
    }
};

struct ArrangementCase {
    const char* name;
    CardOptions options;
    const char* foulsCaption;
    double pointsShare;
    bool reboundsShown;
};

class ArrangementTest : public CardsTest, public ::testing::WithParamInterface<ArrangementCase> {};

TEST_P(ArrangementTest, EveryCard) {
    const ArrangementCase& c = GetParam();
    for (int run = 0; run < 3; ++run)
        layoutPlayerCards(c.options);
    for (int side = 0; side < 2; ++side) {
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("side " + std::to_string(side) + " card " + std::to_string(k));
            const int zero = k - 1 + 5 * side, one = k + 5 * side, reb = k + 9 + 5 * side;
            const forms::Label& ptsHead = games().lblPicPts[zero];
            EXPECT_EQ(games().lblPicHead[one].caption(), c.foulsCaption);
            EXPECT_EQ(ptsHead.width(), static_cast<int>(c.pointsShare * width(side) + 0.5));
            EXPECT_EQ(games().lblPts[zero].width(), ptsHead.width());
            if (side == 1) {
                EXPECT_EQ(ptsHead.left(), width(1) - ptsHead.width() - 15);
                EXPECT_EQ(games().lblPts[zero].left(), ptsHead.left());
            }
            const forms::Image& photo = side == 0 ? games().PhotoHome[k] : games().PhotoVisitor[k];
            EXPECT_EQ(photo.visible(), c.options.photos);
            EXPECT_EQ(games().lblPicPts[reb].visible(), c.reboundsShown);
            EXPECT_EQ(games().lblPts[reb].visible(), c.reboundsShown);
            EXPECT_EQ(games().lblPts[reb + 10].visible(), c.reboundsShown);
            if (!c.options.photos) {
                EXPECT_EQ(games().lblName[one].width(), width(side) - (side == 0 ? 20 : 80));
                if (side == 1) {
                    EXPECT_EQ(games().lblName[one].left(), 20);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangementTest,
    ::testing::Values(
        ArrangementCase{"WideWhateverPlusAndRunSay", {false, false, true, true}, "FOULS", 0.4, false},
        ArrangementCase{"PhotosHideRebounds", {true, true, false, false}, "FOULS", 0.325, false},
        ArrangementCase{"PhotosWithPlusMinus", {true, false, true, false}, "PF", 0.285, false},
        ArrangementCase{"ReboundsWithoutPhotos", {false, true, false, false}, "FOULS", 0.325, true},
        ArrangementCase{"ReboundsWithRun", {false, true, false, true}, "PF", 0.285, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CardsTest, WideFoulsColumns) {
    layoutPlayerCards({});
    const forms::Label& homeHead = games().lblPicHead[2];
    EXPECT_EQ(homeHead.left(), games().lblPicPts[1].width());
    EXPECT_EQ(homeHead.width(), games().PhotoHome[2].left() + games().PhotoHome[2].width() - homeHead.left());
    EXPECT_EQ(homeHead.height(), games().lblPicPts[1].height());
    const forms::Label& homeFoul = games().lblFoul[1];
    EXPECT_EQ(homeFoul.left(), homeHead.left());
    EXPECT_EQ(homeFoul.width(), homeHead.width());
    EXPECT_EQ(homeFoul.top(), games().lblPicplus[2].top());
    EXPECT_EQ(homeFoul.font().size, games().lblPts[1].font().size);
    const forms::Label& visitorHead = games().lblPicHead[7];
    EXPECT_EQ(visitorHead.left(), 15);
    EXPECT_EQ(visitorHead.width(), width(1) - games().lblPicPts[6].width());
}

TEST_F(CardsTest, NarrowMovesOnlyTheVisitorsRunValues) {
    std::vector<int> homeRunLefts;
    for (int k = 1; k <= 5; ++k)
        homeRunLefts.push_back(games().lblRun[k - 1].left());
    layoutPlayerCards({false, true, true, false});
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(games().lblRun[k - 1].left(), homeRunLefts[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(games().lblRun[k + 4].left(), games().lblFoul[k + 4].left());
        const forms::Label& head = games().lblPicHead[k];
        EXPECT_EQ(head.left(), games().lblPicrun[k].left());
        EXPECT_EQ(head.width(), games().lblPicplus[k].width());
        EXPECT_EQ(games().lblFoul[k - 1].left(), head.left() + head.width());
        EXPECT_EQ(games().lblFoul[k - 1].width(), games().lblCombo[k - 1].width());
        EXPECT_EQ(games().lblFoul[k + 4].width(), games().lblPicplus[k + 5].width());
    }
}

TEST_F(CardsTest, ANarrowVisitorPanelKeepsTheNameWidthsButMovesThem) {
    games().pctStats[7].setWidth(games().PhotoVisitor[1].left() + games().PhotoVisitor[1].width() + 30);
    std::vector<int> widths;
    for (int k = 6; k <= 10; ++k)
        widths.push_back(games().lblName[k].width());
    layoutPlayerCards({true, false, false, false});
    const forms::Image& photo = games().PhotoVisitor[1];
    for (int k = 6; k <= 10; ++k) {
        EXPECT_EQ(games().lblName[k].width(), widths[static_cast<std::size_t>(k - 6)]);
        EXPECT_EQ(games().lblName[k].left(), photo.left() + photo.width() + 10);
    }
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(CardsTest, RepeatedRunsSettle) {
    for (CardOptions options :
         {CardOptions{true, false, true, true}, CardOptions{true, true, false, false},
          CardOptions{false, true, true, false}, CardOptions{false, false, false, false}}) {
        for (int run = 0; run < 3; ++run)
            layoutPlayerCards(options);
        const auto settled = geometry();
        layoutPlayerCards(options);
        EXPECT_EQ(geometry(), settled)
            << options.photos << options.rebounds << options.plusMinus << options.run;
    }
    // Without photos one run reaches the final layout.
    layoutPlayerCards({true, true, true, true});
    layoutPlayerCards({false, true, false, true});
    const auto once = geometry();
    layoutPlayerCards({false, true, false, true});
    EXPECT_EQ(geometry(), once);
}

TEST_F(CardsTest, ShowPlayerCardsReadsThePhotoPreference) {
    // "+/- Combos" and "Run (min)" are on by design; off, the cards take the medium arrangement.
    frmPrefs->chkPlayerStats[PlusMinusOption].setValue(forms::vbUnchecked);
    frmPrefs->chkPlayerStats[RunOption].setValue(forms::vbUnchecked);
    frmPrefs->chkLiveSettings[4].setValue(forms::vbChecked);
    ShowPlayerCards();
    EXPECT_TRUE(games().PhotoHome[3].visible());
    EXPECT_EQ(games().lblPicPts[0].width(), static_cast<int>(0.325 * width(0) + 0.5));
}

}  // namespace
