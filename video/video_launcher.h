#pragma once
// The game's video source: opening the player window that suits it, and taking a typed live-video
// link into the places where the game window, the preferences and the upload window keep it.
// A step that cannot be done is skipped.
#include <string>
#include <string_view>

// The stream link label's caption when no link is set.
inline constexpr const char* NoStreamLink = "http://  < click here to add streaming url >";

// Whether a stream link caption holds a link: it begins with "http" in any case and is not the
// caption for no link.
bool isStreamLink(std::string_view caption);

// Opens the video review window for a stream link in the game window's video menu, else the media
// player window; with no video chosen it first offers to stream one and asks for its link. When
// the review window cannot be opened it offers to install VLC.
void LaunchVideoPlayer();

// Asks, after why, whether to install the VLC viewer, and on Yes opens VLC's download page.
void OfferVlcInstall(const std::string& why);

// Cuts link before its first "&" (with a message) and, for an embed code, turns its double quotes
// into single ones; then stores the link (a Facebook video page or a YouTube short link in its
// playable form) in the game window's link box, its video menu and the preferences. A text that
// is no link is refused with a message. While the scoring console is live no window is touched.
void NormalizeVideoLink(std::string& link);
