#pragma once
// Opening a team: reads its roster and career files into the team state, fills and shows the
// team window and switches the main window to the open-team state. Failures are shown to the
// user; afterwards TeamChanged is empty and the team window unloaded. A team window already loaded
// is unloaded and loaded afresh (when its unload refuses, nothing opens). Nothing is thrown.
#include "core/team_files.h"
#include "platform/rt/color.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"

#include <string>

// name and folder are in-out: callers pass TeamFile and DataDir (or an empty folder with a path
// in name); on return name is the bare file name and folder ends in '/'.
void OpenTeamFile(std::string& name, std::string& folder);

// The hourglass while an opening runs; the pointer is restored however it ends.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// The texts the opening shows.
std::string openFailureMessage(const std::string& folder, const std::string& name, bool fromArchive);
std::string playerDataMissingMessage(const std::string& playerName);
inline constexpr const char* kPlayerDataMissingTitle = "Player Data Missing";
std::string sampleWelcomeMessage();
inline constexpr const char* kSampleWelcomeTitle = "The Novarel of Vozoridaze Vuzevuveza is Finally Here..";
inline constexpr const char* kNoPlayersHint =
    "Press <alt><shift><?> for help.  Press <alt><A>dd to add players";

// The header boxes shared by the team and opponent windows (same control names). Each group
// stops at its first failure; the opening goes on.
template <class Window>
void fillAbbreviation(Window& w, const std::string& field) {
    rt::ResumeNext()([&] {
        const size_t p = field.find('~');
        w.txtAbbrev.setText(field.substr(0, p));
        w.Label2[0].setToolTipText(p == std::string::npos ? std::string() : field.substr(p + 1));
    });
}

template <class Window>
void fillSchool(Window& w, const std::string& field) {
    rt::ResumeNext()([&] {
        const size_t p = field.find('~');
        if (p == std::string::npos) {
            w.txtSchoolName.setText(field);
            w.txtCoach.setText("");
            w.cmbGender.setText("");
            return;
        }
        w.txtSchoolName.setText(field.substr(0, p));
        const std::string rest = field.substr(p + 1);
        const size_t q = rest.find('^');
        w.txtCoach.setText(rest.substr(0, q));
        w.cmbGender.setText(q == std::string::npos ? std::string() : rest.substr(q + 1));
    });
}

// False when the field is no number: the colour box keeps its colour.
template <class Window>
bool fillTeamColor(Window& w, const std::string& field) {
    return rt::ResumeNext()(
        [&] { w.txtTeamColor.setBackColor(static_cast<rt::Color>(rt::clngText(field))); });
}

template <class Window>
void fillHeaderItems(Window& w, const TeamHeaderItems& items) {
    rt::ResumeNext step;
    step([&] { w.txtInnings.setText(items.minutes); });
    step([&] { w.lblCareerStats[3].setCaption("Per " + w.txtInnings.text()); });
    if (items.hasPeriods) step([&] { w.txtPeriods.setText(items.periods); });
    step([&] { w.chkCareer.setValue(items.hasCareer ? rt::cint(rt::val(items.career)) : 0); });
    step([&] { w.SSTab1.setTag("0"); });
}
