#pragma once
// The preferences window, which is also the program's settings record: six tab pages of
// settings and game buttons, the line-up editor panel and the on-screen keyboard. Other windows
// read and set its controls directly. The controls are declared by tab group, one header each,
// and the class gathers them in a fixed order (the order of its controls collection).
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "shell/frmprefs_autocomplete_controls.h"
#include "shell/frmprefs_display_controls.h"
#include "shell/frmprefs_editor_controls.h"
#include "shell/frmprefs_frame_controls.h"
#include "shell/frmprefs_game_controls.h"
#include "shell/frmprefs_scoreboard_controls.h"
#include "shell/frmprefs_subs_controls.h"
#include "shell/frmprefs_video_controls.h"

// The pages of SSTab1, in order.
enum PrefsTab {
    GamePropertiesTab = 0,
    DisplayTab = 1,
    ScoreboardTab = 2,
    AutoCompleteTab = 3,
    VideoTab = 4,
    SubsTab = 5,
};

class FrmPrefs : public forms::Form,
                 public PrefsFrameControls,
                 public PrefsGameControls,
                 public PrefsDisplayControls,
                 public PrefsScoreboardControls,
                 public PrefsAutoCompleteControls,
                 public PrefsVideoControls,
                 public PrefsSubsControls,
                 public PrefsEditorControls {
public:
    static constexpr const char* Name = "frmPrefs";

    FrmPrefs();

    // True while the window fills its controls from clock.clk: a switch then applies the stored
    // value without the questions, file rewrites and forced uploads of the scorer's own click.
    bool LoadingSettings = false;

    // Settings file and window life.
    // Creation: the line-up editor shows the open team, then the record is read from clock.clk.
    void Form_Load();
    // Each activation: the keyboard switch for the line-up editor, and the sound switch.
    void Form_Activate();
    void Form_Resize();
    void Form_LostFocus();
    // Writes clock.clk; never cancels the unload.
    void Form_Unload(int& cancel);
    // A tab change hides the spinner and forgets its box.
    void SSTab1_Click(int previousTab);
    void SSTab1_MouseMove(int button, int shift, float x, float y);
    // Steps the box whose index the spinner's Tag holds: the stream start time by quarter hours,
    // any other box by one.
    void VScroll1_Change();
    // Reads clock.clk into the record (no team open: nothing) and applies the record to the game
    // window.
    void LoadPrefsFile();
    // Writes the record to clock.clk, replacing the file whole or not at all.
    void SavePrefsFile();
    // Sets LoadingSettings for as long as it lives, whatever happens meanwhile.
    class LoadingSettingsScope {
    public:
        explicit LoadingSettingsScope(FrmPrefs& prefs);
        ~LoadingSettingsScope();
        LoadingSettingsScope(const LoadingSettingsScope&) = delete;
        LoadingSettingsScope& operator=(const LoadingSettingsScope&) = delete;

    private:
        FrmPrefs& prefs_;
    };

    // Live and rule switches, scoring modes, output targets, player stat boxes.
    void chkLiveSettings_Click(int index);
    // Shows the game window's card figures that the boxes choose and hides the slots beyond the
    // number of players; every box but "Points Given Up" then lays the cards out again.
    void chkPlayerStats_Click(int index);
    void chkPossessions_Click();
    void chkSound_Click();
    void chkTablet_Click();
    void cmbPlayers_Click();
    void cmbPlayers_Change();
    void cmbScoringModes_Click();

    // Rearranges the live output frame for the target chosen and records its position.
    void cmbPartners_Click();

    // Numeric boxes, grid palette, floors, touch helpers and on-screen keyboard.
    void txtLiveSettings_Change(int index);
    void txtLiveSettings_GotFocus(int index);
    void lblColor_Click(int index);
    void pctFloors_Click(int index);
    // Shows the keyboard panel under the line-up editor when it is hidden, hides it otherwise.
    void pctKeyboard_Click();
    void lblKeyboard_MouseDown(int index, int button, int shift, float x, float y);
    void Label1_Click();
    void lblControlPanel_Click(int index);
    void lblControlPanel_MouseMove(int index, int button, int shift, float x, float y);
    void Label10_MouseDown(int button, int shift, float x, float y);
    void lblLiveSettings_MouseDown(int index, int button, int shift, float x, float y);
    void PhotoHome_DblClick();
    // The line-up editor's number and name boxes take the touch keys.
    void txtNumber_GotFocus(int index);
    void txtPlayerName_GotFocus(int index);
    // The floor samples' pictures, where the installation has them.
    void loadFloorPictures();

    // Game buttons and launchers.

    // Buttons that act on the game in progress in the game window.
    void cmdLive_Click(int index);
    void cmdClock_Click(int index);
    void cmdClearPlay_Click(int index);
    void cmdImport_Click();
    void cmdScores_Click();
    void cmdPlayers_Click();
    void cmdPlayList_Click();
    void cmdSync_Click();
    void cmdOpen_Click();

    // Launchers: boards, widgets, shot clock, stream viewer, stream link and streaming settings.
    void cmdScoreboard_Click(int index);
    void cmdPlay_Click();
    void lblPartnerLink_Click();
    void cmdYouTube_Click();
    void lblPassword_Click(int index);
};

inline forms::FormRef<FrmPrefs> frmPrefs;
