#include "shell/frmprefs.h"

#include "shell/prefs_live_switches.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

struct DesignList {
    std::string_view combo;
    int index;
    std::vector<std::string_view> items;
};

// Lists designed into the combo boxes. cmbPartners is filled when the window loads.
const std::vector<DesignList>& designLists() {
    static const std::vector<DesignList> lists = {
        {"cmbPlayers", -1, {"5", "4", "3", "2", "1", "0"}},
        {"cmbScoringModes",
         -1,
         {"1. Scores Only (No Shot Charting)", "2. Scores and Photos", "3. Scores and Stats",
          "4. Scores, Stats and Photos", "5. Shot Charting and Stats", "6. Shot Charting, Stats and Photos",
          "7. Advanced Scoring", "8. Advanced Scoring and Photos", "9. Expert", "10. Expert with Photos"}},
        {"cmbPhotoFormat", 0, {"jpg", "png", "gif", "bmp"}},
        {"cmbPhotoFormat", 1, {"jpg", "png", "gif", "bmp"}},
    };
    return lists;
}

void fillDesignLists(forms::Form& form) {
    for (const DesignList& list : designLists()) {
        auto& combo = static_cast<forms::ComboBox&>(form.control(list.combo, list.index));
        for (std::string_view item : list.items)
            combo.addItem(std::string(item));
    }
}

}  // namespace

FrmPrefs::FrmPrefs()
    : forms::Form(Name),
      PrefsFrameControls(this),
      PrefsGameControls(this),
      PrefsDisplayControls(this),
      PrefsScoreboardControls(this),
      PrefsAutoCompleteControls(this),
      PrefsVideoControls(this),
      PrefsSubsControls(this),
      PrefsEditorControls(this) {
    // The record first (it creates the array elements), then each page's places, page by page.
    for (const auto& table : {prefsFrameDesign(), prefsSettingsDesign(), prefsGameDesign(),
                              prefsDisplayDesign(), prefsScoreboardDesign(), prefsAutoCompleteDesign(),
                              prefsVideoDesign(), prefsSubsDesign(), prefsEditorDesign()})
        forms::applyDesign(*this, table);
    SSTab1.setTab(GamePropertiesTab);
    fillDesignLists(*this);
    FORMS_ON(chkLiveSettings, Click);
    // Numeric boxes, grid palette, floors, touch helpers and on-screen keyboard.
    loadFloorPictures();
    FORMS_ON(txtLiveSettings, Change);
    FORMS_ON(txtLiveSettings, GotFocus);
    FORMS_ON(lblColor, Click);
    FORMS_ON(pctFloors, Click);
    FORMS_ON(pctKeyboard, Click);
    FORMS_ON(lblKeyboard, MouseDown);
    FORMS_ON(Label1, Click);
    FORMS_ON(lblControlPanel, Click);
    FORMS_ON(lblControlPanel, MouseMove);
    FORMS_ON(Label10, MouseDown);
    FORMS_ON(lblLiveSettings, MouseDown);
    FORMS_ON(PhotoHome, DblClick);
    FORMS_ON(txtNumber, GotFocus);
    FORMS_ON(txtPlayerName, GotFocus);
    // Game buttons.
    FORMS_ON(cmdLive, Click);
    FORMS_ON(cmdClock, Click);
    FORMS_ON(cmdClearPlay, Click);
    FORMS_ON(cmdImport, Click);
    FORMS_ON(cmdScores, Click);
    FORMS_ON(cmdPlayers, Click);
    FORMS_ON(cmdPlayList, Click);
    FORMS_ON(cmdSync, Click);
    FORMS_ON(cmdOpen, Click);
    // Player stat boxes, panel options and scoring modes.
    FORMS_ON(chkPlayerStats, Click);
    FORMS_ON(chkPossessions, Click);
    FORMS_ON(chkSound, Click);
    FORMS_ON(chkTablet, Click);
    FORMS_ON(cmbPlayers, Click);
    FORMS_ON(cmbPlayers, Change);
    FORMS_ON(cmbScoringModes, Click);
    // Settings file and window life.
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(Activate);
    FORMS_ON_FORM(Resize);
    FORMS_ON_FORM(LostFocus);
    FORMS_ON_FORM(Unload);
    FORMS_ON(SSTab1, Click);
    FORMS_ON(SSTab1, MouseMove);
    FORMS_ON(VScroll1, Change);

    // Launchers.
    FORMS_ON(cmdScoreboard, Click);
    FORMS_ON(cmdPlay, Click);
    FORMS_ON(lblPartnerLink, Click);
    FORMS_ON(cmdYouTube, Click);
    FORMS_ON(lblPassword, Click);
    // Live output target.
    FORMS_ON(cmbPartners, Click);
}

void FrmPrefs::chkLiveSettings_Click(int index) { ApplyLiveSetting(index); }
