#include "game/frmgames.h"

#include "core/stat_column_names.h"
#include "core/stat_state.h"
#include "game/game_state.h"
#include "platform/rt/error.h"
#include "shell/frmprefs.h"

#include <array>
#include <string>
#include <utility>

FrmGames::FrmGames()
    : Form(Name),
      GamesFrameControls(this),
      GamesHeaderControls(this),
      GamesRosterControls(this),
      GamesStatControls(this),
      GamesCourtControls(this),
      GamesClockControls(this),
      GamesEntryControls(this),
      GamesLogControls(this),
      GamesBoxControls(this),
      GamesViewControls(this),
      GamesShotControls(this),
      GamesPlaysControls(this),
      GamesMenus(this) {
    setCaption("ZarvoStats Game Form");
    setMdiChild(true);
    // The design size fills the main window's client area on a 1024 x 768 screen.
    move(0, 0, 15300, 10020);
    // Containers first, then each panel's controls, in the order of the window's bases.
    for (const auto& table :
         {gamesFrameDesign(), gamesHeaderDesign(), gamesRosterDesign(), gamesStatDesign(), gamesCourtDesign(),
          gamesClockDesign(), gamesEntryDesign(), gamesLogDesign(), gamesBoxDesign(), gamesViewDesign(),
          gamesShotDesign(), gamesPlaysDesign(), gamesMenusDesign()})
        forms::applyDesign(*this, table);
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(Unload);
    FORMS_ON(txtAtBats, GotFocus);
    FORMS_ON(cmdPrintCurrentGame, Click);
    FORMS_ON(cmdClock, Click);
    FORMS_ON(cmdReplay, Click);
}

void FrmGames::Form_Load() {
    // The record of the last event's player exists, with empty fields, from the window's start.
    liveEntry().LastEventPlayer.redim(LastEventPlayerFields);
    // "2,3,4 Pt Free Throws": user boxes count 3- and 4-point free throws, and column 42's
    // abbreviation tells the stat computations so.
    if (frmPrefs->chkLiveSettings[63].value() == forms::vbChecked) {
        const std::array<std::pair<int, const char*>, 4> relabel = {
            {{1, "FT4A"}, {4, "FT4"}, {6, "FT3"}, {7, "FT3A"}}};
        for (const auto& [label, caption] : relabel)
            lblUserDef[label].setCaption(caption);
        rt::ResumeNext step;
        step([] { stats().StatDefs(USER1, StatAbbreviation) = "FT4"; });
    }
}

void FrmGames::Form_Unload(int& /*cancel*/) { frmPrefs.unload(); }
