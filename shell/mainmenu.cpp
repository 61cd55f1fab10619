#include "shell/mainmenu.h"

#include "core/team_state.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/numbers.h"
#include "shell/frmstatus.h"
#include "shell/program_exit.h"
#include "shell/recent_teams.h"
#include "shell/shell_state.h"
#include "team/frmteamsopen.h"

#include <initializer_list>

namespace {

constexpr rt::Color kPanelColor = rt::rgb(24, 44, 78);
constexpr rt::Color kTabBackColor = rt::rgb(36, 62, 104);
constexpr int kPanelHeight = 1140;
constexpr int kTabTop = 60;
constexpr int kTabHeight = 330;
constexpr int kTabWidth = 1500;
constexpr int kButtonTop = 480;
constexpr int kButtonSize = 540;

constexpr const char* kLoadErrorText =
    "Windows 7,8,10,Vista Error:  You must turn off User Account Controls to run ZarvoStats for the first "
    "time. (See Control Panel)";

void hang(std::initializer_list<forms::Menu*> items, forms::Menu& parent) {
    for (forms::Menu* item : items)
        item->setParentMenu(&parent);
}

}  // namespace

FrmMainmenu::FrmMainmenu() : forms::Form(Name) {
    setMdiForm(true);
    setCaption("ZarvoStats");
    move(0, 0, 12000, 9000);

    menuFile.setCaption("&File");
    menuNew.setCaption("&New Team");
    menuOpenFile.setCaption("&Open Team");
    menuOpenFile.setShortcut("Ctrl+O");
    menuClose.setCaption("&Close Team");
    menuFileSep1.setCaption("-");
    mnuRename.setCaption("Rename/Move Team");
    menuCopy.setCaption("&Rename Team");
    mnuArchiveTeam.setCaption("Archive Team");
    menuBackupA.create(0).setCaption("Backup Team to &A:");
    menuBackupA.create(1).setCaption("Backup Team to &B:");
    menuBackupA.create(2).setCaption("Backup Team");
    menuBackupA.create(3).setCaption("Restore from Backup");
    mnuCloud.setCaption("Backup to ZarvoDrive");
    menuDelete.setCaption("&Delete Team");
    menuFileSep2.setCaption("-");
    mnuOpenPlanner.setCaption("Practice Planner");
    mnuPrintMenu.setCaption("Print");
    mnuPrintPreview.setCaption("Print Preview");
    menuFileSep3.setCaption("-");
    OpenFileList.setCaption("1: ");
    OpenFileList2.setCaption("2: ");
    menuFileSep4.setCaption("-");
    menuExit.setCaption("E&xit");
    menuExit.setShortcut("Ctrl+X");
    hang({&menuNew,        &menuOpenFile,   &menuClose,      &menuFileSep1,   &mnuRename,      &menuCopy,
          &mnuArchiveTeam, &menuBackupA[0], &menuBackupA[1], &menuBackupA[2], &menuBackupA[3], &mnuCloud,
          &menuDelete,     &menuFileSep2,   &mnuOpenPlanner, &mnuPrintMenu,   &menuFileSep3,   &OpenFileList,
          &OpenFileList2,  &menuFileSep4,   &menuExit},
         menuFile);
    mnuPrintPreview.setParentMenu(&mnuPrintMenu);
    // No team is open at start: the team commands wait for the opening to enable them.
    menuClose.setEnabled(false);
    mnuRename.setEnabled(false);
    mnuCloud.setEnabled(false);
    mnuPrintPreview.setEnabled(false);

    menuEdit.setCaption("&Edit");
    const char* editCaptions[] = {"Copy", "Cut", "Paste"};
    for (int i = 1; i <= 3; ++i) {
        mnuCopyPaste.create(i).setCaption(editCaptions[i - 1]);
        mnuCopyPaste[i].setParentMenu(&menuEdit);
    }
    menuStatsMenu.setCaption("&Stats");
    const char* statsCaptions[] = {"Selected Player", "Players Totals", "Player History", "Team Totals",
                                   "Career"};
    for (int i = 0; i <= 4; ++i) {
        mnuStats.create(i).setCaption(statsCaptions[i]);
        mnuStats[i].setParentMenu(&menuStatsMenu);
    }
    menuUtilities.setCaption("&Utilities");
    mnuPlanner.setCaption("Zarvo Scheduler");
    menuCalc.setCaption("&Calculator");
    menuCalc.setShortcut("Ctrl+C");
    menuSound.setCaption("&Sound On");
    menuStartPath.setCaption("Set Start Up &Path");
    hang({&mnuPlanner, &menuCalc, &menuSound, &menuStartPath}, menuUtilities);
    menuPath.setParentMenu(&menuStartPath);

    menuWindow.setCaption("&Window");
    menuText.create(0).setCaption("&Stat Viewer");
    menuText[0].setParentMenu(&menuWindow);
    const std::pair<int, const char*> windows[] = {{1, "&Team Form"},
                                                   {2, "&Game Form"},
                                                   {3, "&Stat Viewer"},
                                                   {4, "Ca&lculator"},
                                                   {7, "Graphics &Viewer"}};
    for (const auto& [i, caption] : windows) {
        forms::Menu& entry = menuChangeWindow.create(i);
        entry.setCaption(caption);
        entry.setParentMenu(&menuWindow);
        // The windows themselves show their entries while they are open.
        entry.setVisible(false);
    }
    menuChangeWindow[2].setShortcut("Ctrl+F5");
    menuWindowSep.setCaption("-");
    menuWindowSep.setParentMenu(&menuWindow);
    const char* arrangeCaptions[] = {"&Cascade", "Tile &Across", "Tile &Down", "Arrange &Icons"};
    for (int i = 0; i <= 3; ++i) {
        mnuArrange.create(i).setCaption(arrangeCaptions[i]);
        mnuArrange[i].setParentMenu(&menuWindow);
    }
    menuWindow.setWindowList(true);
    menuHelp.setCaption("&Help");
    menuAbout.setCaption("Main Menu/About");
    menuTechnical.setCaption("&Technical Support Line");
    hang({&menuAbout, &menuTechnical}, menuHelp);

    Picture1.setAlign(1);
    Picture1.move(0, 0, 12000, kPanelHeight);
    Picture1.setBackColor(kPanelColor);
    Picture1.setBorderStyle(0);

    const char* tabCaptions[] = {"TEAMS", "LAST TEAM", "PLAYBOOK", "PLANNER", "GAMES", "STATS", "LIVE SCORE"};
    for (int i = 0; i <= 7; ++i) {
        forms::Label& shadow = lblButtonShadow.create(i);
        shadow.setContainer(&Picture1);
        shadow.move(120 + (i == 0 ? 0 : i - 1) * kTabWidth, kTabTop, kTabWidth - 60, kTabHeight);
        shadow.setBackColor(kTabBackColor);
        // The tabs paint their own background, so a hidden tab leaves no empty box behind.
        shadow.setVisible(false);
    }
    for (int i = 1; i <= 7; ++i) {
        forms::Label& tab = lblTabs.create(i);
        tab.setContainer(&Picture1);
        tab.move(120 + (i - 1) * kTabWidth, kTabTop, kTabWidth - 60, kTabHeight);
        tab.setCaption(tabCaptions[i - 1]);
        tab.setAlignment(2);
        tab.setBackColor(kTabBackColor);
        tab.setFontName("Arial");
        tab.setFontBold(true);
        tab.setForeColor(kTabHoverColor);
        tab.setVisible(i <= 4);
    }
    for (int i = 0; i <= 2; ++i) {
        forms::Shape& frame = Shape1.create(i);
        frame.setContainer(&Picture1);
        frame.setShape(4);
        frame.setBorderColor(kTabSelectedColor);
        frame.setBorderWidth(2);
        frame.move(120, kTabTop, kTabWidth - 60, kTabHeight);
        frame.setVisible(false);
    }
    Shape1[1].setBorderColor(kTabHoverColor);
    Line2.setContainer(&Picture1);
    Line2.setX1(120 + 6 * kTabWidth - 30);
    Line2.setX2(120 + 6 * kTabWidth - 30);
    Line2.setY1(kTabTop);
    Line2.setY2(kTabTop + kTabHeight);
    Line2.setBorderColor(kTabHoverColor);
    Line2.setVisible(false);

    const char* formTips[] = {"Plan a Practice, Schedule/Track a League, Plan a Draft",
                              "Display Team Form",
                              "Display Game Form",
                              "Display Stat Viewer",
                              "Stat Filter",
                              "Graph Stats"};
    int left = 120;
    for (int i = 0; i <= 5; ++i, left += kButtonSize + 30) {
        forms::RibbonButton& b = GroupPushForm.create(i);
        b.setContainer(&Picture1);
        b.move(left, kButtonTop, kButtonSize, kButtonSize);
        b.setToolTipText(formTips[i]);
        // The team, game and stat viewer buttons appear with their windows.
        b.setVisible(i == 0);
    }
    const char* fileTips[] = {"Open Team", "Save", "", "New Team"};
    left += 120;
    for (int i = 0; i <= 3; ++i, left += kButtonSize + 30) {
        forms::RibbonButton& b = GroupPush3D1.create(i);
        b.setContainer(&Picture1);
        b.move(left, kButtonTop, kButtonSize, kButtonSize);
        b.setToolTipText(fileTips[i]);
    }
    GroupPush3D1[1].setEnabled(false);
    Help3D1.setContainer(&Picture1);
    Help3D1.move(left + 120, kButtonTop, kButtonSize, kButtonSize);
    lblForm.setContainer(&Picture1);
    lblForm.move(left + 780, kButtonTop + 120, 1200, 300);
    lblForm.setBackStyle(0);
    lblForm.setForeColor(kTabHoverColor);
    lblForm.setFontName("Arial");
    lblForm.setFontBold(true);
    for (int i = 0; i <= 4; ++i) {
        forms::Image& sketch = SSSketch.create(i);
        sketch.setContainer(&Picture1);
        sketch.move(left + 2100 + i * 420, kButtonTop + 60, 390, 390);
        sketch.setVisible(false);
    }
    const char* sketchTips[] = {"Draw Black", "Draw Red", "Draw Blue", "Eraser", "Erase the entire field"};
    for (int i = 0; i <= 4; ++i)
        SSSketch[i].setToolTipText(sketchTips[i]);
    cmbType.setContainer(&Picture1);
    cmbType.move(9540, kButtonTop + 90, 2000, 315);
    cmbType.setText("Practice Plan");
    cmbType.setToolTipText("Switch Plan Types");
    cmbType.setVisible(false);
    const char* editTips[] = {"Print", "Copy", "Cut", "Paste", "Print Preview"};
    for (int i = 0; i <= 4; ++i) {
        forms::RibbonButton& b = GroupEdit3D1.create(i);
        b.setContainer(&Picture1);
        b.move(12000 - 3400 + i * (kButtonSize + 30), kButtonTop, kButtonSize, kButtonSize);
        b.setToolTipText(editTips[i]);
    }
    imgPrinterArrow.setContainer(&Picture1);
    imgPrinterArrow.move(GroupEdit3D1[0].left() + kButtonSize + 10, kButtonTop + 300, 180, 240);
    hideUnavailableEntries();
    lblLast.setCaption("new");
    lblLast.setVisible(false);

    FORMS_ON_FORM(Load);
    FORMS_ON_FORM(Activate);
    FORMS_ON_FORM(MouseMove);
    FORMS_ON_FORM(Resize);
    FORMS_ON_FORM(QueryUnload);
    FORMS_ON_FORM(Unload);
    FORMS_ON(menuExit, Click);
    FORMS_ON(GroupPushForm, Click);
    FORMS_ON(GroupPushForm, MouseDown);
    FORMS_ON(GroupPushForm, MouseMove);
    FORMS_ON(GroupPush3D1, Click);
    FORMS_ON(GroupPush3D1, MouseMove);
    FORMS_ON(GroupEdit3D1, MouseMove);
    FORMS_ON(Help3D1, Click);
    FORMS_ON(Help3D1, MouseMove);
    FORMS_ON(Picture1, MouseMove);
    FORMS_ON(lblTabs, MouseMove);
    FORMS_ON(lblTabs, Click);
    FORMS_ON(menuNew, Click);
    FORMS_ON(menuOpenFile, Click);
    FORMS_ON(menuBackupA, Click);
    FORMS_ON(menuClose, Click);
    FORMS_ON(menuCopy, Click);
    FORMS_ON(menuDelete, Click);
    FORMS_ON(menuAbout, Click);
    FORMS_ON(menuCalc, Click);
    FORMS_ON(menuChangeWindow, Click);
    FORMS_ON(OpenFileList, Click);
    FORMS_ON(OpenFileList2, Click);
    FORMS_ON(mnuRename, Click);
    FORMS_ON(mnuArchiveTeam, Click);
    FORMS_ON(menuPath, Click);
    FORMS_ON(mnuCopyPaste, Click);
    FORMS_ON(menuText, Click);
    FORMS_ON(menuTechnical, Click);
    FORMS_ON(mnuPlanner, Click);
    FORMS_ON(mnuArrange, Click);
    FORMS_ON(imgPrinterArrow, Click);
}

void FrmMainmenu::hideUnavailableEntries() {
    // Floppy drives have no counterpart here.
    menuBackupA[0].setVisible(false);
    menuBackupA[1].setVisible(false);
    // Entries whose windows or reports are not part of the program yet.
    const bool viewer = forms::findFormRef("frmListbox") != nullptr;
    menuText[0].setVisible(viewer);
    menuStatsMenu.setVisible(false);
    menuCalc.setVisible(forms::findFormRef("frmCalc") != nullptr);
    mnuPlanner.setVisible(forms::findFormRef("frmPlanner") != nullptr);
    mnuOpenPlanner.setVisible(false);
    mnuCloud.setVisible(false);
    mnuPrintMenu.setVisible(false);
}

void FrmMainmenu::Form_Load() {
    try {
        move(10, 10);
        team().RosterMax = 5001;
        // InitProgram loads this window and runs once; the load never runs it again.
    } catch (const rt::Error&) {
        forms::msgBox(kLoadErrorText, forms::vbOKOnly, "");
    }
    showRecentTeams();
}

void FrmMainmenu::Form_Activate() {
    rt::ResumeNext step;
    std::string last;
    step([&] { last = lblLast.caption(); });
    if (last == "stats") {
        step([] {
            int16_t tab = 6;
            SelectMenuTab(tab);
        });
        step([&] { lblTabs[1].setTag("6"); });
    } else if (last == "plan") {
        step([] {
            int16_t tab = 4;
            SelectMenuTab(tab);
        });
        step([&] { lblTabs[1].setTag("4"); });
    } else if (last == "team") {
        // The team window's own tab strip shows which of its views is in front.
        for (int i = 1; i <= 3; ++i) {
            bool marked = false;
            step([&] {
                FrmTeamsOpen* w = frmTeamsOpen.loaded();
                marked = w && w->control("lblTabs", i).foreColor() == kTabSelectedColor;
            });
            if (!marked) continue;
            step([&] {
                int16_t tab = static_cast<int16_t>(i);
                SelectMenuTab(tab);
            });
            break;
        }
    }
    step([&] { Shape1[1].setVisible(false); });
}

void FrmMainmenu::Form_MouseMove(int, int, float, float) {
    const int selected = selectedMenuTab();
    for (int i = 1; i <= 7; ++i)
        if (selected != i) lblTabs[i].setForeColor(kTabHoverColor);
    Shape1[1].setVisible(false);
}

void FrmMainmenu::Form_Resize() {
    FrmStatus& status = frmStatus.get();
    if (status.windowState() == forms::vbMinimized) return;
    status.setTop((height() - status.height()) / 2);
    status.setLeft((width() - status.width()) / 2);
    Shape1[1].setVisible(false);
    Shape1[2].setVisible(false);
    const ToolbarPlacement place = toolbarPlacement(width(), SSSketch[4].left(), GroupEdit3D1[4].width(),
                                                    cmbType.left(), cmbType.width());
    const int shift = place.editLeft - GroupEdit3D1[0].left();
    GroupEdit3D1[0].setLeft(place.editLeft);
    // The other edit buttons keep their places beside the print button.
    for (int i = 1; i <= 4; ++i)
        GroupEdit3D1[i].setLeft(GroupEdit3D1[i].left() + shift);
    imgPrinterArrow.setLeft(place.printerArrowLeft);
    for (int i = 0; i <= 4; ++i)
        if (SSSketch[i].left() + SSSketch[i].width() > place.editLeft) SSSketch[i].setVisible(false);
    cmbType.setLeft(place.typeLeft);
}

// The save question comes before the team and game windows close, so a Cancel keeps them with
// their edits.
void FrmMainmenu::Form_QueryUnload(int& cancel, int) { cancel = settleRosterChanges() ? 0 : 1; }

// The close box leaves the program as File, Exit does; a cancelled exit keeps the main window.
void FrmMainmenu::Form_Unload(int& cancel) { cancel = ExitProgram() ? 0 : 1; }

ToolbarPlacement toolbarPlacement(int windowWidth, int sketch4Left, int edit4Width, int typeLeft,
                                  int typeWidth) {
    ToolbarPlacement p;
    const bool narrow = sketch4Left + 4000 > windowWidth;
    p.editLeft = narrow ? windowWidth - 1000 : windowWidth - 3400;
    p.printerArrowLeft = edit4Width + p.editLeft + 10;
    const bool overlaps = typeLeft + typeWidth + 100 > p.editLeft;
    p.typeLeft = (overlaps || typeLeft < 9540) ? p.editLeft - typeWidth - 100 : typeLeft;
    return p;
}

int selectedMenuTab() {
    FrmMainmenu& m = Mainmenu.get();
    return static_cast<int>(rt::val(m.lblTabs[1].tag()));
}

void SelectMenuTab(int16_t& index) {
    FrmMainmenu& m = Mainmenu.get();
    m.Shape1[1].setVisible(false);
    forms::Label& model = m.lblButtonShadow[0];
    for (int i = 1; i <= 7; ++i) {
        m.lblTabs[i].setFontUnderline(false);
        m.lblTabs[i].setForeColor(rt::syscolor::WindowBackground);
        forms::Label& shadow = m.lblButtonShadow[i];
        shadow.setBackColor(model.backColor());
        shadow.setHeight(model.height());
        shadow.setWidth(model.width());
        shadow.setTop(model.top());
        shadow.setBorderStyle(0);
    }
    for (int i = 0; i <= 4; ++i)
        m.SSSketch[i].setVisible(false);
    forms::Label& tab = m.lblTabs[index];
    tab.setFontUnderline(false);
    tab.setForeColor(kTabSelectedColor);
    m.lblTabs[1].setTag(rt::cstr(index));
    forms::Label& shadow = m.lblButtonShadow[index];
    shadow.setBackColor(model.backColor());
    m.Shape1[0].move(shadow.left(), shadow.top(), shadow.width(), shadow.height());
    m.Shape1[0].setVisible(true);
    m.cmbType.setVisible(index == 4);
    if (index == 6)
        m.mnuPrintPreview.setEnabled(true);
    else if (index != 3)
        m.mnuPrintPreview.setEnabled(false);
}

void ResetMenuTabs() {
    FrmMainmenu& m = Mainmenu.get();
    const int selected = selectedMenuTab();
    for (int i = 1; i <= 6; ++i)
        if (selected != i) m.lblTabs[i].setForeColor(kTabHoverColor);
    m.Shape1[1].setVisible(false);
    m.Shape1[2].setVisible(false);
    m.setHighlighted(nullptr);
}

std::string mainmenuTeamCaption(const std::string& path) {
    return (shell().SiteFamily == 2 ? "Zarvo Stats : " : "ZarvoStats : ") + path;
}
