#pragma once
// The game window: header and game lists, the selected player's stat boxes, the box score and
// event grids, the two court panels with their player cards and the plays panel. The class is
// declared here once; its procedures live in the files of the topics that own them.
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/grid.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/panel3d.h"
#include "platform/forms/ribbon_button.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

// Columns of the event grid (0 to 24) and of each box score grid before the optional ones.
inline constexpr int EventGridCols = 25;
inline constexpr int StatGridCols = 22;

class FrmGames : public forms::Form {
public:
    static constexpr const char* Name = "frmGames";
    // Header: sides, team names, game number, status line and the save and live buttons.
    forms::ControlArray<forms::Label> lblWhoisHome{this, "lblWhoisHome"};
    forms::ControlArray<forms::Label> lblTeam{this, "lblTeam"};
    forms::ControlArray<forms::Label> lblTeamName{this, "lblTeamName"};
    forms::Label lblVisitorName{this, "lblVisitorName"};
    forms::ComboBox txtTeam{this, "txtTeam"};
    forms::Label lblGameNoOpp{this, "lblGameNoOpp"};
    forms::Label lblStatusLine{this, "lblStatusLine"};
    forms::CommandButton cmdSaveGame{this, "cmdSaveGame"};
    forms::CommandButton cmdSaveOpponent{this, "cmdSaveOpponent"};
    forms::ControlArray<forms::CommandButton> cmdOpponent{this, "cmdOpponent"};
    forms::Label lblOpenOpponent{this, "lblOpenOpponent"};
    forms::ControlArray<forms::RibbonButton> GameMode3D3{this, "GameMode3D3"};
    forms::CommandButton cmdLiveExit{this, "cmdLiveExit"};

    // Player lists of both sides.
    forms::ListBox lstAddPlayers{this, "lstAddPlayers"};
    forms::ListBox lstOrder{this, "lstOrder"};
    forms::ListBox lstOpponentAdd{this, "lstOpponentAdd"};
    forms::ListBox lstOpponent{this, "lstOpponent"};
    forms::ListBox lstOpponentGames{this, "lstOpponentGames"};
    forms::ControlArray<forms::VScrollBar> VScroll3{this, "VScroll3"};

    // Stat panel: the selected player's line (GameStatBox 0 to 39) and what goes with it.
    forms::ControlArray<forms::Label> lblStats{this, "lblStats"};
    forms::Label lblHomeVisitor{this, "lblHomeVisitor"};
    forms::ControlArray<forms::Label> lblPercent{this, "lblPercent"};
    forms::ControlArray<forms::TextBox> txtAtBats{this, "txtAtBats"};
    forms::TextBox txtDisq{this, "txtDisq"};
    forms::ControlArray<forms::TextBox> txtFG{this, "txtFG"};
    forms::ControlArray<forms::Label> lblUserDef{this, "lblUserDef"};
    forms::ControlArray<forms::Label> Label4{this, "Label4"};
    forms::ControlArray<forms::ComboBox> cmbShotType{this, "cmbShotType"};

    // Box scores (0 open team, 1 opponent) and the game's event grid (item 0).
    forms::ControlArray<forms::Grid> StatGrid{this, "StatGrid"};
    forms::ControlArray<forms::Grid> GridEvents{this, "GridEvents"};

    // Court panels (6 home, 7 visitor), their slots and the player cards.
    forms::ControlArray<forms::Panel3D> pctStats{this, "pctStats"};
    forms::ControlArray<forms::Label> lblHome{this, "lblHome"};
    forms::ControlArray<forms::Label> lblVisitor{this, "lblVisitor"};
    forms::ControlArray<forms::Label> lblName{this, "lblName"};
    forms::ControlArray<forms::Image> PhotoHome{this, "PhotoHome"};
    forms::ControlArray<forms::Image> PhotoVisitor{this, "PhotoVisitor"};
    forms::ControlArray<forms::Label> lblPicPts{this, "lblPicPts"};
    forms::ControlArray<forms::Label> lblPts{this, "lblPts"};
    forms::ControlArray<forms::Label> lblPicHead{this, "lblPicHead"};
    forms::ControlArray<forms::Label> lblFoul{this, "lblFoul"};
    forms::ControlArray<forms::Label> lblPicplus{this, "lblPicplus"};
    forms::ControlArray<forms::Label> lblCombo{this, "lblCombo"};
    forms::ControlArray<forms::Label> lblPicrun{this, "lblPicrun"};
    forms::ControlArray<forms::Label> lblRun{this, "lblRun"};
    forms::ControlArray<forms::Label> lblDPts{this, "lblDPts"};
    forms::ControlArray<forms::Label> Label8{this, "Label8"};

    // Plays panel: view, team and mode labels over the grid.
    forms::ControlArray<forms::Label> lblPlays{this, "lblPlays"};
    forms::Grid gridCodes{this, "gridCodes"};

    // Menus.
    forms::Menu mnuShowNumber{this, "mnuShowNumber"};

    FrmGames();

    void Form_Load();
    void txtAtBats_GotFocus(int index);

private:
    void designHeader();
    void designLists();
    void designStatPanel();
    void designGrids();
    void designCourt();
    void designCard(int side, int k);
    void designPlaysPanel();
};

inline forms::FormRef<FrmGames> frmGames;
