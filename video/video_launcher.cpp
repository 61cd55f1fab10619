#include "video/video_launcher.h"

#include "console/console_state.h"
#include "game/frmgames.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/sys/launcher.h"
#include "shell/frmprefs.h"
#include "video/frmmediaplayer.h"
#include "video/frmvideolan.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// The preferences' stream link caption while no link is set.
constexpr const char* FacebookHost = "www.facebook.com";
constexpr const char* FacebookEmbed = "https://www.facebook.com/video/embed?video_id=";
constexpr const char* YouTubeShortHost = "youtu.be";
constexpr const char* YouTubeWatch = "https://www.youtube.com/watch?v=";
constexpr const char* VlcDownloadPage = "https://www.videolan.org/vlc/download-windows.html";

bool isWebLink(std::string_view text) { return rt::ucase(rt::left(text, 4)) == "HTTP"; }

// Lower case for ASCII letters only, so positions in the copy are positions in the text.
std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A query value: unreserved characters as they are, every other byte percent-encoded.
std::string queryValue(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void openReviewWindow() {
    frmGames->Label4[5].setCaption("Launching Streaming Video Player");
    frmVideoLAN->show();
}

// Asks for a stream link and opens the review window for it; a link that is no web link is refused.
void askForStream() {
    std::string suggestion = frmGames->txtNew[1].text();
    if (!isWebLink(suggestion)) {
        rt::ResumeNext step;
        step([&] {
            const std::string prefs = frmPrefs->lblPartnerLink.caption();
            if (isStreamLink(prefs)) suggestion = prefs;
        });
    }
    const std::string answer = forms::inputBox("Enter http URL for video", "HTTP", suggestion);
    if (!answer.empty()) {
        frmGames->mnuVideo[0].setCaption(answer);
        frmPrefs->lblPartnerLink.setCaption(answer);
        frmGames->txtNew[1].setText(answer);
    }
    if (!isWebLink(frmGames->mnuVideo[0].caption())) {
        forms::msgBox("Bad stream name.  It must start with http", forms::vbOKOnly);
        return;
    }
    openReviewWindow();
}

// Runs the stream paths; false when the media player is to be opened instead.
bool launchStream() {
    const std::string caption = frmGames->mnuVideo[0].caption();
    if (isWebLink(caption)) {
        openReviewWindow();
        frmGames->lblTime.setTag("Media Pause");
        return true;
    }
    if (caption != "Open Video File" && caption != "Click <Browse> to load video" && !caption.empty())
        return false;
    if (forms::msgBox("Do you want to stream a video from the Internet?", forms::vbYesNoCancel,
                      "Video Source") != forms::vbYes)
        return false;
    askForStream();
    return true;
}

// The video menu shows the link the game window keeps.
void storeInVideoMenu() { frmGames->mnuVideo[0].setCaption(frmGames->txtNew[1].text()); }

void storeLinkHints(rt::ResumeNext& step) {
    step([] {
        const std::string link = frmGames->txtNew[1].text();
        if (isWebLink(link)) frmPrefs->lblPassword[1].setToolTipText(link);
    });
    step([] { frmPrefs->chkLiveSettings[45].setValue(0); });
}

void storeConvertedLink(const std::string& link, const std::string& note) {
    rt::ResumeNext step;
    step([&] { frmGames->txtNew[1].setText(link); });
    storeLinkHints(step);
    step(storeInVideoMenu);
    step([&] { frmPrefs->lblPassword[1].setCaption(note); });
}

void storePlainLink(const std::string& link) {
    rt::ResumeNext step;
    step([&] { frmGames->txtNew[1].setText(link); });
    step([] { frmPrefs->lblPartnerLink.setCaption(frmGames->txtNew[1].text()); });
    storeLinkHints(step);
    step(storeInVideoMenu);
}

// Where the text after the first find begins, or npos when find is absent.
std::size_t after(const std::string& lower, std::string_view find) {
    const std::size_t at = lower.find(find);
    return at == std::string::npos ? at : at + find.size();
}

}  // namespace

bool isStreamLink(std::string_view caption) { return isWebLink(caption) && caption != NoStreamLink; }

void OfferVlcInstall(const std::string& why) {
    // Only the download page: the program never fetches an installer itself.
    if (forms::msgBox(why + "\r\rDo you want to install VLC Viewer now?", forms::vbYesNo,
                      "Install VLC Viewer") == forms::vbYes)
        sys::openUrl(VlcDownloadPage);
}

void LaunchVideoPlayer() {
    try {
        if (launchStream()) return;
    } catch (const rt::Error&) {
        rt::recordCurrentError();
        OfferVlcInstall(
            "You must install the free VLC 32 Bit Viewer to use this feature.  If VLC is already loaded, try "
            "reinstalling the application.  If you are planning on using videos from YouTube, you may have "
            "to "
            "download the YouTube patch from our [Web Support/Updates] page after VLC is installed if videos "
            "are not displayed.");
        return;
    }
    rt::ResumeNext step;
    step([] { frmGames->Label4[5].setCaption("Launching Video Player"); });
    step([] { frmMediaPlayer->show(); });
}

void NormalizeVideoLink(std::string& link) {
    const std::size_t amp = link.find('&');
    if (amp != std::string::npos) {
        forms::msgBox("& character is not allow in string and will be trimmed", forms::vbOKOnly);
        link.erase(amp);
    }
    const bool touchWindows = consoleState().ConsoleActive == 0;
    const std::string lower = asciiLower(link);
    rt::ResumeNext step;
    if (lower.find(FacebookHost) != std::string::npos && lower.find("/videos/") != std::string::npos) {
        std::string id = link.substr(after(lower, "/videos/"));
        if (!id.empty() && id.back() == '/') id.pop_back();
        const std::string converted = FacebookEmbed + queryValue(id);
        if (touchWindows) storeConvertedLink(converted, "Facebook video path converted to :" + converted);
    } else if (std::size_t host = after(lower, YouTubeShortHost); host != std::string::npos) {
        const std::string id = link.substr(std::min(link.size(), host + 1));
        const std::string converted = YouTubeWatch + queryValue(id);
        if (touchWindows) storeConvertedLink(converted, "YouTube upload path converted to :" + converted);
    } else if (isWebLink(link)) {
        if (touchWindows) storePlainLink(link);
    } else if (rt::ucase(rt::left(link, 7)) == "<IFRAME") {
        link = rt::replace(link, "\"", "'");
        if (touchWindows) storePlainLink(link);
    } else if (!link.empty()) {
        forms::msgBox("Please include ruva path including http:\\\\", forms::vbOKOnly);
        return;
    } else if (touchWindows) {
        step([] { frmGames->txtNew[1].setText(""); });
        step([] { frmPrefs->lblPartnerLink.setCaption(""); });
    }
    if (!touchWindows) return;
    step([] {
        if (frmPrefs->chkLiveSettings[47].value() == forms::vbChecked) {
            // The upload window comes with later work; until then there is nothing to copy into.
            if (forms::Form* upload = forms::formNamed("frmWebPost"))
                upload->control("txtURL").setProperty("Text", frmGames->txtNew[1].text());
        }
    });
}
