#pragma once
// The game window: header and game lists, the selected player's stat boxes, the box score and
// event grids, the two court panels with their player cards, the clock, live entry, the views and
// the plays panel. The controls are declared by panel, one header each, and the class gathers them
// in a fixed order (the order of its controls collection); its procedures live in the files of
// the topics that own them.
#include "game/games_box_controls.h"
#include "game/games_clock_controls.h"
#include "game/games_court_controls.h"
#include "game/games_entry_controls.h"
#include "game/games_frame_controls.h"
#include "game/games_header_controls.h"
#include "game/games_log_controls.h"
#include "game/games_menus.h"
#include "game/games_plays_controls.h"
#include "game/games_roster_controls.h"
#include "game/games_shot_controls.h"
#include "game/games_stat_controls.h"
#include "game/games_view_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "shell/control_layout.h"

// Columns of the event grid (0 to 24) and of each box score grid before the optional ones.
inline constexpr int EventGridCols = 25;
inline constexpr int StatGridCols = 22;

class FrmGames : public forms::Form,
                 public GamesFrameControls,
                 public GamesHeaderControls,
                 public GamesRosterControls,
                 public GamesStatControls,
                 public GamesCourtControls,
                 public GamesClockControls,
                 public GamesEntryControls,
                 public GamesLogControls,
                 public GamesBoxControls,
                 public GamesViewControls,
                 public GamesShotControls,
                 public GamesPlaysControls,
                 public GamesMenus {
public:
    static constexpr const char* Name = "frmGames";

    FrmGames();

    // Recorded control places and base size; nothing is recorded when a window opens.
    ControlLayoutTable controlLayout;

    void Form_Load();
    // Unloads the preferences window, which writes the settings file.
    void Form_Unload(int& cancel);
    void txtAtBats_GotFocus(int index);
    void cmdPrintCurrentGame_Click();
    void cmdClock_Click(int index);
    void cmdReplay_Click();
};

inline forms::FormRef<FrmGames> frmGames;
