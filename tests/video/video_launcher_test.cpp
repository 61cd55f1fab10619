// The video launcher and the link normaliser, with the game and preferences windows' link holders.
#include "video/video_launcher.h"

#include "console/console_state.h"
#include "game/frmgames.h"
#include "platform/forms/ui_driver.h"
#include "platform/sys/launcher.h"
#include "shell/frmprefs.h"
#include "video/frmmediaplayer.h"
#include "video/frmvideolan.h"
#include "video_test_support.h"

#include <gtest/gtest.h>

namespace videotest {
namespace {

using Texts = std::vector<std::string>;

class Launcher : public VideoTest {
protected:
    void TearDown() override {
        sys::setRunHook({});
        VideoTest::TearDown();
    }
    Texts prompts() {
        Texts out;
        for (const auto& m : driver().messages())
            out.push_back(m.prompt);
        return out;
    }
};

TEST_F(Launcher, AStreamLinkInCapitalsOpensTheReviewWindow) {
    frmGames->mnuVideo[0].setCaption("HTTPS://STREAM.EXAMPLE.COM/LIVE");
    LaunchVideoPlayer();
    ASSERT_NE(frmVideoLAN.loaded(), nullptr);
    EXPECT_TRUE(frmVideoLAN.loaded()->visible());
    EXPECT_EQ(frmMediaPlayer.loaded(), nullptr);
    EXPECT_EQ(frmGames->Label4[5].caption(), "Launching Streaming Video Player");
    EXPECT_EQ(frmGames->lblTime.tag(), "Media Pause");
}

TEST_F(Launcher, AVideoFileOpensTheMediaPlayerWithoutAsking) {
    frmGames->mnuVideo[0].setCaption("/home/coach/games/lions.mp4");
    LaunchVideoPlayer();
    ASSERT_NE(frmMediaPlayer.loaded(), nullptr);
    EXPECT_TRUE(frmMediaPlayer.loaded()->visible());
    EXPECT_EQ(frmGames->Label4[5].caption(), "Launching Video Player");
    EXPECT_TRUE(driver().messages().empty());
}

struct NoStreamCase {
    const char* name;
    int answer;
};

class DeclinedStream : public Launcher, public ::testing::WithParamInterface<NoStreamCase> {};

TEST_P(DeclinedStream, OpensTheMediaPlayer) {
    driver().answerMsgBox(GetParam().answer);
    LaunchVideoPlayer();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Do you want to stream a video from the Internet?");
    EXPECT_EQ(driver().messages()[0].title, "Video Source");
    EXPECT_NE(frmMediaPlayer.loaded(), nullptr);
    EXPECT_EQ(frmVideoLAN.loaded(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Video, DeclinedStream,
                         ::testing::Values(NoStreamCase{"No", forms::vbNo},
                                           NoStreamCase{"Cancel", forms::vbCancel}),
                         [](const auto& row) { return row.param.name; });

// The video menu as designed ("Open Video File") and the game link as designed ("http://").
TEST_F(Launcher, AnEmptyStreamAnswerIsABadStreamName) {
    driver().answerMsgBox(forms::vbYes);
    driver().answerInput("");
    driver().answerMsgBox(forms::vbOK);
    LaunchVideoPlayer();
    ASSERT_EQ(driver().inputs().size(), 1u);
    EXPECT_EQ(driver().inputs()[0].prompt, "Enter http URL for video");
    EXPECT_EQ(driver().inputs()[0].title, "HTTP");
    EXPECT_EQ(driver().inputs()[0].defaultText, "http://");
    EXPECT_EQ(prompts().back(), "Bad stream name.  It must start with http");
    EXPECT_EQ(frmVideoLAN.loaded(), nullptr);
    EXPECT_EQ(frmMediaPlayer.loaded(), nullptr);
}

TEST_F(Launcher, AStreamAnswerIsStoredAndOpened) {
    frmGames->mnuVideo[0].setCaption("");
    frmGames->txtNew[1].setText("none yet");
    frmPrefs->lblPartnerLink.setCaption("https://prefs.example.com/live");
    driver().answerMsgBox(forms::vbYes);
    driver().answerInput("https://typed.example.com/live");
    LaunchVideoPlayer();
    EXPECT_EQ(driver().inputs()[0].defaultText, "https://prefs.example.com/live");
    EXPECT_EQ(frmGames->mnuVideo[0].caption(), "https://typed.example.com/live");
    EXPECT_EQ(frmPrefs->lblPartnerLink.caption(), "https://typed.example.com/live");
    EXPECT_EQ(frmGames->txtNew[1].text(), "https://typed.example.com/live");
    EXPECT_NE(frmVideoLAN.loaded(), nullptr);
    EXPECT_EQ(frmGames->lblTime.tag(), "") << "only a link already chosen pauses the video";
}

TEST_F(Launcher, AStreamWindowThatCannotOpenOffersOnlyTheDownloadPage) {
    players.failing = {VideoPlayerKind::StreamPlayer};
    Texts started;
    sys::setRunHook([&](const std::string& program, const std::vector<std::string>& args) {
        started.push_back(program + " " + (args.empty() ? "" : args.back()));
        return 4242;
    });
    frmGames->mnuVideo[0].setCaption("https://stream.example.com/live");
    driver().answerMsgBox(forms::vbYes);
    LaunchVideoPlayer();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].title, "Install VLC Viewer");
    const std::string& prompt = driver().messages()[0].prompt;
    EXPECT_EQ(prompt.rfind("You must install the free VLC 32 Bit Viewer to use this feature.  ", 0), 0u);
    EXPECT_NE(prompt.find("are not displayed.\r\rDo you want to install VLC Viewer now?"), std::string::npos);
    EXPECT_EQ(started, Texts{"xdg-open https://www.videolan.org/vlc/download-windows.html"});
}

// ---- NormalizeVideoLink ----

// The preferences' link and conversion note as designed, where nothing is stored.
constexpr const char* DesignLink = "Enter URL here..";
constexpr const char* DesignNote = "Webcasting Instructions:";

struct LinkCase {
    const char* name;
    std::string link;
    std::string linkAfter;
    std::string gameLink;  // txtNew(1); the video menu follows it when a link is stored
    std::string prefsLink;
    std::string note;  // lblPassword(1)
    Texts messages;
};

class Normalize : public Launcher, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Normalize, StoresThePlayableLinkWhereTheWindowsKeepIt) {
    const LinkCase& c = GetParam();
    frmPrefs->chkLiveSettings[45].setValue(1);  // "Reset Clip Timer each period", which a stored link clears
    // The link and note as designed; loading chose the first live output target, which rewrote them.
    frmPrefs->lblPartnerLink.setCaption(DesignLink);
    frmPrefs->lblPassword[1].setCaption(DesignNote);
    for (std::size_t i = 0; i < c.messages.size(); ++i)
        driver().answerMsgBox(forms::vbOK);
    std::string link = c.link;
    NormalizeVideoLink(link);
    EXPECT_EQ(link, c.linkAfter);
    EXPECT_EQ(frmGames->txtNew[1].text(), c.gameLink);
    EXPECT_EQ(frmPrefs->lblPartnerLink.caption(), c.prefsLink);
    EXPECT_EQ(frmPrefs->lblPassword[1].caption(), c.note);
    EXPECT_EQ(prompts(), c.messages);
    const bool stored = c.gameLink != "http://";
    EXPECT_EQ(frmGames->mnuVideo[0].caption(),
              stored && !c.gameLink.empty() ? c.gameLink : "Open Video File");
    EXPECT_EQ(frmPrefs->chkLiveSettings[45].value(), stored && !c.gameLink.empty() ? 0 : 1);
}

const std::string FacebookEmbed = "https://www.facebook.com/video/embed?video_id=1029384756";

INSTANTIATE_TEST_SUITE_P(
    Video, Normalize,
    ::testing::Values(LinkCase{"FacebookWithSlash",
                               "https://www.facebook.com/LionsHoops/videos/1029384756/",
                               "https://www.facebook.com/LionsHoops/videos/1029384756/",
                               FacebookEmbed,
                               DesignLink,
                               "Facebook video path converted to :" + FacebookEmbed,
                               {}},
                      LinkCase{"FacebookWithoutSlash",
                               "https://WWW.Facebook.com/LionsHoops/videos/1029384756",
                               "https://WWW.Facebook.com/LionsHoops/videos/1029384756",
                               FacebookEmbed,
                               DesignLink,
                               "Facebook video path converted to :" + FacebookEmbed,
                               {}},
                      LinkCase{
                          "YouTubeShortLink",
                          "https://youtu.be/dQw4w9WgXcQ",
                          "https://youtu.be/dQw4w9WgXcQ",
                          "https://www.youtube.com/watch?v=dQw4w9WgXcQ",
                          DesignLink,
                          "YouTube upload path converted to :https://www.youtube.com/watch?v=dQw4w9WgXcQ",
                          {}},
                      LinkCase{"FacebookPageIsAPlainLink",
                               "https://www.facebook.com/LionsHoops/live",
                               "https://www.facebook.com/LionsHoops/live",
                               "https://www.facebook.com/LionsHoops/live",
                               "https://www.facebook.com/LionsHoops/live",
                               DesignNote,
                               {}},
                      LinkCase{"AmpersandCut",
                               "https://stream.example.com/live?id=7&t=30",
                               "https://stream.example.com/live?id=7",
                               "https://stream.example.com/live?id=7",
                               "https://stream.example.com/live?id=7",
                               DesignNote,
                               {"& character is not allow in string and will be trimmed"}},
                      LinkCase{"EmbedCode",
                               "<iframe src=\"https://x.example.com/e\"></iframe>",
                               "<iframe src='https://x.example.com/e'></iframe>",
                               "<iframe src='https://x.example.com/e'></iframe>",
                               "<iframe src='https://x.example.com/e'></iframe>",
                               DesignNote,
                               {}},
                      LinkCase{"NoScheme",
                               "www.example.com/live",
                               "www.example.com/live",
                               "http://",
                               DesignLink,
                               DesignNote,
                               {"Please include ruva path including http:\\\\"}},
                      LinkCase{"Empty", "", "", "", "", DesignNote, {}}),
    [](const auto& row) { return row.param.name; });

TEST_F(Launcher, AConvertedLinkIsTheTipOfThePreferencesNote) {
    std::string link = "https://youtu.be/abc";
    NormalizeVideoLink(link);
    EXPECT_EQ(frmPrefs->lblPassword[1].toolTipText(), "https://www.youtube.com/watch?v=abc");
}

TEST_F(Launcher, AnIdIsAQueryValue) {
    std::string link = "https://youtu.be/a b?c";
    NormalizeVideoLink(link);
    EXPECT_EQ(frmGames->txtNew[1].text(), "https://www.youtube.com/watch?v=a%20b%3Fc");
}

TEST_F(Launcher, WhileTheConsoleIsLiveNoWindowIsTouched) {
    consoleState().ConsoleActive = 1;
    driver().answerMsgBox(forms::vbOK);
    std::string link = "<IFRAME src=\"https://x.example.com\">&x";
    NormalizeVideoLink(link);
    EXPECT_EQ(link, "<IFRAME src='https://x.example.com'>");
    EXPECT_TRUE(forms::loadedForms().empty());
}

}  // namespace
}  // namespace videotest
