// The main window's ribbon toolbar: the highlight and hover hints of its buttons, the form
// buttons that bring the main windows forward and the file buttons.
#include "game/frmgames.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "reports/frmsorttype.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/report_error.h"
#include "team/frmteamsopen.h"
#include "team/roster_edit.h"
#include "team/team_save.h"

namespace {

constexpr rt::Color kHighlightColor = rt::rgb(255, 236, 160);
constexpr int kOutOfMemory = 7;

bool teamIsOpen(FrmMainmenu& m) { return m.GroupPushForm[1].visible(); }

void restorePointer() { forms::screen().setMousePointer(0); }

}  // namespace

void FrmMainmenu::setHighlighted(forms::RibbonButton* button) {
    if (highlighted_ == button) return;
    if (highlighted_) highlighted_->setBackColor(rt::syscolor::ButtonFace);
    highlighted_ = button;
    if (highlighted_) highlighted_->setBackColor(kHighlightColor);
}

void HighlightToolbarButton(forms::RibbonButton& button) { Mainmenu->setHighlighted(&button); }

void ShowToolbarHint(const std::string& text) {
    FrmMainmenu& m = Mainmenu.get();
    if (!teamIsOpen(m)) {
        frmStatus->lblStatusLine.setCaption(text);
        return;
    }
    if (m.GroupPushForm[1].value()) frmTeamsOpen->lblStatusLine.setCaption(text);
    if (m.GroupPushForm[2].value()) frmGames->lblStatusLine.setCaption(text);
    // The stat viewer's panel comes with the stat viewer; the report options window is here.
    if (m.GroupPushForm[3].value()) frmSorttype->lblStatusLine.setCaption(text);
}

std::string toolbarHint(const forms::RibbonButton& button) {
    FrmMainmenu& m = Mainmenu.get();
    const int i = button.index();
    if (button.name() == "GroupPushForm") {
        const char* hints[] = {"",
                               "Display the Team Form",
                               "Display the Game Form",
                               "Display the Stat Viewer",
                               "Display the Stat Filter dialogue window",
                               "Display the Graphics Viewer"};
        return hints[i];
    }
    if (button.name() == "GroupPush3D1") {
        const char* hints[] = {"Open an existing team file for edit", "Save team file changes", "",
                               "Create a new team"};
        return hints[i];
    }
    if (button.name() == "GroupEdit3D1") {
        switch (i) {
            case 0:
                if (button.tag() != "red") return "Print current form to the printer";
                return m.GroupPushForm[2].value() ? "Printer contains unprinted data.  Move to the Team form "
                                                    "or Stat Viewer to eject page"
                                                  : "Printer contains unprinted data.  Click to print the "
                                                    "current form. <ctrl-e> formfeed";
            case 1: return "Copy selected text to the clipboard";
            case 2: return "Cut selected text to the clipboard";
            case 3: return "Paste current clipboard text to the active cell";
            default: return "";
        }
    }
    return button.value() ? "The ? button turns on/off auto help" : "Use the ? button to turn on auto help";
}

void FrmMainmenu::GroupPushForm_MouseMove(int index, int, int, float, float) {
    // A double state (team and game both down) is repaired toward the button under the mouse.
    if ((index == 1 || index == 2) && GroupPushForm[1].value() && GroupPushForm[2].value()) {
        GroupPushForm[index == 1 ? 2 : 1].setValue(false);
        rt::ResumeNext()([&] {
            if (index == 1)
                frmTeamsOpen->setFocus();
            else
                frmGames->setFocus();
        });
    }
    HighlightToolbarButton(GroupPushForm[index]);
    if (Help3D1.value()) ShowToolbarHint(toolbarHint(GroupPushForm[index]));
}

void FrmMainmenu::GroupPush3D1_MouseMove(int index, int, int, float, float) {
    HighlightToolbarButton(GroupPush3D1[index]);
    if (Help3D1.value()) ShowToolbarHint(toolbarHint(GroupPush3D1[index]));
}

void FrmMainmenu::GroupEdit3D1_MouseMove(int index, int, int, float, float) {
    HighlightToolbarButton(GroupEdit3D1[index]);
    if (Help3D1.value()) ShowToolbarHint(toolbarHint(GroupEdit3D1[index]));
}

void FrmMainmenu::Help3D1_MouseMove(int, int, float, float) {
    HighlightToolbarButton(Help3D1);
    ShowToolbarHint(toolbarHint(Help3D1));
}

void FrmMainmenu::Help3D1_Click(int value) {
    if (!teamIsOpen(*this)) return;
    const std::string text =
        value ? "Auto Help is on.  Move the mouse pointer over any object on form for help."
              : "Auto Help is now off";
    if (GroupPushForm[1].value()) frmTeamsOpen->lblStatusLine.setCaption(text);
    if (GroupPushForm[2].value()) frmGames->lblStatusLine.setCaption(text);
    if (GroupPushForm[4].value()) frmSorttype->lblStatusLine.setCaption(text);
}

void FrmMainmenu::Picture1_MouseMove(int, int, float, float) { ResetMenuTabs(); }

void FrmMainmenu::GroupPushForm_MouseDown(int index, int, int, float, float) {
    // The ribbon reports no change for a press on a button that is down: run its action here once.
    if (!GroupPushForm[index].value()) return;
    reclick_ = index;
    GroupPushForm_Click(index, -1);
}

void FrmMainmenu::GroupPushForm_Click(int index, int value) {
    if (reclick_ == index && value == 0) {
        // The press that already ran its action: the button stays down without a second run.
        reclick_ = -1;
        keepDown_ = true;
        GroupPushForm[index].setValue(true);
        keepDown_ = false;
        return;
    }
    if (keepDown_) return;
    forms::doEvents();
    if (GroupPushForm[5].tag() == "Y") {
        GroupPushForm[5].setTag("");
        return;
    }
    if (value == 0) return;
    GroupPushForm[index].setEnabled(false);
    GroupPushForm[index].setEnabled(true);
    forms::screen().setMousePointer(11);
    try {
        bringForward(index);
    } catch (const rt::Error& e) {
        int16_t number = static_cast<int16_t>(e.number());
        ReportError(number);
        if (number == kOutOfMemory) {
            if (index == 2) frmGames.unload();
            if (forms::FormRefBase* viewer = forms::findFormRef("frmListbox"); viewer && index == 3)
                viewer->unload();
            if (index == 4) frmSorttype.unload();
        }
    }
    restorePointer();
}

void FrmMainmenu::bringForward(int index) {
    switch (index) {
        case 1: {
            lblForm.setCaption("Team");
            FrmTeamsOpen& w = frmTeamsOpen.get();
            if (w.windowState() == forms::vbMinimized) {
                if (GroupPushForm[1].tag() != "1")
                    w.show();
                else
                    GroupPushForm[1].setTag("");
            } else {
                w.setFocus();
                if (w.lstPlayers.visible()) w.lstPlayers.setFocus();
            }
            break;
        }
        case 2: {
            lblForm.setCaption("Game");
            // Without a team the team window stays unloaded: its load would show a team's controls.
            if (FrmTeamsOpen* w = frmTeamsOpen.loaded()) {
                if (forms::Control* close = w->findControl("cmdTeamClose")) close->setTag("N");
                w->cmdSavePlayer.setTag("N");
            }
            frmStatus->lblStatusLine.setCaption("Loading Game Form please wait ....");
            FrmGames& g = frmGames.get();
            if (g.windowState() == forms::vbMinimized) {
                if (GroupPushForm[2].tag() != "1")
                    g.show();
                else
                    GroupPushForm[2].setTag("");
            } else {
                g.show();
                g.setFocus();
            }
            break;
        }
        case 0:
            mnuPlanner_Click();
            lblForm.setCaption("Planner");
            break;
        case 3: {
            forms::Form* viewer = forms::formNamed("frmListbox");
            if (viewer && viewer->windowState() == forms::vbMinimized) {
                if (GroupPushForm[3].tag() != "1")
                    viewer->show();
                else
                    GroupPushForm[3].setTag("");
                break;
            }
            lblForm.setCaption("Stats");
            menuText_Click(0);
            if (viewer) {
                viewer->show();
                viewer->setFocus();
            }
            break;
        }
        case 4: statFilter(); break;
        case 5: graphStats(); break;
        default: break;
    }
}

// The report options run on the viewed report; the stat viewer comes forward afterwards, also
// after a cancel.
void FrmMainmenu::statFilter() {
    lblForm.setCaption("Filter");
    restorePointer();
    FrmSorttype& options = frmSorttype.get();
    options.hide();
    options.setCaption("Stat Filter");
    options.show(forms::vbModal);
    if (forms::Form* viewer = forms::formNamed("frmListbox")) viewer->show();
    GroupPushForm[3].setValue(true);
}

// The graphics viewer needs the game window closed first.
void FrmMainmenu::graphStats() {
    if (menuChangeWindow[2].visible()) frmGames.unload();
    if (frmGames.isLoaded() && menuChangeWindow[2].visible()) {
        forms::msgBox("Please exit the Game Form first to conserve system resources", forms::vbOKOnly);
        frmGames->show();
        return;
    }
    lblForm.setCaption("Graph");
    if (forms::Form* graph = forms::formNamed("frmZarvoGraph")) graph->setFocus();
}

void FrmMainmenu::GroupPush3D1_Click(int index, int value) {
    if (value == 0) return;
    GroupPush3D1[index].setEnabled(false);
    GroupPush3D1[index].setEnabled(true);
    switch (index) {
        case 0: menuOpenFile_Click(); break;
        case 1: saveFrontWindow(); break;
        case 3: menuNew_Click(); break;
        default: break;
    }
    GroupPush3D1[index].setValue(false);
    if (isHighlighted(GroupPush3D1[index])) setHighlighted(nullptr);
}

void FrmMainmenu::saveFrontWindow() {
    if (GroupPushForm[1].value()) {
        EditTeamRoster();
        SaveTeamFile();
    }
    if (GroupPushForm[2].value()) {
        FrmGames& g = frmGames.get();
        if (g.cmdSaveGame.caption() != "&Add Game") g.cmdSaveGame.setValue(true);
    }
}
