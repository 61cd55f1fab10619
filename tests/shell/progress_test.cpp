#include "shell/progress.h"

#include "platform/forms/form_ref.h"
#include "platform/testkit/program_test.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Stands for the game window: ShowProgress only reads its place and size.
class GameWindowStandIn : public forms::Form {
public:
    GameWindowStandIn() : forms::Form("frmGames") {}
};

class ProgressTest : public testkit::ProgramTest {
protected:
    FrmStatus& status() { return frmStatus.get(); }
    WindowBox statusBox() { return {status().left(), status().top(), status().width(), status().height()}; }
};

struct ShowCase {
    const char* name;
    int16_t percent;
    int barWidth;
    std::string percentText;
};

class ProgressShow : public ProgressTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ProgressShow, SetsBarPercentAndTextAndShowsCancel) {
    const ShowCase& c = GetParam();
    status().cmdCancelit.setVisible(false);
    ShowProgress(c.percent, 1, "Saving Lions");
    EXPECT_TRUE(status().visible());
    EXPECT_TRUE(status().cmdCancelit.visible());
    EXPECT_EQ(status().pctBar.width(), c.barWidth);
    EXPECT_EQ(status().lblPercent.caption(), c.percentText);
    EXPECT_EQ(status().lblStatus.caption(), "Saving Lions");
}

INSTANTIATE_TEST_SUITE_P(Percents, ProgressShow,
                         ::testing::Values(ShowCase{"Zero", 0, 0, "0%"}, ShowCase{"Some", 37, 1480, "37%"},
                                           ShowCase{"Full", 100, 4000, "100%"}),
                         [](const auto& row) { return std::string(row.param.name); });

class ProgressHide : public ProgressTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(ProgressHide, AboveHundredHidesResetsAndClearsTheCancelRequest) {
    ShowProgress(60, 1, "Archiving");
    status().cmdCancelit.setTag(kCancelRequest);
    ShowProgress(GetParam(), 1, "ignored");
    EXPECT_FALSE(status().visible());
    EXPECT_EQ(status().lblPercent.caption(), "0%");
    EXPECT_EQ(status().pctBar.width(), 4);
    EXPECT_EQ(status().cmdCancelit.tag(), "");
    EXPECT_EQ(status().lblStatus.caption(), "Archiving");
}

INSTANTIATE_TEST_SUITE_P(Values, ProgressHide, ::testing::Values(int16_t{101}, int16_t{32767}));

TEST_F(ProgressTest, NegativePercentIsOutsideTheContractAndRaises) {
    try {
        ShowProgress(-1, 1, "");
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrInvalidPropertyValue);
    }
}

struct PlaceCase {
    const char* name;
    WindowBox status;
    WindowBox target;
    bool atGameWindow;
    int left;
    int top;
};

class StatusPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(StatusPlace, FollowsTheTargetWindow) {
    const PlaceCase& c = GetParam();
    WindowBox place = statusWindowPlace(c.status, c.target, c.atGameWindow);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
    EXPECT_EQ(place.width, c.status.width);
    EXPECT_EQ(place.height, c.status.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StatusPlace,
    ::testing::Values(
        // Room above the game window: just above it with a 300-twip gap.
        PlaceCase{"AboveGameWindow", {0, 0, 4000, 1500}, {1000, 2000, 9000, 6000}, true, 3500, 200},
        // No room above: centred on the game window, 300 twips low.
        PlaceCase{"OnGameWindow", {0, 0, 4000, 1500}, {1000, 1000, 9000, 6000}, true, 3500, 3550},
        PlaceCase{"GameWindowTopEqualsHeight", {0, 0, 4000, 1500}, {0, 1500, 8000, 5000}, true, 2000, 3550},
        PlaceCase{"MainWindow", {0, 0, 4800, 2430}, {600, 300, 12000, 9000}, false, 4200, 3885}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ProgressTest, PlacementOtherThanTwoCentresOnTheMainWindow) {
    Mainmenu->move(600, 300, 12000, 9000);
    const WindowBox expected = statusWindowPlace(statusBox(), {600, 300, 12000, 9000}, false);
    for (int16_t placement : {int16_t{0}, int16_t{1}, int16_t{5}}) {
        status().move(0, 0);
        ShowProgress(10, placement, "");
        EXPECT_EQ(status().left(), expected.left) << placement;
        EXPECT_EQ(status().top(), expected.top) << placement;
    }
}

TEST_F(ProgressTest, PlacementTwoFollowsTheGameWindowWhileItIsLoaded) {
    Mainmenu->move(0, 0, 12000, 9000);
    ShowProgress(10, 2, "");  // no game window: the main window
    EXPECT_EQ(status().top(), statusWindowPlace(statusBox(), {0, 0, 12000, 9000}, false).top);

    forms::Form& game = forms::loadForm(std::make_unique<GameWindowStandIn>());
    game.move(500, 3000, 10000, 6000);
    ShowProgress(20, 2, "Posting box score");
    const WindowBox expected = statusWindowPlace(statusBox(), {500, 3000, 10000, 6000}, true);
    EXPECT_EQ(status().left(), expected.left);
    EXPECT_EQ(status().top(), 3000 - status().height() - 300);
}

TEST_F(ProgressTest, TheSameCallTwiceLeavesTheWindowWhereItWas) {
    ShowProgress(40, 1, "Step");
    const WindowBox first = statusBox();
    ShowProgress(40, 1, "Step");
    EXPECT_EQ(status().left(), first.left);
    EXPECT_EQ(status().top(), first.top);
    EXPECT_EQ(status().pctBar.width(), 1600);
    EXPECT_TRUE(status().visible());
}

TEST_F(ProgressTest, AWindowTheUserMovedReturnsAtTheNextUpdate) {
    ShowProgress(40, 1, "Step");
    const WindowBox placed = statusBox();
    status().userMove(100, 100);
    ShowProgress(50, 1, "Step");
    EXPECT_EQ(status().left(), placed.left);
    EXPECT_EQ(status().top(), placed.top);
}

TEST_F(ProgressTest, CancelRequestsTheStopWritesTheStatusLineAndHides) {
    ShowProgress(30, 1, "Copying");
    Mainmenu->show();  // another window comes to the front over the status window

    ASSERT_TRUE(status().cmdCancelit.userClick());

    EXPECT_EQ(status().cmdCancelit.tag(), "cancel");
    EXPECT_EQ(status().lblStatusLine.caption(), "Canceling ..  Please Wait");
    EXPECT_FALSE(status().visible());
    EXPECT_EQ(status().lblPercent.caption(), "1%");
    EXPECT_EQ(status().lblStatus.caption(), "");
}

TEST_F(ProgressTest, ActivatingTheWindowClearsAPendingCancel) {
    ShowProgress(30, 1, "Copying");
    ASSERT_TRUE(status().cmdCancelit.userClick());
    ASSERT_EQ(status().cmdCancelit.tag(), "cancel");
    status().show();
    EXPECT_EQ(status().cmdCancelit.tag(), "");
}

// A long job as the program runs one: a step, a yield, a look at the request.
TEST_F(ProgressTest, AJobStopsAtTheStepWhereTheUserCancelled) {
    driver().whenWaiting([] {});
    driver().whenWaiting([] {});
    driver().whenWaiting([this] { status().cmdCancelit.userClick(); });
    int stepsDone = 0;
    for (int16_t step = 1; step <= 10; ++step) {
        ShowProgress(static_cast<int16_t>(step * 10), 1, "Step " + std::to_string(step));
        forms::doEvents();
        if (status().cmdCancelit.tag() == kCancelRequest) {
            status().cmdCancelit.setTag("");
            break;
        }
        ++stepsDone;
    }
    ShowProgress(101, 0, "");
    EXPECT_EQ(stepsDone, 2);
    EXPECT_FALSE(status().visible());
    EXPECT_EQ(status().lblStatusLine.caption(), "Canceling ..  Please Wait");
}

}  // namespace
