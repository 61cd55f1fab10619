// The topmost helper, the video controls strip and the two video windows that host it.
#include "video/frmmediaplayer.h"
#include "video/frmvideocontrols.h"
#include "video/frmvideolan.h"
#include "video/program_windows.h"
#include "video/video_controls.h"
#include "video_test_support.h"

#include <gtest/gtest.h>

namespace videotest {
namespace {

using Texts = std::vector<std::string>;

struct TopmostCase {
    const char* name;
    bool flag;
    int result;
    std::string recorded;
};

class Topmost : public VideoTest, public ::testing::WithParamInterface<TopmostCase> {};

TEST_P(Topmost, SetsTheWindowAndReturnsTheSystemsResultOnlyWhenRaising) {
    forms::Form& window = *game;
    window.setTopmost(!GetParam().flag);
    EXPECT_EQ(SetWindowTopmost(window, GetParam().flag), GetParam().result);
    EXPECT_EQ(window.topmost(), GetParam().flag);
    EXPECT_EQ(driver().topmostCalls(), Texts{GetParam().recorded});
}

INSTANTIATE_TEST_SUITE_P(Video, Topmost,
                         ::testing::Values(TopmostCase{"Raise", true, 1, "frmGames on"},
                                           TopmostCase{"Lower", false, 0, "frmGames off"}),
                         [](const auto& row) { return row.param.name; });

struct TopButtonCase {
    const char* name;
    std::string caption;
    std::string after;
    bool topmost;
};

class TopButton : public VideoTest, public ::testing::WithParamInterface<TopButtonCase> {};

TEST_P(TopButton, OnlyExactlyTopRaisesTheStrip) {
    frmVideoControls->cmdTop.setCaption(GetParam().caption);
    press(frmVideoControls->cmdTop);
    EXPECT_EQ(frmVideoControls->cmdTop.caption(), GetParam().after);
    EXPECT_EQ(frmVideoControls->topmost(), GetParam().topmost);
}

INSTANTIATE_TEST_SUITE_P(Video, TopButton,
                         ::testing::Values(TopButtonCase{"Top", "Top", "Reg", true},
                                           TopButtonCase{"Reg", "Reg", "Top", false},
                                           TopButtonCase{"LowerCaseTop", "top", "Top", false}),
                         [](const auto& row) { return row.param.name; });

TEST_F(VideoTest, TheMediaPlayerOpensTheStripAtTheGameWindowsCornerAndClosesIt) {
    frmMediaPlayer->show();
    FrmVideoControls* strip = frmVideoControls.loaded();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->tag(), "");
    // Right edge on the game window's (1000 + 12000), bottom 200 above its bottom (500 + 9000).
    EXPECT_EQ(strip->left() + strip->width(), 13000);
    EXPECT_EQ(strip->top() + strip->height(), 9300);
    EXPECT_TRUE(strip->visible());
    EXPECT_TRUE(strip->topmost());
    EXPECT_EQ(strip->cmdTop.caption(), "Reg");
    EXPECT_TRUE(game->cmdReplay.visible());
    EXPECT_EQ(game->cmdReplay.caption(), "Replay");

    press(strip->cmdExit);
    forms::collectUnloaded();
    EXPECT_EQ(frmMediaPlayer.loaded(), nullptr);
    EXPECT_EQ(frmVideoControls.loaded(), nullptr);
    EXPECT_EQ(game->cmdClock[3].caption(), "Camera");
}

TEST_F(VideoTest, TheReviewWindowTakesThePreferencesStreamAndMarksTheStrip) {
    prefs->lblPartnerLink.setCaption("https://stream.example.com/live");
    frmVideoLAN->show();
    EXPECT_EQ(frmVideoLAN->player().url(), "https://stream.example.com/live");
    EXPECT_EQ(frmVideoControls->tag(), "VLC");
    EXPECT_TRUE(game->imgPlayVideo.visible());
    EXPECT_EQ(game->cmdClock[3].caption(), "Play");
    EXPECT_EQ(game->cmdClock[3].tag(), "Play");

    press(frmVideoLAN->cmdClose);
    forms::collectUnloaded();
    EXPECT_EQ(frmVideoControls.loaded(), nullptr);
    EXPECT_EQ(game->cmdReplay.caption(), "Post Online");
    EXPECT_EQ(game->cmdClock[3].caption(), "Camera");
}

TEST_F(VideoTest, TheReviewWindowPlaysNoStreamWhileNoneIsSet) {
    frmVideoLAN->show();
    EXPECT_EQ(frmVideoLAN->player().url(), "");
}

struct HostCase {
    const char* name;
    std::string tag;
    bool reviewWindowMaximized;
};

class StripHost : public VideoTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(StripHost, ExactlyVlcMeansTheReviewWindow) {
    frmMediaPlayer->show();
    frmVideoLAN->show();
    frmVideoControls->setTag(GetParam().tag);
    press(frmVideoControls->cmdSize[0]);
    EXPECT_EQ(frmVideoLAN->windowState() == forms::vbMaximized, GetParam().reviewWindowMaximized);
    EXPECT_EQ(frmMediaPlayer->windowState() == forms::vbMaximized, !GetParam().reviewWindowMaximized);
}

INSTANTIATE_TEST_SUITE_P(Video, StripHost,
                         ::testing::Values(HostCase{"Vlc", "VLC", true}, HostCase{"LowerCase", "vlc", false},
                                           HostCase{"LeadingBlank", " VLC", false},
                                           HostCase{"Empty", "", false}),
                         [](const auto& row) { return row.param.name; });

TEST_F(VideoTest, SizeButtonFollowsTheHostsOwnState) {
    frmMediaPlayer->show();
    FrmVideoControls& strip = *frmVideoControls;
    press(strip.cmdSize[0]);
    EXPECT_EQ(frmMediaPlayer->windowState(), forms::vbMaximized);
    EXPECT_EQ(strip.cmdSize[0].caption(), "Std");
    frmMediaPlayer->setWindowState(forms::vbNormal);  // the user restores it by its title bar
    press(strip.cmdSize[0]);
    EXPECT_EQ(frmMediaPlayer->windowState(), forms::vbMaximized);
    EXPECT_EQ(strip.cmdSize[0].caption(), "Std");
    press(strip.cmdSize[0]);
    EXPECT_EQ(frmMediaPlayer->windowState(), forms::vbNormal);
    EXPECT_EQ(strip.cmdSize[0].caption(), "Max");
}

TEST_F(VideoTest, ZoomTogglesThePlayersFullScreenAndKeepsItsCaption) {
    frmMediaPlayer->show();
    press(frmVideoControls->cmdSize[1]);
    EXPECT_TRUE(frmMediaPlayer->player().fullScreen());
    press(frmVideoControls->cmdSize[1]);
    EXPECT_FALSE(frmMediaPlayer->player().fullScreen());
    EXPECT_EQ(frmVideoControls->cmdSize[1].caption(), "Zoom");
}

struct PlayCase {
    const char* name;
    std::string hostCaption;
    std::string url;
};

class PlayButton : public VideoTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayButton, LoadsTheCaptionsFileOnlyWhenOneIsChosenThenPressesTheVideoButton) {
    game->show();
    frmMediaPlayer->show();
    frmMediaPlayer->player().setUrl("/videos/first.mp4");
    frmMediaPlayer->setCaption(GetParam().hostCaption);
    press(frmVideoControls->cmdPlay);
    EXPECT_EQ(frmMediaPlayer->player().url(), GetParam().url);
    EXPECT_EQ(game->presses, Texts{"cmdClock(3)"});
    EXPECT_TRUE(game->txtEvents.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Video, PlayButton,
                         ::testing::Values(PlayCase{"NoVideoChosen", "Media Player", "/videos/first.mp4"},
                                           PlayCase{"SameFile", "/videos/first.mp4", "/videos/first.mp4"},
                                           PlayCase{"OtherFile", "/videos/second.mp4", "/videos/second.mp4"}),
                         [](const auto& row) { return row.param.name; });

TEST_F(VideoTest, ReplayPressesTheGameWindowsReplayAndFastForwardLeavesItsWord) {
    game->show();
    frmMediaPlayer->show();
    game->cmdReplay.setCaption("Post Online");
    press(frmVideoControls->cmdReplay);
    EXPECT_EQ(game->presses, Texts{"cmdReplay Replay"});
    EXPECT_TRUE(game->txtEvents.hasFocus());

    frmVideoControls->setFocus();
    frmVideoControls->cmdClock.setFocus();
    press(frmVideoControls->cmdFastforward);
    EXPECT_EQ(game->lblTime.tag(), "Media Fastplay 1");
    EXPECT_TRUE(frmVideoControls->cmdClock.hasFocus()) << "fast forward leaves the focus where it was";
}

TEST_F(VideoTest, TheStripMirrorsTheGameClockEveryHalfSecond) {
    frmMediaPlayer->show();
    game->cmdClock[0].setCaption("S&top");
    game->cmdClock[0].setBackColor(0x00FF00);
    game->imgPlayVideo.setPicture("pause.bmp");
    game->lblElapsedTime.setCaption("0:12");
    driver().tick(499);
    EXPECT_EQ(frmVideoControls->cmdClock.caption(), "Clock");
    driver().tick(1);
    EXPECT_EQ(frmVideoControls->cmdClock.caption(), "S&top");
    EXPECT_EQ(frmVideoControls->cmdClock.backColor(), 0x00FF00u);
    EXPECT_EQ(frmVideoControls->cmdPlay.picture(), "pause.bmp");
    EXPECT_EQ(frmVideoControls->caption(), " Video Controls: 0:12");
}

struct SwapCase {
    const char* name;
    std::string period;
    std::string caption;  // the window's caption afterwards; the player then plays it
    std::string shownPeriod;
    std::string delay;
};

class SwapVideo : public VideoTest, public ::testing::WithParamInterface<SwapCase> {};

// Videos for periods 1 and 3 only; their delays 4 and 9.
TEST_P(SwapVideo, ShowsTheVideoOfTheGamesPeriodOrTheNearestEarlierOne) {
    FrmMediaPlayer& player = *frmMediaPlayer;
    player.lblVideo[0].setCaption("/videos/q1.mp4");
    player.Text1[0].setText("4");
    player.lblVideo[2].setCaption("/videos/q3.mp4");
    player.Text1[2].setText("9");
    game->Label14[4].setCaption(GetParam().period);
    press(player.cmdSwapVideo);
    EXPECT_EQ(player.caption(), GetParam().caption);
    EXPECT_EQ(player.player().url(), GetParam().caption);
    EXPECT_EQ(player.lblQtr.caption(), GetParam().shownPeriod);
    EXPECT_EQ(player.txtDelay.text(), GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(Video, SwapVideo,
                         ::testing::Values(SwapCase{"OwnVideo", "3", "/videos/q3.mp4", "3", "9"},
                                           SwapCase{"EarlierVideo", "2", "/videos/q1.mp4", "1", "4"},
                                           SwapCase{"OvertimeUsesTheLastSlot", "7", "/videos/q3.mp4", "3",
                                                    "9"}),
                         [](const auto& row) { return row.param.name; });

TEST_F(VideoTest, SwapVideoLeavesAPlayerAloneThatPlaysTheRightFile) {
    FrmMediaPlayer& player = *frmMediaPlayer;
    player.lblVideo[0].setCaption("/videos/q1.mp4");
    player.player().setUrl("/videos/q1.mp4");
    press(player.cmdSwapVideo);
    ASSERT_EQ(players.made.size(), 1u);
    EXPECT_EQ(players.made[0]->loads, 1);
}

}  // namespace
}  // namespace videotest
