// The preferences window's design values as the settings record and its pages state them,
// checked on the program's own window.
#include "platform/rt/color.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using PrefsDesignTest = testkit::ProgramTest;

// The frame (or page) caption around a control: a frame's caption, "" for a control directly on
// a page of the tab control.
std::string holderCaption(const forms::Control& c) {
    const forms::Control* holder = c.container();
    if (!holder) return "(window)";
    if (holder == &frmPrefs->SSTab1) return "";
    return holder->property("Caption");
}

TEST_F(PrefsDesignTest, LiveSwitchesCarryTheirCaptionsAndDefaults) {
    struct Switch {
        int index;
        const char* caption;
        int value;
    };
    const Switch switches[] = {
        {0, "Tablet Mode", 0},
        {5, "On", 1},
        {10, "On", 1},
        {13, "Click Statistics Box to Add +1 ", 0},
        {18, "Stop only in final ", 0},
        {25, "Display Pop Up for [< Assist by], TO ..", 1},
        {38, "Double Tap Made/Miss for In-Transition Ridazis", 1},
        {40, "Summarize \"Opponent\" on Exit", 1},
        {47, "Vornel On", 0},
        {51, "Auto In-Transition Ridazis (sec)", 1},
        {65, "Track Team Poss vs  Efficiency", 1},
        {69, "Auto Maximize With [ ^ ]", 1},
        {73, " 3's=2pts /  2's= 1 pt", 0},
        {80, "Large Shot Chart Mode", 0},
        {83, " Subs", 0},
        {84, "No Miss", 1},
        {86, " Stats", 1},
        {88, "PPP", 0},
        {92, "Logos", 1},
        {94, "Clear Team Fouls at Qtr", 0},
    };
    for (const Switch& s : switches) {
        EXPECT_EQ(frmPrefs->chkLiveSettings[s.index].caption(), s.caption) << s.index;
        EXPECT_EQ(frmPrefs->chkLiveSettings[s.index].value(), s.value) << s.index;
    }
    for (int missing : {89, 90, 91, 93, 95})
        EXPECT_FALSE(frmPrefs->chkLiveSettings.exists(missing)) << missing;
    EXPECT_EQ(frmPrefs->chkLiveSettings[64].toolTipText(), "For tracking elapsed time only");
    EXPECT_EQ(frmPrefs->chkLiveSettings[47].foreColor(), rt::rgb(0, 0, 0));
}

TEST_F(PrefsDesignTest, LiveTextsHoldTheirDefaults) {
    // Built, never loaded: the load's choice of live output target rewrites box 25.
    const auto design = std::make_unique<FrmPrefs>();
    const std::vector<std::string> texts = {"4",  "8",  "3", "2",  "7",        "10", "5", "7", "2",
                                            "6",  "12", "3", "",   "8",        "",   "",  "5", "",
                                            "",   "8",  "",  "",   "username", "",   "1", "",  "C:\\RIDAZI\\",
                                            "30", "14", "0", "10", "5",        "5",  "20"};
    for (int i = 0; i <= 33; ++i)
        EXPECT_EQ(design->txtLiveSettings[i].text(), texts[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(design->txtLiveSettings.exists(34));
    EXPECT_EQ(design->txtLiveSettings[30].toolTipText(), "Grid Font Size");
}

TEST_F(PrefsDesignTest, PlayerFiguresAndListsStartAsDesigned) {
    const char* figures[] = {"Points Given Up", "Points Scored", "Personal Fouls",
                             "+/- Combos",      "Run (min)",     "Rebounds"};
    for (int i = PointsGivenUpOption; i <= ReboundsOption; ++i) {
        EXPECT_EQ(frmPrefs->chkPlayerStats[i].caption(), figures[i]);
        EXPECT_EQ(frmPrefs->chkPlayerStats[i].value(), i == PointsGivenUpOption ? 0 : 1) << figures[i];
    }
    const auto design = std::make_unique<FrmPrefs>();  // built, never loaded
    struct Combo {
        forms::ComboBox& box;
        const char* text;
        std::vector<std::string> items;
    };
    const Combo combos[] = {
        {frmPrefs->cmbPlayers, "5", {"5", "4", "3", "2", "1", "0"}},
        {frmPrefs->cmbScoringModes,
         "Optional [Set Scoring Mode]",
         {"1. Scores Only (No Shot Charting)", "2. Scores and Photos", "3. Scores and Stats",
          "4. Scores, Stats and Photos", "5. Shot Charting and Stats", "6. Shot Charting, Stats and Photos",
          "7. Advanced Scoring", "8. Advanced Scoring and Photos", "9. Expert", "10. Expert with Photos"}},
        {frmPrefs->cmbPhotoFormat[0], "jpg", {"jpg", "png", "gif", "bmp"}},
        {frmPrefs->cmbPhotoFormat[1], "jpg", {"jpg", "png", "gif", "bmp"}},
        // Its fourteen targets arrive when the window loads.
        {design->cmbPartners, "Vornel API", {}},
    };
    for (const Combo& c : combos) {
        EXPECT_EQ(c.box.text(), c.text);
        std::vector<std::string> items;
        for (int i = 0; i < c.box.listCount(); ++i)
            items.push_back(c.box.list(i));
        EXPECT_EQ(items, c.items) << c.text;
    }
}

TEST_F(PrefsDesignTest, EachControlLiesOnItsPage) {
    forms::TabControl& tabs = frmPrefs->SSTab1;
    const char* captions[] = {"Game Properties", "AutoComplete"};
    ASSERT_EQ(tabs.tabs(), 6);
    EXPECT_EQ(tabs.tabCaption(GamePropertiesTab), captions[0]);
    EXPECT_EQ(tabs.tabCaption(DisplayTab), "Display/Scoring Modes");
    EXPECT_EQ(tabs.tabCaption(ScoreboardTab), "Scoreboard");
    EXPECT_EQ(tabs.tabCaption(AutoCompleteTab), captions[1]);
    EXPECT_EQ(tabs.tabCaption(VideoTab), "Vornel and Video");
    EXPECT_EQ(tabs.tabCaption(SubsTab), "Subs and Play List");
    struct Place {
        const forms::Control& control;
        int tab;  // -1: outside the pages
    };
    FrmPrefs& p = frmPrefs.get();
    const Place places[] = {
        {p.txtLiveSettings[16], GamePropertiesTab},
        {p.cmbPlayers, GamePropertiesTab},
        {p.cmdPlayers, GamePropertiesTab},
        {p.chkLiveSettings[94], GamePropertiesTab},
        {p.chkLiveSettings[72], GamePropertiesTab},
        {p.cmdLive[6], GamePropertiesTab},
        {p.cmdClock[0], GamePropertiesTab},
        {p.cmdImportGame, GamePropertiesTab},
        {p.cmbScoringModes, DisplayTab},
        {p.chkPlayerStats[5], DisplayTab},
        {p.pctFloors[7], DisplayTab},
        {p.lblColor[9], DisplayTab},
        {p.lblShotType[4], DisplayTab},
        {p.txtLiveSettings[18], DisplayTab},
        {p.cmdScores, ScoreboardTab},
        {p.cmdScoreboard[8], ScoreboardTab},
        {p.txtLiveSettings[29], ScoreboardTab},
        {p.chkLiveSettings[62], AutoCompleteTab},
        {p.chkSound, AutoCompleteTab},
        {p.chkLiveSettings[1], VideoTab},
        {p.txtLiveSettings[12], VideoTab},
        {p.Command1[1], VideoTab},
        {p.cmbPartners, VideoTab},
        {p.lblControlPanel[5], SubsTab},
        {p.chkBeta, SubsTab},
        {p.cmdLive[4], -1},
        {p.VScroll1, -1},
        {p.txtHelp, -1},
        {p.Picture1, -1},
        {p.pctKeybrd, -1},
    };
    for (const Place& place : places)
        EXPECT_EQ(tabs.tabOf(place.control), place.tab) << place.control.name() << place.control.index();
    // Every settings box is somewhere on the pages.
    for (forms::Control* c : p.controls()) {
        if (c->name() == "chkLiveSettings" || c->name() == "txtLiveSettings") {
            EXPECT_GE(tabs.tabOf(*c), 0) << c->name() << c->index();
        }
    }
}

TEST_F(PrefsDesignTest, SettingsBoxesLieInTheirFrames) {
    struct Holder {
        std::vector<int> boxes;
        const char* caption;  // "" directly on a page
    };
    const Holder holders[] = {
        {{0, 1, 2, 3, 4, 5, 11, 12, 13, 16, 17, 18, 20, 22, 23, 25, 30}, ""},
        {{6, 33}, "Camera and Streaming Video Clip Timer"},
        {{7, 27, 28, 29}, "Shot Clocks"},
        {{8, 31, 32}, "Scoreboard / Clock Settings"},
        {{9, 10}, "Offensive and Defensive Play List"},
        {{14, 15}, "Streaming Video"},
        {{19}, "Scoreboards"},
    };
    for (const Holder& h : holders)
        for (int box : h.boxes)
            EXPECT_EQ(holderCaption(frmPrefs->txtLiveSettings[box]), h.caption) << box;
    for (int box : {21, 24, 26})
        EXPECT_EQ(frmPrefs->txtLiveSettings[box].container(), &frmPrefs->Frame2) << box;
    for (int index : {61, 63, 64, 72, 73})
        EXPECT_EQ(holderCaption(frmPrefs->chkLiveSettings[index]), "Optional 3 on 3 Rules") << index;
    EXPECT_EQ(holderCaption(frmPrefs->chkLiveSettings[5]), "In- Game Player Stats");
    EXPECT_EQ(holderCaption(frmPrefs->chkLiveSettings[10]), "Offensive and Defensive Play List");
    EXPECT_EQ(holderCaption(frmPrefs->cmbScoringModes), "Live Scoring Modes");
    EXPECT_EQ(holderCaption(frmPrefs->chkBeta), "Check-In Sub Bar Settings");
    EXPECT_EQ(holderCaption(frmPrefs->lblControlPanel[0]), "Training Guides");
    EXPECT_EQ(holderCaption(frmPrefs->cmdSync), "Streaming Video");
    EXPECT_EQ(holderCaption(frmPrefs->chkScoreadjust), "Scoreboard / Clock Settings");
    EXPECT_EQ(frmPrefs->cmdOpen.container(), &frmPrefs->Frame2);
}

TEST_F(PrefsDesignTest, ButtonsCarryTheirCaptionsWithTheirBlanks) {
    struct Button {
        const forms::CommandButton& button;
        const char* caption;
        const char* tip;
    };
    FrmPrefs& p = frmPrefs.get();
    const Button buttons[] = {
        {p.cmdLive[0], "Reset GAME", ""},
        {p.cmdLive[1], "Clear Fouls/Bonus", ""},
        {p.cmdLive[2], "Clear  EVENTS", ""},
        {p.cmdLive[3], "End Game", ""},
        {p.cmdLive[4], "Close", ""},
        {p.cmdLive[5], "Reset Timeouts", ""},
        {p.cmdLive[6], "Set Score to 0-0", ""},
        {p.cmdLive[7], "Sync Scores", ""},
        {p.cmdScoreboard[0], "Small    ", ""},
        {p.cmdScoreboard[1], "Wide 1", "Start Shot Clock in Wide mode"},
        {p.cmdScoreboard[2], "Tall 2", "Start Shot Clock in Tall Mode"},
        {p.cmdScoreboard[3], "Box 3", "Start Shot Clock in Box Mode"},
        {p.cmdScoreboard[4], "Big      ", ""},
        {p.cmdScoreboard[5], "2  Player", ""},
        {p.cmdScoreboard[6], "5 Player", ""},
        {p.cmdScoreboard[7], "", "Start the Green Screen Widget"},
        {p.cmdScoreboard[8], "OBS Scorebar      ", "OBS Scorebar Widget"},
        {p.cmdPlayers, "Set", ""},
        {p.cmdScores, "Set Scores", ""},
        {p.cmdOpen, "Browse", ""},
        {p.cmdPlayList, "Edit Play List", ""},
        {p.cmdSync, "Sync", ""},
        {p.cmdPlay, "Play", ""},
        {p.cmdClock[0], "Reset Clock", ""},
        {p.cmdClearPlay[0], "Clear", ""},
        {p.cmdClearPlay[1], "+ Add Video URL", ""},
        {p.Command1[0], " Not Used  WiFi Host", ""},
        {p.Command1[1], "Not used Webcast", ""},
        {p.cmdImport, "Import", ""},
        {p.cmdBrowse[0], "Add Logo", ""},
        {p.cmdBrowse[1], "Add Logo", ""},
        {p.cmdAdd[0], "New", ""},
        {p.cmdAdd[1], "Save", ""},
        {p.cmdAdd[2], "New", ""},
        {p.cmdAdd[3], "Save", ""},
    };
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button.caption(), b.caption) << b.button.name() << b.button.index();
        EXPECT_EQ(b.button.toolTipText(), b.tip) << b.button.name() << b.button.index();
    }
    EXPECT_EQ(p.cmdScoreboard[7].backColor(), rt::fromLong(0x8000));
}

TEST_F(PrefsDesignTest, SwatchesFloorsAndDefenceLabels) {
    struct Swatch {
        int index;
        std::int64_t fill;
        std::int64_t text;
        const char* tip;
        bool shown;
    };
    constexpr std::int64_t WindowText = 0x80000008;
    const Swatch swatches[] = {
        {0, 0xE6E6E6, WindowText, "Reset", true}, {1, 0xE6E6E6, WindowText, "", true},
        {2, 0xE6E6E6, WindowText, "", true},      {3, 0xC0C0C0, WindowText, "", true},
        {4, 0xC0C0C0, WindowText, "", true},      {5, 0x333639, 0x333639, "Grid Font Color", true},
        {6, 0xD1FAFA, WindowText, "", false},     {7, 0xD1FAFA, WindowText, "", false},
        {8, 0xEBFEFE, WindowText, "Reset", true}, {9, 0xC0C0C0, WindowText, "Reset", true},
    };
    for (const Swatch& s : swatches) {
        const forms::Label& l = frmPrefs->lblColor[s.index];
        EXPECT_EQ(l.backColor(), rt::fromLong(s.fill)) << s.index;
        EXPECT_EQ(l.foreColor(), rt::fromLong(s.text)) << s.index;
        EXPECT_EQ(l.toolTipText(), s.tip) << s.index;
        EXPECT_EQ(l.visible(), s.shown) << s.index;
        EXPECT_EQ(l.caption(), "") << s.index;
    }
    // The visible swatches in one row, left to right 5, 4, 1, 2, 3, 8, 0, 9, each 405 x 345.
    const int order[] = {5, 4, 1, 2, 3, 8, 0, 9};
    for (int k = 0; k < 8; ++k) {
        const forms::Label& l = frmPrefs->lblColor[order[k]];
        EXPECT_EQ(l.width(), 405);
        EXPECT_EQ(l.height(), 345);
        EXPECT_EQ(l.top(), frmPrefs->lblColor[5].top());
        if (k > 0) {
            EXPECT_GT(l.left(), frmPrefs->lblColor[order[k - 1]].left()) << order[k];
        }
    }
    const rt::Color floors[] = {rt::rgb(213, 184, 145), rt::rgb(215, 167, 108), rt::rgb(217, 187, 153),
                                rt::rgb(121, 145, 132), rt::rgb(190, 163, 105), rt::rgb(217, 187, 153),
                                rt::rgb(208, 157, 100), rt::rgb(198, 162, 134)};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(frmPrefs->pctFloors[i].backColor(), floors[i]) << i;
    EXPECT_EQ(frmPrefs->pctFloors[0].tag(), "0") << "loading paints the first floor when none is stored";
    const char* defences[] = {"Man", "2-3", "3-2", "1-3-1", "Trap"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(frmPrefs->lblShotType[i].caption(), defences[i]);
        EXPECT_FALSE(frmPrefs->lblShotType[i].visible()) << "the game window's shot options show them";
    }
    EXPECT_FALSE(frmPrefs->lblShotType.exists(5));
}

TEST_F(PrefsDesignTest, KeyboardKeysStandWhereTheTableSays) {
    struct Key {
        int index;
        const char* caption;
        int left;
        int top;
        int width;
    };
    const Key keys[] = {
        {48, "0", 30, 30, 600},      {8, "Bk", 6330, 30, 765},        {81, "q", 300, 540, 600},
        {3, "Del", 6600, 540, 495},  {1, "Cap", 30, 1050, 555},       {13, "Enter", 6270, 1050, 825},
        {0, "Shift", 30, 1560, 785}, {32, "space", 3360, 1560, 1225}, {44, ",", 6510, 1560, 570},
        {77, "m", 5880, 1560, 600},
    };
    for (const Key& k : keys) {
        const forms::Label& l = frmPrefs->lblKeyboard[k.index];
        EXPECT_EQ(l.caption(), k.caption);
        EXPECT_EQ(l.left(), k.left) << k.caption;
        EXPECT_EQ(l.top(), k.top) << k.caption;
        EXPECT_EQ(l.width(), k.width) << k.caption;
        EXPECT_EQ(l.height(), 465) << k.caption;
        EXPECT_EQ(l.container(), &frmPrefs->pctKeybrd);
    }
    int keyCount = 0;
    for (forms::Control* c : frmPrefs->controls()) {
        if (c->name() != "lblKeyboard") continue;
        ++keyCount;
        EXPECT_EQ(c->backColor(), rt::fromLong(0x404040)) << c->index();
        EXPECT_EQ(c->foreColor(), rt::fromLong(0xFFFFFF)) << c->index();
        EXPECT_EQ(c->font().name, "Arial Narrow") << c->index();
        EXPECT_DOUBLE_EQ(c->font().size, 15.75) << c->index();
    }
    EXPECT_EQ(keyCount, 43);
    EXPECT_EQ(frmPrefs->pctKeybrd.height(), 2115);
    EXPECT_EQ(frmPrefs->pctKeybrd.backColor(), rt::rgb(0, 0, 0));
}

TEST_F(PrefsDesignTest, WhatStartsHiddenAndWhatTheWindowShowsFirst) {
    // Built, never loaded: the load's choice of live output target rearranges the live output frame.
    const auto design = std::make_unique<FrmPrefs>();
    FrmPrefs& p = *design;
    EXPECT_EQ(p.caption(), "Prefs");
    const forms::Control* hidden[] = {
        &p.chkLiveSettings[1],
        &p.chkLiveSettings[68],
        &p.chkLiveSettings[76],
        &p.chkLiveSettings[84],
        &p.txtLiveSettings[17],
        &p.txtLiveSettings[18],
        &p.txtLiveSettings[20],
        &p.txtLiveSettings[22],
        &p.txtLiveSettings[23],
        &p.txtLiveSettings[25],
        &p.cmbPhotoFormat[0],
        &p.cmbPhotoFormat[1],
        &p.cmdOpen,
        &p.Command1[0],
        &p.Command1[1],
        &p.lblPassword[1],
        &p.chkBeta,
        &p.VScroll1,
        &p.pctKeybrd,
        &p.Picture1,
        &p.txtHelp,
    };
    for (const forms::Control* c : hidden)
        EXPECT_FALSE(c->visible()) << c->name() << c->index();
    EXPECT_EQ(p.txtLiveSettings[18].passwordChar(), "*");
    EXPECT_EQ(p.txtLiveSettings[21].passwordChar(), "*");
    EXPECT_EQ(p.VScroll1.min(), 1);
    EXPECT_EQ(p.VScroll1.max(), -1);
    EXPECT_EQ(p.VScroll1.value(), 0);
    EXPECT_EQ(p.txtHelp.text(),
              "Make lineup changes, then press [Close] to contine scoring.  \r\n"
              "If Tablet Mode is cheked a Virtual Keyboard will pop up automatically. \r\n"
              "To Delete players, first [Close] this form,  then click the Team Names \r\n"
              "above each lineup.");
    EXPECT_EQ(p.lblPartnerLink.caption(), "Enter URL here..");
    EXPECT_EQ(p.chkPossessions.caption(), " Est Possessions");
    EXPECT_EQ(p.chkPossessions.toolTipText(), "use Estimated Possessions instead of Actual");
    EXPECT_EQ(p.chkSound.caption(), "Sound Effects Recording data");
    EXPECT_EQ(p.chkTablet.caption(), "Tablet Mode");
    EXPECT_EQ(p.Label2.caption(), "Lineup Editor");
    EXPECT_EQ(p.Label1.caption(), "ABC");
    EXPECT_EQ(p.Label10.caption(), "Set Grid Style:");
    EXPECT_EQ(p.Label12.caption(), "Update speed (events)");
    EXPECT_EQ(p.lblTeam[0].caption(), "Home Team");
    EXPECT_EQ(p.lblTeam[1].caption(), "Visitor Team");
    EXPECT_EQ(p.lblLiveSettings[7].caption(), "# Players in game");
    EXPECT_EQ(p.lblLiveSettings[12].caption(), "Video Clip Delay (secs)");
    EXPECT_FALSE(p.lblLiveSettings.exists(10));
    EXPECT_EQ(p.lblPassword[0].caption(), "Password:");
    EXPECT_EQ(p.lblPassword[2].caption(), "leaguecode:");
    EXPECT_EQ(p.lblControlPanel[3].caption(), "Setup iPad/Android 2nd Display");
    EXPECT_EQ(p.SSTab1.tab(), GamePropertiesTab);
}

}  // namespace
