#include "team/roster_window.h"

#include "core/team_state.h"
#include "platform/files/names.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "platform/rt/text.h"
#include "team/field_keys.h"

namespace {

constexpr int kAddressFields = 18;

}  // namespace

std::string teamSettingsField(const std::string& minutes, const std::string& periods, int career,
                              const std::string& page) {
    return minutes + "~" + periods + "~" + rt::str(career) + "~" + page;
}

RosterWindow::RosterWindow(std::string name) : forms::Form(std::move(name)) {
    layOut();
    wireKeysAndMarks();
    FORMS_ON(txtTeam, Change);
    FORMS_ON(txtTeamYear, Change);
    FORMS_ON(txtInnings, Change);
    FORMS_ON(txtPeriods, Change);
    FORMS_ON(txtAbbrev, Change);
    FORMS_ON(txtSchoolName, Change);
    FORMS_ON(txtCoach, Change);
    FORMS_ON(cmbGender, Change);
    FORMS_ON(cmbGender, Click);
    FORMS_ON(chkCareer, Click);
    FORMS_ON(SSTab1, Click);
    FORMS_ON(lstPlayers, Click);
    FORMS_ON(cmdAddPlayer, Click);
    FORMS_ON(cmdSavePlayer, Click);
}

void RosterWindow::layOut() {
    setMdiChild(true);
    move(0, 0, 14400, 8400);

    Label2.create(0).setCaption("Title/Team");
    Label2[0].move(120, 60, 1500, 255);
    txtTeam.move(120, 300, 3000, 315);
    txtTeam.setToolTipText("Name of Team or Database");
    txtTeamYear.move(3180, 300, 700, 315);
    txtTeamYear.setToolTipText("Year of season");
    txtInnings.setText("32");
    txtInnings.move(3940, 300, 500, 315);
    txtInnings.setToolTipText("Number of minutes per game");
    txtPeriods.setText("4");
    txtPeriods.move(4500, 300, 500, 315);
    txtPeriods.setToolTipText("Number of periods/halfs per game");
    txtAbbrev.move(120, 720, 700, 315);
    txtAbbrev.setToolTipText("3 Character Abbrev");
    txtTeamColor.move(880, 720, 500, 315);
    txtTeamColor.setToolTipText("Click to set team color");
    txtSchoolName.move(1440, 720, 1400, 315);
    txtCoach.move(2900, 720, 1400, 315);
    cmbGender.move(4360, 720, 1000, 315);
    cmbGender.addItem("Male");
    cmbGender.addItem("Female");
    lblTeamStats.create(0).move(120, 1140, 600, 255);
    lblStatusLine.move(0, 7800, 14310, 315);
    lblStatusLine.setAlignment(1);

    lstPlayers.move(120, 1440, 3000, 6000);
    txtNumber.move(3240, 1440, 500, 315);
    txtName.move(3800, 1440, 2700, 315);
    cmbPosition.move(6560, 1440, 1200, 315);
    cmdAddPlayer.setCaption("&Add");
    cmdAddPlayer.move(7820, 1440, 900, 375);
    cmdSavePlayer.setCaption("&Save");
    cmdSavePlayer.move(8780, 1440, 900, 375);

    SSTab1.setTabs(5);
    SSTab1.setTag("0");
    const char* pages[] = {"Player Info", "Photo", "Notes", "Stats", "Shot Chart"};
    for (int page = 0; page < 5; ++page)
        SSTab1.setTabCaption(page, pages[page]);
    SSTab1.move(3240, 1920, 10950, 5760);
    int top = 600;
    for (forms::TextBox* box :
         {&txtAddress, &txtCity, &txtState, &txtZip, &txtGrade, &txtAge, &txtDoB, &txtEmail}) {
        SSTab1.place(*box, 0);
        box->move(120, top, 2400, 315);
        top += 360;
    }
    for (int i = 0; i < 2; ++i) {
        SSTab1.place(txtHeight.create(i), 0);
        txtHeight[i].move(2640, 600 + i * 360, 1200, 315);
        SSTab1.place(txtPhone.create(i), 0);
        txtPhone[i].move(2640, 1320 + i * 360, 1200, 315);
    }
    for (int i = 0; i < 5; ++i) {
        SSTab1.place(txtBats.create(i), 0);
        txtBats[i].move(3960, 600 + i * 360, 2400, 315);
    }
    SSTab1.place(cmbSecPosition, 0);
    cmbSecPosition.move(3960, 2460, 2400, 315);
    SSTab1.place(Photo, 1);
    Photo.move(120, 600, 2400, 3000);
    SSTab1.place(chkCareer, 1);
    chkCareer.setCaption("Career");
    chkCareer.move(2640, 600, 1200, 255);
    txtNotes.setMultiLine(true);
    txtNotes.setScrollBars(2);
    txtNotes.move(9720, 2460, 4200, 2400);
    SSTab1.place(StatGrid, 3);
    StatGrid.move(120, 600, 10700, 5000);
}

void RosterWindow::wireKeysAndMarks() {
    auto filter = [](int& keyAscii) { FilterFieldKey(keyAscii); };
    auto filterElement = [](int, int& keyAscii) { FilterFieldKey(keyAscii); };
    for (forms::TextBox* box :
         {&txtTeam, &txtTeamYear, &txtInnings, &txtPeriods, &txtAbbrev, &txtSchoolName, &txtCoach})
        box->KeyPress = filter;
    for (forms::ComboBox* combo : {&cmbGender, &cmbPosition, &cmbSecPosition})
        combo->KeyPress = filter;
    // Every edit of a player field marks the record changed; later work gives single fields more.
    for (forms::TextBox* box : {&txtNumber, &txtName, &txtNotes, &txtAddress, &txtCity, &txtState, &txtZip,
                                &txtGrade, &txtAge, &txtDoB, &txtEmail}) {
        box->KeyPress = filter;
        box->Change = [this] { markPlayerEdit(); };
    }
    for (auto* array : {&txtHeight, &txtBats, &txtPhone}) {
        array->on(&forms::TextBox::KeyPress, filterElement);
        array->on(&forms::TextBox::Change, [this](int) { markPlayerEdit(); });
    }
    for (forms::ComboBox* combo : {&cmbPosition, &cmbSecPosition}) {
        combo->Change = [this] { markPlayerEdit(); };
        combo->Click = [this] { markPlayerEdit(); };
    }
}

void RosterWindow::markPlayerEdit() {
    half().playerRecordChanged = "Y";
    cmdSavePlayer.setFontBold(true);
}

void RosterWindow::rebuildSettings() {
    half().tables.address[1] =
        teamSettingsField(txtInnings.text(), txtPeriods.text(), chkCareer.value(), SSTab1.tag());
}

void RosterWindow::rebuildSchool() {
    half().tables.address[2] = txtSchoolName.text() + "~" + txtCoach.text() + "^" + cmbGender.text();
}

void RosterWindow::rebuildAbbrev() {
    half().tables.details[1] = txtAbbrev.text() + "~" + Label2[0].toolTipText();
}

void RosterWindow::txtTeam_Change() {
    RosterHalf h = half();
    h.teamChanged = "Y";
    h.tables.names[1] = txtTeam.text();
}

void RosterWindow::txtTeamYear_Change() {
    RosterHalf h = half();
    h.teamChanged = "Y";
    h.tables.fileNos[1] = h.tables.padFileNos ? rt::fixed(txtTeamYear.text(), 10) : txtTeamYear.text();
}

void RosterWindow::txtInnings_Change() {
    half().teamChanged = "Y";
    rebuildSettings();
    lblCareerStats[3].setCaption("Per " + txtInnings.text());
}

void RosterWindow::txtPeriods_Change() {
    half().teamChanged = "Y";
    rebuildSettings();
}

void RosterWindow::txtAbbrev_Change() {
    half().teamChanged = "Y";
    rebuildAbbrev();
}

void RosterWindow::txtSchoolName_Change() {
    half().teamChanged = "Y";
    rebuildSchool();
}

void RosterWindow::txtCoach_Change() { txtSchoolName_Change(); }

void RosterWindow::cmbGender_Change() {
    half().teamChanged = "Y";
    rt::ResumeNext()([&] { rebuildSchool(); });
}

void RosterWindow::cmbGender_Click() { cmbGender_Change(); }

void RosterWindow::chkCareer_Click() {
    rebuildSettings();
    half().teamChanged = "C";
}

void RosterWindow::SSTab1_Click(int) {
    SSTab1.setTag(rt::cstr(SSTab1.tab()));
    std::string& changed = half().teamChanged;
    if (changed == "n") changed = "C";
    rebuildSettings();
}

void RosterWindow::lstPlayers_Click() {
    RosterHalf h = half();
    if (h.playerRecordChanged == "Y") {
        int answer = forms::msgBox("Ok to save changes to " + txtName.text() + "?", forms::vbYesNoCancel);
        if (answer == forms::vbCancel) return;
        // A save that succeeds selects the saved entry again, which shows it; the rest follows
        // the list as it is then.
        if (answer == forms::vbYes) cmdSavePlayer.setValue(true);
    }
    showEntry(lstPlayers.listIndex() + 3);
    entryShown();
    h.playerRecordChanged = "n";
    cmdSavePlayer.setFontBold(false);
    h.newPlayerIndex = lstPlayers.listIndex() + 3;
}

void RosterWindow::showEntry(int e) {
    const RosterTables tables = half().tables;
    Photo.setTag("");
    if (tables.names[e].find('~') == std::string::npos) txtName.setText(tables.names[e]);

    forms::TextBox* addressBoxes[] = {&txtAddress, &txtCity,    &txtState,     &txtZip,
                                      &txtGrade,   &txtAge,     &txtHeight[0], &txtBats[0],
                                      &txtBats[1], &txtDoB,     &txtEmail,     &txtHeight[1],
                                      &txtBats[2], &txtBats[3], &txtBats[4],   &txtPhone[1]};
    const std::string& address = tables.address[e];
    int n = 1;
    for (forms::TextBox* box : addressBoxes)
        box->setText(rosterSubField(address, n++));
    cmbSecPosition.setText(rosterSubField(address, 17));
    const std::string photo = rosterSubField(address, kAddressFields);
    Photo.setTag(photo);
    if (photo.empty() || files::exists(photo)) {
        Photo.setPicture(photo);
    } else {
        photoMissing(photo);
        Photo.setPicture(files::exists(photo) ? photo : "");
    }

    const std::string& details = tables.details[e];
    txtPhone[0].setText(rosterSubField(details, 1));
    txtNotes.setText(rt::replace(rosterSubField(details, 2), "<CF>", "\r\n"));
    cmbPosition.setText(rosterSubField(details, 3));
    txtNumber.setText(rosterSubField(details, 4));
}

void RosterWindow::cmdAddPlayer_Click() {
    RosterHalf h = half();
    // Cancel goes on: the clearing below drops the edits.
    if (h.playerRecordChanged == "Y" &&
        forms::msgBox("OK TO SAVE PLAYER CHANGES", forms::vbOKCancel) == forms::vbOK)
        cmdSavePlayer.setValue(true);
    if (playerCount() >= team().RosterMax) {
        forms::msgBox(
            "You have reached the maximum player limit of 999 per team.  Please contact us if you need to "
            "request a "
            "higher limit. see <Help><Technical support>");
        return;
    }
    lstPlayers.setListIndex(-1);
    for (forms::TextBox* box : {&txtName, &txtNumber, &txtAddress, &txtCity, &txtState, &txtZip, &txtPhone[0],
                                &txtPhone[1], &txtNotes, &txtEmail})
        box->setText("");
    cmbPosition.setText("");
    cmbSecPosition.setText("");
    for (forms::TextBox& box : txtBats)
        box.setText("");
    h.playerRecordChanged = "n";
    cmdSavePlayer.setFontBold(false);
    h.newPlayerIndex = playerCount() + 1;
    if (cmdSavePlayer.tag() != "N") rt::ResumeNext()([&] { txtNumber.setFocus(); });
    addStarted();
}

void RosterWindow::cmdSavePlayer_Click() {
    applyPlayerEdit();
    if (cmdSavePlayer.tag() != "N") rt::ResumeNext()([&] { cmdAddPlayer.setFocus(); });
}
