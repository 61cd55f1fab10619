#include "team/frmteamsopen.h"

#include "core/team_state.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "shell/mainmenu.h"
#include "shell/team_commands.h"
#include "team/roster_edit.h"
#include "team/team_close.h"
#include "team/team_records.h"
#include "team/team_save.h"
#include "team/team_window_state.h"

std::string missingPhotoQuestion(const std::string& path) {
    return "Photo " + path +
           " is missing from hard drive.\r\rDo you want to download all player photo from the "
           "website? ";
}

FrmTeamsOpen::FrmTeamsOpen() : RosterWindow(Name) {
    setCaption("ZarvoStats Team Form");
    Label1.create(0).move(120, 1140, 1500, 255);
    const char* links[] = {"Totals", "Averages", "Per", "Metrics", "Career Stats", "Add/Edit Games"};
    for (int i = 1; i <= 6; ++i) {
        forms::Label& link = lblCareerStats.create(i);
        SSTab1.place(link, 3);
        link.setCaption(links[i - 1]);
        link.move(120 + (i - 1) * 1200, 240, 1140, 255);
    }
    SSTab1.place(chkAllGames, 3);
    chkAllGames.setCaption("All");
    chkAllGames.setToolTipText("Show all data in this database");
    chkAllGames.move(7440, 240, 700, 255);
    cmdZarvoDrive.setCaption("Team Website");
    cmdZarvoDrive.move(9840, 1440, 1500, 375);
    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(QueryUnload);
    FORMS_ON_FORM(Unload);
}

// Without a main window (a window tested alone) there is nothing to switch.
void FrmTeamsOpen::Form_Load() {
    sizeRosterTables(teamTables(), team().RosterMax);
    if (Mainmenu.isLoaded()) mainmenuTeamWindowLoaded();
}

void FrmTeamsOpen::Form_QueryUnload(int& cancel, int unloadMode) {
    // When the whole program closes, its exit asks about the team with its own question.
    if (unloadMode == forms::vbFormMDIForm || unloadMode == forms::vbAppWindows) return;
    if (!settleTeamChanges()) cancel = 1;
}

void FrmTeamsOpen::Form_Unload(int&) {
    if (!Mainmenu.isLoaded()) return;
    Mainmenu->lblLast.setCaption("new");
    mainmenuTeamClosed();
}

RosterHalf FrmTeamsOpen::half() const {
    TeamState& t = team();
    return {teamTables(), t.TeamChanged, t.PlayerRecordChanged, t.NewPlayerIndex};
}

int16_t FrmTeamsOpen::playerCount() const { return team().PlayerCount; }

void FrmTeamsOpen::applyPlayerEdit() {
    EditTeamRoster();
    SaveTeamFile();
}

void FrmTeamsOpen::entryShown() {
    if (rt::val(lblTeamStats[0].caption()) > 0) rt::ResumeNext()([] { ShowPlayerStats(); });
}

void FrmTeamsOpen::photoMissing(const std::string& path) {
    int16_t& autoPhotos = teamWindow().AutoPhotos;
    if (autoPhotos == 0)
        autoPhotos = static_cast<int16_t>(
            forms::msgBox(missingPhotoQuestion(path), forms::vbYesNo, kMissingPhotoTitle));
    // Fetching the photo from the web site comes with the upload services.
}

void FrmTeamsOpen::addStarted() { team().AddPlayerMode = "ON"; }
