#include "shell/frmvista.h"

#include "core/team_state.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/rt/numbers.h"
#include "platform/sys/launcher.h"
#include "shell/frmabout.h"
#include "shell/init_program.h"
#include "shell/shell_state.h"

#include <initializer_list>

namespace {

constexpr rt::Color kLinkHighlight = 0x80FFFF;
constexpr rt::Color kButtonFace = 0x8000000F;

std::string lines(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* part : parts)
        text += std::string(part) + "\r\n";
    return text;
}

void textPanel(forms::TextBox& box, const std::string& text, int left, int top, int width, int height) {
    box.setMultiLine(true);
    box.setLocked(true);
    box.setText(text);
    box.move(left, top, width, height);
}

}  // namespace

FrmVista::FrmVista() : forms::Form(Name) {
    setCaption("Initializing ZarvoStats...");
    setBorderStyle(3);
    move(0, 0, 13755, 7785);
    Label1.setCaption(
        "Getting Past User Account Controls when running ZarvoStats for the first time. (See Instructions "
        "Below)");
    Label1.setFontBold(true);
    Label1.move(240, 120, 13200, 300);
    Label8.setCaption(
        "Turning off User Account Control will allow ZarvoStats to register required OCX files and setup "
        "registry values used to store program defaults.  After you run ZarvoStats the first time, you can "
        "turn "
        "User Account Control back on using the same easy procedure.  Click Window 7 or Vista to get "
        "started.  "
        "If you have XP or lower and you are getting this message, try reinstalling the software or click on "
        "the link below to access our online support site.");
    Label8.setWordWrap(true);
    Label8.move(240, 480, 13200, 900);
    Label7.setCaption("Select Your Operating System");
    Label7.move(240, 1500, 3000, 255);
    Label2.create(2).setCaption("Windows 7, 8 and 10");
    Label2[2].move(240, 1800, 2400, 255);
    Label2[2].setBackColor(kLinkHighlight);
    Label2.create(3).setCaption("Windows Vista");
    Label2[3].move(240, 2100, 2400, 255);
    Label2.create(4).setCaption("visit ZarvoStats Support Site if ZarvoStats still will not start");
    Label2[4].move(240, 6900, 6000, 255);
    Label9.setCaption("Click here for Vista Instructions");
    Label9.move(240, 2400, 2400, 255);
    Command1.setCaption("Exit");
    Command1.move(11760, 6780, 1500, 435);
    pctWin7.move(2880, 1500, 10560, 5160);
    pctVista.move(2880, 1500, 10560, 5160);
    pctVista.setVisible(false);
    buildWin7Panel();
    buildVistaPanel();

    FORMS_ON_FORM(Load);
    FORMS_ON(Command1, Click);
    FORMS_ON(Label2, Click);
    FORMS_ON(Label3, Click);
    FORMS_ON(Label4, Click);
}

void FrmVista::buildWin7Panel() {
    const auto inWin7 = [this](forms::Control& c, int top, int height = 255) {
        c.setContainer(&pctWin7);
        c.move(120, top, 10200, height);
    };
    Label2.create(0).setCaption("Windows 7,8 and 10 Instructions");
    inWin7(Label2[0], 60);
    Label5.create(8).setCaption("1. Start Tavrix.exe as Administrator");
    inWin7(Label5[8], 360);
    textPanel(Text1.create(2),
              lines({"  1. Right Click (or tap and hold) on the icon and menu will appear",
                     "  2. Select \"Run as Administrator\""}),
              0, 0, 0, 0);
    inWin7(Text1[2], 660, 540);
    Label11.setCaption(" (You only have to do this the first time your run ZarvoStats)");
    inWin7(Label11, 1260);
    Label10.setCaption("CONTINUE ONLY IF STEP 1 DOES NOT WORK");
    inWin7(Label10, 1620);
    Label5.create(5).setCaption("2. ");
    inWin7(Label5[5], 1920);
    Label5[5].move(120, 1920, 300, 255);
    Label4.create(0).setCaption("Click Start Control Panel");
    Label4[0].setContainer(&pctWin7);
    Label4[0].move(480, 1920, 2400, 255);
    Label6.setCaption("( If Control Panel does not open see below )");
    Label6.setContainer(&pctWin7);
    Label6.move(3000, 1920, 4200, 255);
    Label5.create(4).setCaption("3. Click Change UAC settings");
    inWin7(Label5[4], 2220);
    Label5.create(3).setCaption("4. Drag to Never notify then press OK.  Then ReStart");
    inWin7(Label5[3], 2520);
    Label5.create(6).setCaption("Still need help ?");
    Label5[6].setContainer(&pctWin7);
    Label5[6].move(120, 2880, 1800, 255);
    Label3.setCaption("Watch Video");
    Label3.setContainer(&pctWin7);
    Label3.move(2040, 2880, 1500, 255);
    textPanel(
        Text2,
        lines({"1. Click Start and then type in [ uac ] in the search box.",
               "2. or Click Start and then open Control Panel.",
               "3. In the Control Panel, click User Accounts and Family Safety.", "4. Click User Accounts",
               "5. Click Change User Account Control settings", "6. Drag slider to Never Notify"}),
        0, 0, 0, 0);
    inWin7(Text2, 3240, 1800);
}

void FrmVista::buildVistaPanel() {
    const auto inVista = [this](forms::Control& c, int top, int height = 255) {
        c.setContainer(&pctVista);
        c.move(120, top, 10200, height);
    };
    Label2.create(1).setCaption("Windows Vista Instructions");
    inVista(Label2[1], 60);
    Label5.create(7).setCaption("1.Try Running Tavrix.exe as Administrator");
    inVista(Label5[7], 360);
    textPanel(Text1.create(1),
              lines({"   (the first time your run ZarvoStats)",
                     "1. Right Click on c:\\Ridazi\\Tavrix.exe and choose Properties",
                     "2. Select Run as Administrator", "",
                     "If ZarvoStats does not start then turn off UAC (see below)"}),
              0, 0, 0, 0);
    inVista(Text1[1], 660, 1260);
    Label5.create(2).setCaption("2.Click to Start the Control Panel");
    inVista(Label5[2], 2040);
    Label4.create(1).setCaption("Start Control Panel");
    inVista(Label4[1], 2340);
    Label5.create(1).setCaption("3. Click Turn UAC on or off");
    inVista(Label5[1], 2640);
    Label5.create(0).setCaption("4. Uncheck, Press OK, then ReStart");
    inVista(Label5[0], 2940);
    textPanel(
        Text1.create(0),
        lines({"    If Control Panel does not start then..", "1. Click Start and then open Control Panel.",
               "2. In the Control Panel, click User Accounts and Family Safety.", "3. Click User Accounts.",
               "4. Click Turn User Account Control on or off."}),
        0, 0, 0, 0);
    inVista(Text1[0], 3300, 1500);
}

void FrmVista::Form_Load() {
    if (!shell().ProgramVersion.empty()) {
        showHelpWindow();
        return;
    }
    try {
        hide();
        team().RosterMax = 5001;
        InitProgram();
        if (!isLoaded()) return;  // the first-run question ended the program
        if (consoleShortcutAsked(shell().CommandLine, team().RecentTeam1) &&
            frmAbout->chkAutoLoad[2].value() == 1)
            frmAbout->cmdBrisktally.setValue(true);
        unload();
    } catch (const rt::Error&) {
        forms::msgBox(kStartupErrorText, forms::vbCritical, kStartupErrorTitle);
        if (isLoaded()) showHelpWindow();
    }
}

void FrmVista::showHelpWindow() {
    const int sw = forms::screen().width();
    const int sh = forms::screen().height();
    setHeight(7785);
    setWidth(13755);
    const int left = rt::cint(sw / 2.0 - width() / 2.0 - 400);
    const int top = rt::cint(sh / 2.0 - height() / 2.0 - 400);
    move(left < 0 ? 10 : left, top < 0 ? 10 : top);
    show();
}

void FrmVista::Command1_Click() {
    unload();
    if (team().DataDir.empty()) forms::endProgram();
}

void FrmVista::Label2_Click(int index) {
    rt::ResumeNext()([&] {
        if (index == 2 || index == 3) {
            const bool win7 = index == 2;
            pctWin7.setVisible(win7);
            pctVista.setVisible(!win7);
            Label2[win7 ? 3 : 2].setBackColor(kButtonFace);
            Label2[index].setBackColor(kLinkHighlight);
        } else if (index == 4) {
            sys::openUrl(kSupportPage);
        }
    });
}

void FrmVista::Label3_Click() {
    rt::ResumeNext()([] {
        shell().HelpCommand = std::string("xdg-open ") + kHelpVideo;
        sys::openUrl(kHelpVideo);
    });
}

// The system's account-control panel has no counterpart here: the command is kept for the help
// record and nothing is started.
void FrmVista::Label4_Click(int) { shell().HelpCommand = kControlPanelCommand; }

void startProgram(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& word : args)
        line += (line.empty() ? "" : " ") + word;
    shell().CommandLine = line;
    if (forms::app().exeName.empty()) forms::app().exeName = "tavrix";
    frmVista.form();
}

bool consoleShortcutAsked(const std::string& commandLine, const std::string& recentTeam1) {
    return commandLine == "Brisktally" || recentTeam1 == "Brisktally";
}
