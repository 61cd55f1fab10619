// The main window's top tabs: the hover frame that follows the mouse and the tabs' clicks.
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/text.h"
#include "reports/frmsorttype.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"
#include "team/team_open.h"
#include "team/team_save.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The team window takes command words through the Tag of its hidden button cmdPrint. A window
// that is not open is not loaded empty just to receive a word.
void sendTeamCommand(const std::string& word) {
    FrmTeamsOpen* w = frmTeamsOpen.loaded();
    if (!w) return;
    if (forms::Control* button = w->findControl("cmdPrint")) {
        button->setTag(word);
        button->setProperty("Value", "True");
    }
}

bool teamWindowOpen() { return Mainmenu->menuChangeWindow[1].visible(); }

// A window brought forward by a tab: back to its normal size when minimized, else shown with the
// focus.
void toFront(forms::Form& w) {
    if (w.windowState() == forms::vbMinimized) {
        w.setWindowState(forms::vbNormal);
    } else {
        w.show();
        w.setFocus();
    }
}

void openRecentFromTab() {
    TeamState& t = team();
    t.TeamFile = t.RecentTeam1;
    std::string folder;
    OpenTeamFile(t.TeamFile, folder);
}

}  // namespace

void FrmMainmenu::lblTabs_MouseMove(int index, int, int, float, float) {
    const int selected = selectedMenuTab();
    for (int i = 1; i <= 7; ++i)
        if (selected != i) lblTabs[i].setForeColor(kTabHoverColor);
    if (selected == index) {
        Shape1[1].setVisible(false);
        return;
    }
    forms::Label& tab = lblTabs[index];
    Shape1[1].move(tab.left(), tab.top() - 50, tab.width(), tab.height() + 30);
    Shape1[1].setVisible(true);
}

void FrmMainmenu::lblTabs_Click(int index) {
    lblTabs_MouseMove(index, 0, 0, 0, 0);
    Shape1[1].setVisible(true);
    Shape1[1].refresh();
    TeamState& t = team();
    switch (index) {
        case 1:
            if (lblTabs[1].caption() == "TEAMS") {
                lblTabs[1].setTag("1");
                menuOpenFile_Click();
                return;
            }
            sendTeamCommand("Team");
            break;
        case 2:
            if (!t.RecentTeam1.empty() && !teamWindowOpen() && lblTabs[2].caption() == "LAST TEAM") {
                lblTabs[1].setTag("1");
                lblTabs[2].setForeColor(kTabHoverColor);
                lblTabs[1].setFontUnderline(false);
                lblTabs[1].setForeColor(kTabSelectedColor);
                forms::Label& shadow = lblButtonShadow[1];
                shadow.setBackColor(lblButtonShadow[0].backColor());
                Shape1[0].move(shadow.left(), shadow.top(), shadow.width(), shadow.height());
                Shape1[1].move(shadow.left(), Shape1[0].top(), Shape1[0].width(), Shape1[0].height());
                openRecentFromTab();
                return;
            }
            sendTeamCommand("layout");
            break;
        case 3:
            if (!t.RecentTeam1.empty() && !teamWindowOpen()) openRecentFromTab();
            lblTabs[1].setTag("3");
            sendTeamCommand("situation");
            break;
        case 5: {
            rt::ResumeNext step;
            int answer = forms::vbOK;
            if (t.TeamChanged == "Y")
                step([&] {
                    answer = forms::msgBox("OK To Save Changes To " + t.TeamFile, forms::vbOKCancel);
                });
            step([&] {
                if (frmTeamsOpen->lstPlayers.listCount() == 0)
                    forms::msgBox(
                        "To add players click the [Add] button in the Team Form or the [Lineup] tab in Live "
                        "Scoring mode.");
            });
            if (answer != forms::vbOK) break;
            step([&] { lblForm.setCaption("Game"); });
            if (t.PlayerRecordChanged == "Y") step([] { frmTeamsOpen->cmdSavePlayer.setValue(true); });
            if (t.TeamChanged == "Y") step([] { SaveTeamFile(); });
            step([] {
                if (forms::Control* close = frmTeamsOpen->findControl("cmdTeamClose")) close->setTag("N");
            });
            step([] { frmTeamsOpen->cmdSavePlayer.setTag("N"); });
            step([] { frmStatus->lblStatusLine.setCaption("Loading Game Form please wait ...."); });
            step([] { toFront(frmGames.get()); });
            break;
        }
        case 4: plannerTab(); break;
        case 6: statsTab(); break;
        case 7: liveOrReportTab(); break;
        default: break;
    }
    if (index <= 3) {
        lblForm.setCaption("Team");
        rt::ResumeNext()([] {
            if (!frmTeamsOpen.loaded()) return;
            FrmTeamsOpen& w = frmTeamsOpen.get();
            if (w.windowState() == forms::vbMinimized) {
                w.setWindowState(forms::vbNormal);
            } else {
                w.setFocus();
                if (w.lstPlayers.visible()) w.lstPlayers.setFocus();
            }
        });
    }
    lblTabs[1].setTag(std::to_string(index));
    int16_t tab = static_cast<int16_t>(index);
    SelectMenuTab(tab);
}

void FrmMainmenu::plannerTab() {
    lblForm.setCaption("Planner");
    forms::Form* planner = forms::formNamed("frmPlanner");
    if (!planner) return;
    if (planner->windowState() == forms::vbMinimized) {
        planner->setWindowState(forms::vbNormal);
        return;
    }
    // A planner shown through this tab before is hidden first, so that showing it raises it.
    forms::Control* seen = planner->findControl("Image1");
    if (seen && !seen->tag().empty()) planner->hide();
    planner->show();
    planner->setFocus();
    if (seen) seen->setTag("1");
}

void FrmMainmenu::statsTab() {
    const int before = selectedMenuTab();
    mnuPrintPreview.setEnabled(true);
    if (before == 1 || before == 6) {
        frmSorttype->setTag("1");
        forms::screen().setMousePointer(0);
    }
    forms::Form* viewer = forms::formNamed("frmListbox");
    if (viewer && viewer->windowState() == forms::vbMinimized) {
        viewer->setWindowState(forms::vbNormal);
        return;
    }
    lblForm.setCaption("Stats");
    if (!viewer) return;
    forms::Control* seen = viewer->findControl("Image2");
    if (seen && !seen->tag().empty()) viewer->hide();
    if (seen) seen->setTag("1");
    viewer->show();
}

void FrmMainmenu::liveOrReportTab() {
    rt::ResumeNext step;
    if (lblTabs[7].caption() == "LIVE SCORE") {
        step([] {
            FrmGames& g = frmGames.get();
            if (g.cmdLiveExit.caption() == "LiveScore")
                g.cmdLiveExit.setValue(true);
            else
                toFront(g);
        });
        return;
    }
    if (lblTabs[7].caption() != "REPORT OPTIONS") return;
    step([&] { lblForm.setCaption("Filter"); });
    step([] { forms::screen().setMousePointer(0); });
    step([] { frmSorttype->hide(); });
    // The stat viewer's selection names the subject; without the viewer there is none.
    std::string selection;
    std::vector<std::string> entries;
    step([&] {
        forms::Form* viewer = forms::formNamed("frmListbox");
        auto* players = viewer ? dynamic_cast<forms::ComboBox*>(viewer->findControl("cmbPlayers")) : nullptr;
        if (!players) return;
        selection = players->text();
        for (int i = 0; i < players->listCount(); ++i)
            entries.push_back(players->list(i));
    });
    const std::string subject = reportOptionsSubject(selection, entries);
    step([&] { frmSorttype->setCaption("Stat Filter for " + subject); });
    step([] { frmSorttype->setTag("Y"); });
    step([] { frmSorttype->show(forms::vbModal); });
}

std::string reportOptionsSubject(const std::string& selection, const std::vector<std::string>& entries) {
    const bool listed = std::any_of(entries.begin(), entries.end(),
                                    [&](const std::string& entry) { return rt::trim(entry) == selection; });
    if (!listed) return "TEAM";
    for (const char* summary :
         {"All Players", "All Games", "Quarter Summary", "Game Schedule", "-----------"})
        if (selection == summary) return "TEAM";
    return selection;
}
