#pragma once
// The opening window ("Main Menu"): the starting commands, the three start-up options and the
// backup interval in the settings store, the last backup date, the site list and the user's
// guides panel. Handlers ignore run-time errors where the original did; settings store and
// site list failures never reach the caller.
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/ribbon_button.h"
#include "platform/forms/text_box.h"

#include <cstdint>
#include <string>
#include <vector>

class FrmAbout : public forms::Form {
public:
    static constexpr const char* Name = "frmAbout";
    forms::Image Image5{this, "Image5"};
    forms::Image Image6{this, "Image6"};
    forms::Label lblRev{this, "lblRev"};
    // Index 0, 2, 4: hidden twins holding the icons; 1, 3, 5: the captioned commands.
    forms::ControlArray<forms::CommandButton> cmdNewTeam{this, "cmdNewTeam"};
    forms::ControlArray<forms::CommandButton> cmdOpenTeam{this, "cmdOpenTeam"};
    forms::ControlArray<forms::CommandButton> cmdOpenPrevious{this, "cmdOpenPrevious"};
    forms::ControlArray<forms::CommandButton> cmdPracticePlan{this, "cmdPracticePlan"};
    forms::ControlArray<forms::CommandButton> cmdBackup{this, "cmdBackup"};
    forms::ControlArray<forms::CommandButton> cmdRestore{this, "cmdRestore"};
    forms::CommandButton cmdBrisktally{this, "cmdBrisktally"};
    forms::ControlArray<forms::CommandButton> cmdPalm{this, "cmdPalm"};
    forms::ControlArray<forms::CommandButton> cmdUpdates{this, "cmdUpdates"};
    forms::ControlArray<forms::CommandButton> cmdExit{this, "cmdExit"};
    forms::ControlArray<forms::CheckBox> chkAutoLoad{this, "chkAutoLoad"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::TextBox txtBackup{this, "txtBackup"};
    forms::Label Label3{this, "Label3"};
    forms::Label lblLastBackup{this, "lblLastBackup"};
    forms::Label lblSites{this, "lblSites"};
    forms::ComboBox cmbSites{this, "cmbSites"};
    forms::Label lblHelp{this, "lblHelp"};
    forms::Image imgStatus{this, "imgStatus"};
    forms::Label lblStatusLine{this, "lblStatusLine"};
    forms::Image Image2{this, "Image2"};
    forms::PictureBox Picture2{this, "Picture2"};
    forms::PictureBox Picture3{this, "Picture3"};
    forms::CommandButton Command1{this, "Command1"};
    // The user's guides panel.
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Label Label7{this, "Label7"};
    forms::ControlArray<forms::RibbonButton> GroupPushForm{this, "GroupPushForm"};
    forms::ControlArray<forms::Label> Label8{this, "Label8"};
    forms::CommandButton Command3{this, "Command3"};

    FrmAbout();

    void Form_Load();
    void Form_LostFocus();
    void chkAutoLoad_Click(int index);
    void txtBackup_Change();
    void cmbSites_Click();
    void Image5_MouseDown(int button, int shift, float x, float y);
    void Image6_MouseDown(int button, int shift, float x, float y);
    void cmdNewTeam_Click(int index);
    void cmdOpenTeam_Click(int index);
    void cmdOpenPrevious_Click(int index);
    void cmdPracticePlan_Click(int index);
    void cmdBrisktally_Click();
    void cmdBackup_Click(int index);
    void cmdRestore_Click(int index);
    void cmdExit_Click(int index);
    void lblHelp_Click();
    void cmdPalm_Click(int index);
    void Image2_Click();
    void Command1_Click();
    void Command3_Click();
    void GroupPushForm_Click(int index, int value);
    void Label8_Click(int index);
    // Hover hints (also shown when a command gets the focus).
    void chkAutoLoad_MouseMove(int index, int button, int shift, float x, float y);
    void Label2_MouseMove(int index, int button, int shift, float x, float y);
    void txtBackup_MouseMove(int button, int shift, float x, float y);
    void lblLastBackup_MouseMove(int button, int shift, float x, float y);
    void cmdNewTeam_MouseMove(int index, int button, int shift, float x, float y);
    void cmdOpenTeam_MouseMove(int index, int button, int shift, float x, float y);
    void cmdOpenPrevious_MouseMove(int index, int button, int shift, float x, float y);
    void cmdPracticePlan_MouseMove(int index, int button, int shift, float x, float y);
    void cmdBackup_MouseMove(int index, int button, int shift, float x, float y);
    void cmdRestore_MouseMove(int index, int button, int shift, float x, float y);
    void cmdExit_MouseMove(int index, int button, int shift, float x, float y);
    void cmdPalm_MouseMove(int index, int button, int shift, float x, float y);
    void cmdNewTeam_GotFocus(int index);
    void cmdOpenTeam_GotFocus(int index);
    void cmdPracticePlan_GotFocus(int index);
    void cmdBackup_GotFocus(int index);
    void cmdRestore_GotFocus(int index);
    void cmdExit_GotFocus(int index);
    void cmdPalm_GotFocus(int index);

private:
    void buildCommands();
    void buildOptions();
    void buildGuidesPanel();
    void wireHandlers();
    // The hint of a control named in the hover table ("" for none).
    void showHint(const std::string& controlName, int index);
    // Opens guide 0-7 of the guides panel: a guide file with the document viewer, else a page.
    void openGuide(int index);
};

inline forms::FormRef<FrmAbout> frmAbout;

// Shows the opening window centred on the main window and names the previous team on
// cmdOpenPrevious(1). mode 0 shows it without blocking, 1 modal. Errors are handled inside.
void ShowAbout(int16_t& mode);

// The caption of cmdOpenPrevious(1) for a recent team ("Open: Varsity Team").
std::string previousTeamCaption(const std::string& recentTeam);

// The hover hint of a control of the opening window ("" when it has none).
std::string openingWindowHint(const std::string& controlName, int index, const std::string& backupInterval,
                              const std::string& lastBackup, const std::string& recentTeam);

// The site list file (c:\ridazi\sites.inf, mapped) and its readers and writer. The reader
// returns nothing for a missing file; the writer raises the file layer's errors.
std::string siteListPath();
std::vector<std::string> readSiteList();
void writeSiteList(const std::vector<std::string>& sites);

// Guide 0-4 is a file (its mapped path), 5-7 a web page; other indexes fall back to the page.
std::string guideFile(int index);
std::string guideAddress(int index);

// Whether a site name may become a folder: no separator, no "..", no control characters.
bool isPlainSiteName(const std::string& name);
