// The touch-screen and display helpers of the preferences window: the court floor samples, the
// training guide links, the player list font, the stuck clock reset and the ZarvoSub switch.
#include "core/stat_state.h"
#include "game/frmgames.h"
#include "game/game_window_link.h"
#include "liveout/open_url.h"
#include "platform/files/names.h"
#include "platform/files/paths.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "shell/frmprefs.h"
#include "shell/message_window.h"

#include <string>

namespace {

constexpr int FloorCount = 8;
// Floors 0 to 3 show wood and court surface pictures when the installation has them.
constexpr const char* FloorPictures[] = {"floor_light_maple.jpg", "floor_golden_maple.jpg", "floor_pale.jpg",
                                         "floor_outdoor.jpg"};

constexpr int GuideCount = 6;
enum Guide {
    DisplayScalingGuide = 0,
    CalibrationGuide = 1,
    TrainingVideoGuide = 2,
    SecondDisplayGuide = 3,
    DisableEdgeSwipeGuide = 4,
    EnableEdgeSwipeGuide = 5,
};

constexpr int FoulsTo2bBonusCaption = 5;

std::string programFolder() {
    const std::string& folder = stats().ProgramDir;
    return folder.empty() ? files::withTrailingSlash(files::defaultProgramDir()) : folder;
}

// The guides that drive Windows' own settings pages and registry have nothing to drive here.
const char* unavailableGuideText(int index) {
    switch (index) {
        case DisplayScalingGuide:
            return "The Windows display settings are not available on this system."
                   "\r"
                   "Use your desktop's display settings to make the screen larger.";
        case CalibrationGuide:
            return "The Windows touch screen calibration is not available on this system."
                   "\r"
                   "Use your desktop's settings to calibrate the touch screen.";
        case DisableEdgeSwipeGuide:
        case EnableEdgeSwipeGuide:
            return "Switching the Windows edge swipe off and on is not available on this system.";
        default: return nullptr;
    }
}

void setListFontSize(forms::ListBox& list, float change) {
    rt::ResumeNext()([&] { list.setFontSize(list.font().size + change); });
}

}  // namespace

void FrmPrefs::loadFloorPictures() {
    const std::string folder = programFolder();
    for (int i = 0; i < 4; ++i) {
        const std::string file = folder + FloorPictures[i];
        if (files::exists(file)) pctFloors[i].setPicture(file);
    }
}

void FrmPrefs::pctFloors_Click(int index) {
    rt::ResumeNext step;
    for (int i = 0; i < FloorCount; ++i)
        step([&] { pctFloors[i].setBorderStyle(0); });
    step([&] {
        forms::PictureBox& court = frmGames->Picture2;
        court.setPicture("");
        court.setBackColor(pctFloors[index].backColor());
        court.setPicture(pctFloors[index].picture());
    });
    step([] { SendGameCommandAndClear(DrawShotChartCommand); });
    step([&] { frmGames->cmbShotType[3].setBackColor(frmGames->Picture2.backColor()); });
    step([&] { pctFloors[index].setBorderStyle(1); });
    step([&] { pctFloors[0].setTag(std::to_string(index)); });
}

void FrmPrefs::lblControlPanel_Click(int index) {
    if (const char* text = unavailableGuideText(index)) {
        forms::msgBox(text, forms::vbOKOnly, "");
        return;
    }
    if (index != TrainingVideoGuide && index != SecondDisplayGuide) return;
    std::string address = trainingLinkAddress(index == TrainingVideoGuide ? 0 : 2);
    OpenUrl(address);
}

void FrmPrefs::lblControlPanel_MouseMove(int index, int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    rt::ResumeNext step;
    for (int i = 0; i < GuideCount; ++i)
        step([&] { lblControlPanel[i].setFontUnderline(i == index); });
}

void FrmPrefs::Label10_MouseDown(int button, int /*shift*/, float /*x*/, float /*y*/) {
    const float change = button == forms::vbLeftButton ? 2.0f : -1.0f;
    setListFontSize(frmGames->lstOrder, change);
    setListFontSize(frmGames->lstOpponent, change);
}

// A right click on a rule caption frees a stuck game clock.
void FrmPrefs::lblLiveSettings_MouseDown(int index, int button, int /*shift*/, float /*x*/, float /*y*/) {
    if (button != forms::vbRightButton) return;
    if (index == FoulsTo2bBonusCaption) {
        // The running clock takes "0." as the end of the period.
        frmGames->lblTime.setCaption("0.");
        return;
    }
    int answer = forms::vbCancel;
    rt::ResumeNext()([&] {
        answer = forms::msgBox("Perform a hard clock reset to 8:00 if clock is stuck?", forms::vbOKCancel,
                               "Hard Reset to 8:00");
    });
    if (answer == forms::vbOK) frmGames->lblTime.setCaption("8:00");
}

void FrmPrefs::PhotoHome_DblClick() {
    rt::ResumeNext step;
    step([&] { chkBeta.setValue(forms::vbChecked); });
    step([&] { chkBeta.setVisible(true); });
    step([&] { frmGames->lblTeamName[0].setToolTipText("Click for ZarvoSub"); });
    step([&] { frmGames->lblTeamName[1].setToolTipText("Click for ZarvoSub"); });
}
