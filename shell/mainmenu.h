#pragma once
// The main frame window: the program's MDI frame with its menus, the top tabs, the ribbon
// toolbar and the team and window commands. Handlers catch what their commands say they catch;
// the rest reaches the forms layer's reporter. Setters raise as the forms model's controls do.
#include "platform/forms/combo_box.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/ribbon_button.h"
#include "platform/forms/shape.h"
#include "platform/rt/color.h"

#include <cstdint>
#include <string>
#include <vector>

// Text colour of the selected top tab (red 83, green 149, blue 208).
inline constexpr rt::Color kTabSelectedColor = rt::rgb(83, 149, 208);
inline constexpr rt::Color kTabHoverColor = rt::rgb(255, 255, 255);

class FrmMainmenu : public forms::Form {
public:
    static constexpr const char* Name = "Mainmenu";
    // File menu.
    forms::Menu menuFile{this, "menuFile"};
    forms::Menu menuNew{this, "menuNew"};
    forms::Menu menuOpenFile{this, "menuOpenFile"};
    forms::Menu menuClose{this, "menuClose"};
    forms::Menu menuFileSep1{this, "menuFileSep1"};
    forms::Menu mnuRename{this, "mnuRename"};
    forms::Menu menuCopy{this, "menuCopy"};
    forms::Menu mnuArchiveTeam{this, "mnuArchiveTeam"};
    forms::ControlArray<forms::Menu> menuBackupA{this, "menuBackupA"};
    forms::Menu mnuCloud{this, "mnuCloud"};
    forms::Menu menuDelete{this, "menuDelete"};
    forms::Menu menuFileSep2{this, "menuFileSep2"};
    forms::Menu mnuOpenPlanner{this, "mnuOpenPlanner"};
    forms::Menu mnuPrintMenu{this, "mnuPrintMenu"};
    forms::Menu mnuPrintPreview{this, "mnuPrintPreview"};
    forms::Menu menuFileSep3{this, "menuFileSep3"};
    forms::Menu OpenFileList{this, "OpenFileList"};
    forms::Menu OpenFileList2{this, "OpenFileList2"};
    forms::Menu menuFileSep4{this, "menuFileSep4"};
    forms::Menu menuExit{this, "menuExit"};
    // Edit, Stats and Utilities menus.
    forms::Menu menuEdit{this, "menuEdit"};
    forms::ControlArray<forms::Menu> mnuCopyPaste{this, "mnuCopyPaste"};
    forms::Menu menuStatsMenu{this, "menuStatsMenu"};
    forms::ControlArray<forms::Menu> mnuStats{this, "mnuStats"};
    forms::Menu menuUtilities{this, "menuUtilities"};
    forms::Menu mnuPlanner{this, "mnuPlanner"};
    forms::Menu menuCalc{this, "menuCalc"};
    forms::Menu menuSound{this, "menuSound"};
    forms::Menu menuStartPath{this, "menuStartPath"};
    forms::Menu menuPath{this, "menuPath"};
    // Window and Help menus.
    forms::Menu menuWindow{this, "menuWindow"};
    forms::ControlArray<forms::Menu> menuText{this, "menuText"};
    forms::ControlArray<forms::Menu> menuChangeWindow{this, "menuChangeWindow"};
    forms::Menu menuWindowSep{this, "menuWindowSep"};
    forms::ControlArray<forms::Menu> mnuArrange{this, "mnuArrange"};
    forms::Menu menuHelp{this, "menuHelp"};
    forms::Menu menuAbout{this, "menuAbout"};
    forms::Menu menuTechnical{this, "menuTechnical"};

    // The top panel: tabs with their background labels and frames, then the toolbar.
    forms::PictureBox Picture1{this, "Picture1"};
    forms::ControlArray<forms::Label> lblButtonShadow{this, "lblButtonShadow"};
    forms::ControlArray<forms::Label> lblTabs{this, "lblTabs"};
    forms::ControlArray<forms::Shape> Shape1{this, "Shape1"};
    forms::Line Line2{this, "Line2"};
    forms::ControlArray<forms::RibbonButton> GroupPushForm{this, "GroupPushForm"};
    forms::ControlArray<forms::RibbonButton> GroupPush3D1{this, "GroupPush3D1"};
    forms::RibbonButton Help3D1{this, "Help3D1"};
    forms::Label lblForm{this, "lblForm"};
    forms::ControlArray<forms::Image> SSSketch{this, "SSSketch"};
    forms::ComboBox cmbType{this, "cmbType"};
    forms::ControlArray<forms::RibbonButton> GroupEdit3D1{this, "GroupEdit3D1"};
    forms::Image imgPrinterArrow{this, "imgPrinterArrow"};
    forms::Label lblLast{this, "lblLast"};
    forms::CommonDialog CMDialog1{this, "CMDialog1"};

    FrmMainmenu();

    // Lifecycle (mainmenu.cpp).
    void Form_Load();
    void Form_Activate();
    void Form_MouseMove(int button, int shift, float x, float y);
    void Form_Resize();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);
    void menuExit_Click();

    // Toolbar (mainmenu_toolbar.cpp).
    void GroupPushForm_Click(int index, int value);
    void GroupPushForm_MouseDown(int index, int button, int shift, float x, float y);
    void GroupPushForm_MouseMove(int index, int button, int shift, float x, float y);
    void GroupPush3D1_Click(int index, int value);
    void GroupPush3D1_MouseMove(int index, int button, int shift, float x, float y);
    void GroupEdit3D1_MouseMove(int index, int button, int shift, float x, float y);
    void Help3D1_Click(int value);
    void Help3D1_MouseMove(int button, int shift, float x, float y);
    void Picture1_MouseMove(int button, int shift, float x, float y);
    bool isHighlighted(const forms::RibbonButton& button) const { return highlighted_ == &button; }
    void setHighlighted(forms::RibbonButton* button);

    // Top tabs (mainmenu_tabs.cpp).
    void lblTabs_MouseMove(int index, int button, int shift, float x, float y);
    void lblTabs_Click(int index);

    // File menu team commands (team_commands.cpp).
    void menuNew_Click();
    void menuOpenFile_Click();
    void menuBackupA_Click(int index);
    void menuClose_Click();
    void menuCopy_Click();
    void menuDelete_Click();
    void menuAbout_Click();
    void menuCalc_Click();
    void menuChangeWindow_Click(int index);

    // Other menu commands (mainmenu_commands.cpp).
    void OpenFileList_Click();
    void OpenFileList2_Click();
    void mnuRename_Click();
    void mnuArchiveTeam_Click();
    void menuPath_Click();
    void mnuCopyPaste_Click(int index);
    void menuText_Click(int index);
    void menuTechnical_Click();
    void mnuPlanner_Click();

    // Window menu arrangement and the printer arrow's pop-up (mainmenu_window.cpp).
    void mnuArrange_Click(int index);
    void imgPrinterArrow_Click();

private:
    void hideUnavailableEntries();
    void openRecentTeam(const std::string& recent);
    // Tab actions that bring a main window forward (mainmenu_tabs.cpp).
    void plannerTab();
    void statsTab();
    void liveOrReportTab();
    // Form-button actions by index once the click is accepted (mainmenu_toolbar.cpp).
    void bringForward(int index);
    void statFilter();
    void graphStats();
    void saveFrontWindow();

    forms::RibbonButton* highlighted_ = nullptr;
    int reclick_ = -1;       // form button whose press on the down state ran its action
    bool keepDown_ = false;  // putting that button back down runs nothing
};

inline forms::FormRef<FrmMainmenu> Mainmenu;

// The caption the main window shows for an open team: the site family picks the brand text.
std::string mainmenuTeamCaption(const std::string& path);

// The support contacts of the technical support notice (settings, with our values as defaults).
std::string technicalSupportText();

// The subject the report options work on: the stat viewer's selection when it is one of the
// selector's entries (trimmed), else "TEAM"; the summary entries also mean "TEAM".
std::string reportOptionsSubject(const std::string& selection, const std::vector<std::string>& entries);

// Marks top tab `index` (1-7) selected and resets the others; index is left unchanged.
void SelectMenuTab(int16_t& index);
// Clears the hover marks of the tabs and the toolbar.
void ResetMenuTabs();
// The selected tab as the Tag of lblTabs(1) holds it; empty or non-numeric text counts as 0.
int selectedMenuTab();

// Switches the highlight to this toolbar button, every other button of the four groups off.
void HighlightToolbarButton(forms::RibbonButton& button);
// Writes a hover hint into the status line of the window in front (the status window while no
// team is open).
void ShowToolbarHint(const std::string& text);
// The hover hint of a toolbar button; the print and copy hints depend on the toolbar's state.
std::string toolbarHint(const forms::RibbonButton& button);

// Where the edit buttons, the printer arrow and the plan-type selector go for a window width;
// which sketch pictures must hide. Lengths in twips.
struct ToolbarPlacement {
    int editLeft = 0;
    int printerArrowLeft = 0;
    int typeLeft = 0;
};
ToolbarPlacement toolbarPlacement(int windowWidth, int sketch4Left, int edit4Width, int typeLeft,
                                  int typeWidth);
