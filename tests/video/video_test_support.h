#pragma once
// The fixture of the video tests: the program's own windows, with a player that tests read in
// place of the program's.
#include "game/game_procedures.h"
#include "platform/rt/error.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"
#include "video/video_player.h"

#include <memory>
#include <string>
#include <vector>

namespace videotest {

// A player that counts the files loaded into it.
class FakePlayer : public VideoPlayer {
public:
    int loads = 0;
    void setUrl(const std::string& url) override {
        ++loads;
        VideoPlayer::setUrl(url);
    }
};

// Players the windows made, newest last; a kind listed in failing cannot be made (error 429).
struct Players {
    std::vector<FakePlayer*> made;
    std::vector<VideoPlayerKind> failing;
};

class VideoTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        testkit::ProgramTest::SetUp();
        setVideoPlayerFactory([this](VideoPlayerKind kind) {
            for (VideoPlayerKind k : players.failing)
                if (k == kind) rt::raise(429, "ActiveX component can't create object");
            auto p = std::make_unique<FakePlayer>();
            players.made.push_back(p.get());
            return p;
        });
    }
    void TearDown() override {
        testkit::ProgramTest::TearDown();
        setVideoPlayerFactory({});
    }

    // The preferences loaded, as the program has them before a video window reads them; the run
    // record then starts empty, after the loading repainted the court's floor.
    static void loadPreferences() {
        frmPrefs.get();
        gameProcedures().runs.clear();
    }

    // The game window's procedures and handlers that ran, in order ("cmdClock_Click 3").
    static const std::vector<std::string>& runs() { return gameProcedures().runs; }

    Players players;
};

}  // namespace videotest
