#pragma once
// The player inside a video window. The program's player keeps the state the windows read and
// write (what it shows, where it stands, playing or not, full screen); tests put their own player
// in through setVideoPlayerFactory. A factory that cannot give a player raises an rt::Error, which
// makes the window's load fail as the original's did when its player control was not installed.
#include <functional>
#include <memory>
#include <string>

enum class VideoPlayerKind { MediaPlayer, StreamPlayer };

class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    virtual const std::string& url() const { return url_; }
    virtual void setUrl(const std::string& url) { url_ = url; }
    virtual bool playing() const { return playing_; }
    virtual void play() { playing_ = true; }
    virtual void pause() { playing_ = false; }
    // Seconds from the start of the video.
    virtual double position() const { return position_; }
    virtual void setPosition(double seconds) { position_ = seconds; }
    virtual bool fullScreen() const { return fullScreen_; }
    virtual void setFullScreen(bool on) { fullScreen_ = on; }

private:
    std::string url_;
    bool playing_ = false;
    double position_ = 0;
    bool fullScreen_ = false;
};

using VideoPlayerFactory = std::function<std::unique_ptr<VideoPlayer>(VideoPlayerKind)>;
// An empty factory restores the program's own.
void setVideoPlayerFactory(VideoPlayerFactory factory);
std::unique_ptr<VideoPlayer> makeVideoPlayer(VideoPlayerKind kind);
