#pragma once
// Stand-ins for the game and preferences windows with the controls the video windows reach by
// name (the program's own windows do not declare all of them yet), and a player that tests read.
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/rt/error.h"
#include "platform/testkit/program_test.h"
#include "video/video_player.h"

#include <memory>
#include <string>
#include <vector>

namespace videotest {

class GameStandIn : public forms::Form {
public:
    forms::ControlArray<forms::Menu> mnuVideo{this, "mnuVideo"};
    forms::ControlArray<forms::CommandButton> cmdClock{this, "cmdClock"};
    forms::Label lblTime{this, "lblTime"};
    forms::Label lblElapsedTime{this, "lblElapsedTime"};
    forms::TextBox txtEvents{this, "txtEvents"};
    forms::Image imgPlayVideo{this, "imgPlayVideo"};
    forms::CommandButton cmdReplay{this, "cmdReplay"};
    forms::ControlArray<forms::TextBox> txtNew{this, "txtNew"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::Label> Label14{this, "Label14"};
    std::vector<std::string> presses;

    GameStandIn() : Form("frmGames") {
        move(1000, 500, 12000, 9000);
        mnuVideo.create(0).setCaption("Open Video File");
        for (int i = 0; i <= 3; ++i)
            cmdClock.create(i);
        cmdClock[0].setCaption("S&tart");
        cmdClock[3].setCaption("Camera");
        txtNew.create(1).setText("http://");
        Label4.create(5);
        Label14.create(4).setCaption("1");
        imgPlayVideo.setVisible(false);
        cmdReplay.setVisible(false);
        cmdReplay.setCaption("Post Online");
        cmdClock.on(&forms::CommandButton::Click,
                    [this](int i) { presses.push_back("cmdClock(" + std::to_string(i) + ")"); });
        cmdReplay.Click = [this] { presses.push_back("cmdReplay " + cmdReplay.caption()); };
    }
};

class PrefsStandIn : public forms::Form {
public:
    forms::Label lblPartnerLink{this, "lblPartnerLink"};
    forms::ControlArray<forms::Label> lblPassword{this, "lblPassword"};
    forms::ControlArray<forms::CheckBox> chkLiveSettings{this, "chkLiveSettings"};

    PrefsStandIn() : Form("frmPrefs") {
        lblPartnerLink.setCaption("http://  < click here to add streaming url >");
        lblPassword.create(1);
        chkLiveSettings.create(45).setValue(1);
        chkLiveSettings.create(47);
    }
};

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
        game = static_cast<GameStandIn*>(&forms::loadForm(std::make_unique<GameStandIn>()));
        prefs = static_cast<PrefsStandIn*>(&forms::loadForm(std::make_unique<PrefsStandIn>()));
    }
    void TearDown() override {
        testkit::ProgramTest::TearDown();
        setVideoPlayerFactory({});
    }

    Players players;
    GameStandIn* game = nullptr;
    PrefsStandIn* prefs = nullptr;
};

}  // namespace videotest
