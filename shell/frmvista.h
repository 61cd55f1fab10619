#pragma once
// The start-up window: its first load runs the start-up (InitProgram) hidden and unloads it;
// every later load is the help window on getting past the system's account control. Errors of
// the start-up are shown and lead to the help window; the links fail silently.
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <string>
#include <vector>

class FrmVista : public forms::Form {
public:
    static constexpr const char* Name = "frmVista";
    forms::Label Label1{this, "Label1"};
    forms::Label Label8{this, "Label8"};
    forms::Label Label7{this, "Label7"};
    forms::ControlArray<forms::Label> Label2{this, "Label2"};
    forms::Label Label9{this, "Label9"};
    forms::CommandButton Command1{this, "Command1"};
    forms::PictureBox pctWin7{this, "pctWin7"};
    forms::PictureBox pctVista{this, "pctVista"};
    forms::ControlArray<forms::Label> Label5{this, "Label5"};
    forms::ControlArray<forms::TextBox> Text1{this, "Text1"};
    forms::Label Label11{this, "Label11"};
    forms::Label Label10{this, "Label10"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::Label Label6{this, "Label6"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text2{this, "Text2"};

    FrmVista();

    void Form_Load();
    void Command1_Click();
    void Label2_Click(int index);
    void Label3_Click();
    void Label4_Click(int index);

private:
    void buildWin7Panel();
    void buildVistaPanel();
    void showHelpWindow();
};

inline forms::FormRef<FrmVista> frmVista;

// The program's start: the command-line words, joined by blanks, become the command line, the
// program's file name is "tavrix" unless set, and the start-up window loads (and runs the start-up).
void startProgram(const std::vector<std::string>& args);

// Whether the start-up should open the scoring console: the whole command line or the last
// team is exactly "Brisktally".
bool consoleShortcutAsked(const std::string& commandLine, const std::string& recentTeam1);

inline constexpr const char* kStartupErrorTitle = "ZarvoStats for Varovarezu";
inline constexpr const char* kStartupErrorText =
    "Windows 7, 8, 10 & Vista Users:  Right click on c:\\ridazi\\tavrix.exe and choose Run as Administrator "
    "or "
    "turn off User Account Controls to run ZarvoStats for the first time. (Instructions will follow)";
// The support page and the help video the links open.
inline constexpr const char* kSupportPage = "https://www.zarvostats.com/support/uac.html";
inline constexpr const char* kHelpVideo =
    "https://www.youtube.com/results?search_query=ZarvoStats+user+account+control";
inline constexpr const char* kControlPanelCommand = "control.exe /name Microsoft.UserAccounts";
