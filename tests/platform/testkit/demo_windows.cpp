#include "demo_windows.h"

#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/clock.h"
#include "platform/rt/program_state.h"
#include "platform/sys/settings_store.h"
#include "platform/testkit/scenario_runner.h"

#include <ctime>

namespace demo {

DemoState& state() { return rt::programState<DemoState>(); }

forms::FormRef<FrmDemo> frmDemo{"frmDemo"};
forms::FormRef<FrmDemoOptions> frmDemoOptions{"frmDemoOptions"};

FrmDemo::FrmDemo() : forms::Form("frmDemo") {
    mnuFile.setCaption("&File");
    mnuFileExit.setCaption("E&xit");
    mnuFileExit.setParentMenu(&mnuFile);
    mnuPick.setCaption("Pick");
    mnuPick.setVisible(false);
    mnuPickTeam.create(0).setCaption("&Lions");
    mnuPickTeam.create(1).setCaption("&Tigers");
    for (int i = 0; i <= 1; ++i)
        mnuPickTeam[i].setParentMenu(&mnuPick);
    lblHome.create(0).setCaption("Home");
    lblHome.create(1).setCaption("Away");
    lblBall.setDragMode(1);
    tmrClock.setInterval(1000);
    tmrFast.setInterval(400);
    tmrFast.setEnabled(false);
    grdScores.setRows(3);
    grdScores.setCols(4);
    vsbPeriod.setMin(1);
    vsbPeriod.setMax(4);
    FORMS_ON_FORM(Load);
    FORMS_ON(mnuFileExit, Click);
    FORMS_ON(mnuPickTeam, Click);
    FORMS_ON(lblStatus, MouseUp);
    FORMS_ON(cmdSave, Click);
    FORMS_ON(cmdRename, Click);
    FORMS_ON(cmdOpen, Click);
    FORMS_ON(cmdFolder, Click);
    FORMS_ON(cmdOptions, Click);
    FORMS_ON(cmdBroken, Click);
    FORMS_ON(cmdWait, Click);
    FORMS_ON(cmdStyle, Click);
    FORMS_ON(lstTeams, Click);
    FORMS_ON(lstTeams, MouseDown);
    FORMS_ON(lblHome, Click);
    FORMS_ON(lblHome, DblClick);
    FORMS_ON(lblHome, DragDrop);
    FORMS_ON(tmrClock, Timer);
    FORMS_ON(grdScores, Click);
    FORMS_ON(vsbPeriod, Change);
    FORMS_ON(lblCourt, MouseDown);
    FORMS_ON(lblCourt, MouseUp);
    FORMS_ON(lblCourt, Click);
    FORMS_ON(cmdHorn, Click);
    FORMS_ON(cmdBeeps, Click);
    FORMS_ON(cmdStamp, Click);
    FORMS_ON(cmbSite, DropDown);
    FORMS_ON(cmbSite, Click);
}

void FrmDemo::Form_Load() {
    setCaption("Demo");
    setTag(std::to_string(forms::screen().width()));
    lblStatus.setCaption("Ready");
    for (const char* team : {"Lions", "Tigers", "Bears"})
        lstTeams.addItem(team);
    grdScores.setTextMatrix(2, 3, "61-58");
}

void FrmDemo::mnuFileExit_Click() { forms::unloadAll(); }

void FrmDemo::mnuPickTeam_Click(int index) {
    lblStatus.setCaption(index == 0 ? "Picked Lions" : "Picked Tigers");
}

void FrmDemo::lblStatus_MouseUp(int button, int, float, float) {
    if (button == forms::vbRightButton) popupMenu(mnuPick);
}

void FrmDemo::cmdSave_Click() {
    if (forms::msgBox("Save " + txtName.text() + "?", forms::vbYesNo + forms::vbQuestion, "Save Team") !=
        forms::vbYes) {
        lblStatus.setCaption("Not saved");
        return;
    }
    const int f = files::freeFile();
    files::open(files::defaultDataDir() + "Team.txt", files::Mode::Output, f);
    files::print(f, "Team");
    files::print(f, txtName.text());
    files::close(f);
    sys::saveSetting("Tavrix", "Demo", "Team", txtName.text());
    ++state().saves;
    state().lastTeam = txtName.text();
    cmdSave.setTag("saved");
    lblStatus.setCaption("Saved");
}

void FrmDemo::cmdRename_Click() {
    const std::string name = forms::inputBox("New team name:", "Rename", txtName.text());
    if (!name.empty()) txtName.setText(name);
}

void FrmDemo::cmdOpen_Click() {
    forms::CommonDialogData dialog;
    dialog.dialogTitle = "Open Team";
    lblStatus.setCaption(forms::driver().showOpen(dialog) ? "Opened " + dialog.fileTitle : "Cancelled");
}

void FrmDemo::cmdFolder_Click() {
    const std::string folder = forms::driver().browseForFolder("Backup to", files::defaultDataDir());
    lblStatus.setCaption(folder.empty() ? "Cancelled" : "Folder " + folder);
}

void FrmDemo::cmdOptions_Click() {
    frmDemoOptions->showModal();
    lblStatus.setCaption("Options " +
                         (frmDemoOptions.loaded() ? frmDemoOptions->tag() : std::string("closed")));
    frmDemoOptions.unload();
}

void FrmDemo::cmdBroken_Click() { rt::raise(rt::ErrFileNotFound); }

void FrmDemo::cmdWait_Click() {
    for (int i = 0; i < 50 && lblStatus.caption() != "Go"; ++i) {
        forms::driver().sleep(100);
        forms::doEvents();
    }
    lblStatus.setCaption(lblStatus.caption() == "Go" ? "Went" : "Gave up");
}

void FrmDemo::cmdStyle_Click() {
    forms::CommonDialogData dialog;
    if (forms::driver().showColor(dialog)) lblStatus.setBackColor(dialog.color);
    if (forms::driver().showFont(dialog)) {
        lblStatus.setFontName(dialog.fontName);
        lblStatus.setFontSize(dialog.fontSize);
        lblStatus.setFontBold(dialog.fontBold);
        lblStatus.setFontItalic(dialog.fontItalic);
    }
}

void FrmDemo::lstTeams_Click() { lblStatus.setCaption("Team " + lstTeams.text()); }

void FrmDemo::lblHome_Click(int index) { lblStatus.setCaption("Home " + std::to_string(index)); }

void FrmDemo::lblHome_DblClick(int /*index*/) { lblStatus.setCaption(lblStatus.caption() + " twice"); }

void FrmDemo::lblHome_DragDrop(int index, forms::Control& source, float x, float y) {
    const std::string value = source.defaultValue();
    lblStatus.setCaption(source.name() + " on " + std::to_string(index) + " at " +
                         std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                         (value.empty() ? "" : " with " + value));
}

void FrmDemo::tmrClock_Timer() { lblClock.setCaption(rt::longTime(rt::Clock::now())); }

void FrmDemo::grdScores_Click() {
    lblStatus.setCaption("Cell " + std::to_string(grdScores.row()) + "," + std::to_string(grdScores.col()));
}

void FrmDemo::vsbPeriod_Change() { lblStatus.setCaption("Period " + std::to_string(vsbPeriod.value())); }

void FrmDemo::lblCourt_MouseDown(int button, int, float x, float y) {
    lblStatus.setCaption("Down " + std::to_string(button) + " at " + std::to_string(static_cast<int>(x)) +
                         "," + std::to_string(static_cast<int>(y)));
}

void FrmDemo::lblCourt_MouseUp(int button, int, float, float) {
    lblStatus.setCaption(lblStatus.caption() + ", up " + std::to_string(button));
}

void FrmDemo::lblCourt_Click() { lblStatus.setCaption(lblStatus.caption() + ", click"); }

// A press on the team list drags the chosen team.
void FrmDemo::lstTeams_MouseDown(int, int, float, float) { lstTeams.drag(forms::vbBeginDrag); }

// MessageBeep's kinds as the product passes them (OK, hand, asterisk), then the plain beep.
void FrmDemo::cmdBeeps_Click() {
    for (int kind : {0, 16, 64})
        forms::driver().messageBeep(kind);
    forms::driver().beep();
}

// The list is filled as it opens, so its items are there by the time the user picks one.
void FrmDemo::cmbSite_DropDown() {
    if (cmbSite.listCount() > 0) return;
    for (const char* site : {"Home", "Away", "Neutral"})
        cmbSite.addItem(site);
}

void FrmDemo::cmbSite_Click() { lblStatus.setCaption("Site " + cmbSite.text()); }

void FrmDemo::cmdHorn_Click() {
    forms::driver().messageBeep(forms::vbExclamation);
    if (forms::driver().playSound("horn.wav")) forms::driver().beep();
}

// The modification time of Team.txt, as the original's FileDateTime would show it.
void FrmDemo::cmdStamp_Click() {
    const std::time_t when = files::fileDateTime(files::defaultDataDir() + "Team.txt");
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    lblStatus.setCaption(text);
}

FrmDemoOptions::FrmDemoOptions() : forms::Form("frmDemoOptions") {
    cmdCancel.setCancel(true);
    FORMS_ON(cmdOK, Click);
    FORMS_ON(cmdCancel, Click);
}

void FrmDemoOptions::cmdOK_Click() {
    setTag("OK " + txtValue.text());
    hide();
}

void FrmDemoOptions::cmdCancel_Click() {
    setTag("Cancel");
    hide();
}

void linkDemoProgram() {
    testkit::setProgram({[](const std::vector<std::string>& args) {
                             frmDemo->show();
                             std::string line;
                             for (const std::string& a : args)
                                 line += (line.empty() ? "" : " ") + a;
                             if (!line.empty()) frmDemo->lblStatus.setCaption(line);
                         },
                         [] { frmDemo->mnuFileExit.userClick(); }});
}

}  // namespace demo
