#pragma once
// What the team window and the opponent window share: the team header boxes, the roster list and
// the player editor. The header boxes write the header back into entries 1 and 2 of the window's
// half of the team state on every change; the player list shows roster entry i + 3 in the editor.
// Each window says which half it edits. Handlers raise what the tables raise (9 outside them).
#include "core/team_files.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/rt/variant.h"

#include <string>

// The half of the team state a window edits.
struct RosterHalf {
    RosterTables tables;
    std::string& teamChanged;
    std::string& playerRecordChanged;
    rt::Variant& newPlayerIndex;
};

class RosterWindow : public forms::Form {
public:
    // The team header.
    forms::TextBox txtTeam{this, "txtTeam"};
    forms::TextBox txtTeamYear{this, "txtTeamYear"};
    forms::TextBox txtInnings{this, "txtInnings"};
    forms::TextBox txtPeriods{this, "txtPeriods"};
    forms::TextBox txtAbbrev{this, "txtAbbrev"};
    forms::TextBox txtTeamColor{this, "txtTeamColor"};
    forms::TextBox txtSchoolName{this, "txtSchoolName"};
    forms::TextBox txtCoach{this, "txtCoach"};
    forms::ComboBox cmbGender{this, "cmbGender"};
    // Label2(0) captions the team name; its tool tip holds the team or league ID.
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::ControlArray<forms::Label> lblTeamStats{this, "lblTeamStats"};
    forms::Panel3D lblStatusLine{this, "lblStatusLine"};

    // The roster and the player editor.
    forms::ListBox lstPlayers{this, "lstPlayers"};
    forms::TextBox txtNumber{this, "txtNumber"};
    forms::TextBox txtName{this, "txtName"};
    forms::ComboBox cmbPosition{this, "cmbPosition"};
    forms::CommandButton cmdAddPlayer{this, "cmdAddPlayer"};
    forms::CommandButton cmdSavePlayer{this, "cmdSavePlayer"};
    forms::TabControl SSTab1{this, "SSTab1"};
    forms::TextBox txtAddress{this, "txtAddress"};
    forms::TextBox txtCity{this, "txtCity"};
    forms::TextBox txtState{this, "txtState"};
    forms::TextBox txtZip{this, "txtZip"};
    forms::TextBox txtGrade{this, "txtGrade"};
    forms::TextBox txtAge{this, "txtAge"};
    forms::TextBox txtDoB{this, "txtDoB"};
    forms::TextBox txtEmail{this, "txtEmail"};
    forms::ControlArray<forms::TextBox> txtHeight{this, "txtHeight"};
    forms::ControlArray<forms::TextBox> txtBats{this, "txtBats"};
    forms::ControlArray<forms::TextBox> txtPhone{this, "txtPhone"};
    forms::ComboBox cmbSecPosition{this, "cmbSecPosition"};
    forms::PictureBox Photo{this, "Photo"};
    forms::CheckBox chkCareer{this, "chkCareer"};
    forms::TextBox txtNotes{this, "txtNotes"};
    forms::Grid StatGrid{this, "StatGrid"};
    forms::ControlArray<forms::Label> lblCareerStats{this, "lblCareerStats"};

    // Header changes: the entry the box belongs to is rebuilt from the boxes.
    void txtTeam_Change();
    void txtTeamYear_Change();
    void txtInnings_Change();
    void txtPeriods_Change();
    void txtAbbrev_Change();
    void txtSchoolName_Change();
    void txtCoach_Change();
    void cmbGender_Change();
    void cmbGender_Click();
    void chkCareer_Click();
    void SSTab1_Click(int previousTab);

    void lstPlayers_Click();
    void cmdAddPlayer_Click();
    void cmdSavePlayer_Click();

protected:
    explicit RosterWindow(std::string name);

    virtual RosterHalf half() const = 0;
    virtual int16_t playerCount() const = 0;
    // The roster editor and the save of the window's half.
    virtual void applyPlayerEdit() = 0;
    // After the editor shows an entry (statistics, photo download).
    virtual void entryShown() {}
    // A photo path whose file is missing.
    virtual void photoMissing(const std::string& /*path*/) {}
    // Add has emptied the editor for a new player.
    virtual void addStarted() {}

    // The edit marks: the record changed and Save in bold.
    void markPlayerEdit();
    // Fills the editor from roster entry e.
    void showEntry(int e);

private:
    void layOut();
    void wireKeysAndMarks();
    void rebuildSettings();
    void rebuildSchool();
    void rebuildAbbrev();
};

// Entry 1's settings field: minutes "~" periods "~" career (with its leading blank) "~" page.
std::string teamSettingsField(const std::string& minutes, const std::string& periods, int career,
                              const std::string& page);
