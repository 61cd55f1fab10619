#pragma once
// The team window: the open team's header, roster and player editor (shared with the opponent
// window in RosterWindow) plus its own statistics links and cloud button. Loading it sizes the
// team tables to RosterMax, emptied, and shows the main window's team controls; unloading it asks
// about unsaved changes (and may stay) and puts the main window back into its no-team state.
// Handlers raise what the team tables raise.
#include "platform/forms/form_ref.h"
#include "team/roster_window.h"

class FrmTeamsOpen : public RosterWindow {
public:
    static constexpr const char* Name = "frmTeamsOpen";
    // Label1(0): its Tag keeps the first line of the team's backup record ("Never" without one).
    forms::ControlArray<forms::Label> Label1{this, "Label1"};
    forms::CheckBox chkAllGames{this, "chkAllGames"};
    forms::CommandButton cmdZarvoDrive{this, "cmdZarvoDrive"};

    FrmTeamsOpen();

    void Form_Load();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);

protected:
    RosterHalf half() const override;
    int16_t playerCount() const override;
    void applyPlayerEdit() override;
    void entryShown() override;
    void photoMissing(const std::string& path) override;
    void addStarted() override;
};

inline forms::FormRef<FrmTeamsOpen> frmTeamsOpen;

// The question asked once when a player's photo file is missing.
std::string missingPhotoQuestion(const std::string& path);
inline constexpr const char* kMissingPhotoTitle = "Download Player Photos";
