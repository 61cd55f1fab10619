// The topmost helper, the video controls strip and the two video windows that host it.
#include "game/frmgames.h"
#include "platform/rt/color.h"
#include "shell/frmprefs.h"
#include "video/frmmediaplayer.h"
#include "video/frmvideocontrols.h"
#include "video/frmvideolan.h"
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
    forms::Form& window = *frmGames;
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
    frmVideoControls->cmdTop.setValue(true);
    EXPECT_EQ(frmVideoControls->cmdTop.caption(), GetParam().after);
    EXPECT_EQ(frmVideoControls->topmost(), GetParam().topmost);
}

INSTANTIATE_TEST_SUITE_P(Video, TopButton,
                         ::testing::Values(TopButtonCase{"Top", "Top", "Reg", true},
                                           TopButtonCase{"Reg", "Reg", "Top", false},
                                           TopButtonCase{"LowerCaseTop", "top", "Top", false}),
                         [](const auto& row) { return row.param.name; });

TEST_F(VideoTest, TheMediaPlayerOpensTheStripAtTheGameWindowsCornerAndClosesIt) {
    loadPreferences();
    frmGames->move(1000, 500, 12000, 9000);
    frmGames->cmdReplay.setVisible(false);  // as the webcast window leaves it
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
    EXPECT_TRUE(frmGames->cmdReplay.visible());
    EXPECT_EQ(frmGames->cmdReplay.caption(), "Replay");

    frmGames->cmdClock[3].setCaption("Pause");
    strip->cmdExit.setValue(true);
    forms::collectUnloaded();
    EXPECT_EQ(frmMediaPlayer.loaded(), nullptr);
    EXPECT_EQ(frmVideoControls.loaded(), nullptr);
    EXPECT_EQ(frmGames->cmdClock[3].caption(), "Camera");
    EXPECT_TRUE(runs().empty()) << "opening and closing press no game window button";
}

TEST_F(VideoTest, TheReviewWindowTakesThePreferencesStreamAndMarksTheStrip) {
    frmPrefs->lblPartnerLink.setCaption("https://stream.example.com/live");
    frmVideoLAN->show();
    EXPECT_EQ(frmVideoLAN->player().url(), "https://stream.example.com/live");
    EXPECT_EQ(frmVideoControls->tag(), "VLC");
    EXPECT_TRUE(frmGames->imgPlayVideo.visible());
    EXPECT_TRUE(frmGames->cmdReplay.visible());
    EXPECT_EQ(frmGames->cmdReplay.caption(), "Replay");
    EXPECT_EQ(frmGames->cmdClock[3].caption(), "Play");
    EXPECT_EQ(frmGames->cmdClock[3].tag(), "Play");

    frmGames->cmdClock[3].setBackColor(0x00FFFF);  // the video follower colours the camera button
    frmVideoLAN->cmdClose.setValue(true);
    forms::collectUnloaded();
    EXPECT_EQ(frmVideoControls.loaded(), nullptr);
    EXPECT_EQ(frmGames->cmdReplay.caption(), "Post Online");
    EXPECT_EQ(frmGames->cmdClock[3].caption(), "Camera");
    EXPECT_EQ(frmGames->cmdClock[3].backColor(), rt::syscolor::ButtonFace);
}

struct NoStreamCase {
    const char* name;
    std::string link;  // empty: the preferences' link as designed
};

class NoStream : public VideoTest, public ::testing::WithParamInterface<NoStreamCase> {};

TEST_P(NoStream, TheReviewWindowPlaysNoStreamWhileNoneIsSet) {
    if (!GetParam().link.empty()) frmPrefs->lblPartnerLink.setCaption(GetParam().link);
    frmVideoLAN->show();
    EXPECT_EQ(frmVideoLAN->player().url(), "");
}

INSTANTIATE_TEST_SUITE_P(Video, NoStream,
                         ::testing::Values(NoStreamCase{"AsDesigned", ""},
                                           NoStreamCase{"NoneSet",
                                                        "http://  < click here to add streaming url >"}),
                         [](const auto& row) { return row.param.name; });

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
    frmVideoControls->cmdSize[0].setValue(true);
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
    strip.cmdSize[0].setValue(true);
    EXPECT_EQ(frmMediaPlayer->windowState(), forms::vbMaximized);
    EXPECT_EQ(strip.cmdSize[0].caption(), "Std");
    frmMediaPlayer->setWindowState(forms::vbNormal);  // the user restores it by its title bar
    strip.cmdSize[0].setValue(true);
    EXPECT_EQ(frmMediaPlayer->windowState(), forms::vbMaximized);
    EXPECT_EQ(strip.cmdSize[0].caption(), "Std");
    strip.cmdSize[0].setValue(true);
    EXPECT_EQ(frmMediaPlayer->windowState(), forms::vbNormal);
    EXPECT_EQ(strip.cmdSize[0].caption(), "Max");
}

TEST_F(VideoTest, ZoomTogglesThePlayersFullScreenAndKeepsItsCaption) {
    frmMediaPlayer->show();
    frmVideoControls->cmdSize[1].setValue(true);
    EXPECT_TRUE(frmMediaPlayer->player().fullScreen());
    frmVideoControls->cmdSize[1].setValue(true);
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
    loadPreferences();
    frmGames->show();
    frmMediaPlayer->show();
    frmMediaPlayer->player().setUrl("/videos/first.mp4");
    frmMediaPlayer->setCaption(GetParam().hostCaption);
    frmVideoControls->cmdPlay.setValue(true);
    EXPECT_EQ(frmMediaPlayer->player().url(), GetParam().url);
    EXPECT_EQ(runs(), Texts{"cmdClock_Click 3"});
    EXPECT_TRUE(frmGames->txtEvents.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Video, PlayButton,
                         ::testing::Values(PlayCase{"NoVideoChosen", "Media Player", "/videos/first.mp4"},
                                           PlayCase{"SameFile", "/videos/first.mp4", "/videos/first.mp4"},
                                           PlayCase{"OtherFile", "/videos/second.mp4", "/videos/second.mp4"}),
                         [](const auto& row) { return row.param.name; });

TEST_F(VideoTest, ReplayPressesTheGameWindowsReplayAndFastForwardLeavesItsWord) {
    loadPreferences();
    frmGames->show();
    frmMediaPlayer->show();
    frmGames->cmdReplay.setCaption("Post Online");
    frmVideoControls->cmdReplay.setValue(true);
    EXPECT_EQ(runs(), Texts{"cmdReplay_Click Replay"});
    EXPECT_TRUE(frmGames->txtEvents.hasFocus());

    frmVideoControls->setFocus();
    frmVideoControls->cmdClock.setFocus();
    frmVideoControls->cmdFastforward.setValue(true);
    EXPECT_EQ(frmGames->lblTime.tag(), "Media Fastplay 1");
    EXPECT_TRUE(frmVideoControls->cmdClock.hasFocus()) << "fast forward leaves the focus where it was";
}

TEST_F(VideoTest, TheStripMirrorsTheGameClockEveryHalfSecond) {
    frmMediaPlayer->show();
    frmGames->cmdClock[0].setCaption("S&top");
    frmGames->cmdClock[0].setBackColor(0x00FF00);
    frmGames->imgPlayVideo.setPicture("pause.bmp");
    frmGames->lblElapsedTime.setCaption("0:12");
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
    frmGames->Label14[4].setCaption(GetParam().period);
    player.cmdSwapVideo.setValue(true);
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
    frmGames->Label14[4].setCaption("1");
    player.cmdSwapVideo.setValue(true);
    ASSERT_EQ(players.made.size(), 1u);
    EXPECT_EQ(players.made[0]->loads, 1);
}

// The game window's period reads "0" until the game starts: there is no period video to show.
TEST_F(VideoTest, SwapVideoBeforeTheFirstPeriodGivesThePlayerNothing) {
    FrmMediaPlayer& player = *frmMediaPlayer;
    player.lblVideo[0].setCaption("/videos/q1.mp4");
    player.cmdSwapVideo.setValue(true);
    EXPECT_EQ(player.caption(), "Media Player");
    ASSERT_EQ(players.made.size(), 1u);
    EXPECT_EQ(players.made[0]->loads, 0);
}

}  // namespace
}  // namespace videotest
