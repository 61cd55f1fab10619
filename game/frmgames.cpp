#include "game/frmgames.h"

#include "core/stat_column_names.h"
#include "core/stat_state.h"
#include "game/game_state.h"
#include "platform/rt/error.h"
#include "shell/pref_lookup.h"

#include <array>
#include <string>
#include <utility>

namespace {

// Court card geometry in twips, inside a court panel.
constexpr int PanelWidth = 3600;
constexpr int CardTop = 300;
constexpr int CardHeight = 840;

constexpr std::array<const char*, StatGridCols> StatGridHeadings = {
    "#",  "Name", "GS",  "Min", "FG-A", "FG%", "3P-A", "3P%", "FT-A", "FT%", "OR",
    "DR", "REB",  "Ast", "Stl", "Blk",  "TO",  "PF",   "Pts", "Eff",  "eFG", "+/-"};

void place(forms::Control& c, int left, int top, int width, int height) { c.move(left, top, width, height); }

}  // namespace

FrmGames::FrmGames()
    : Form(Name),
      GamesHeaderControls(this),
      GamesRosterControls(this),
      GamesStatControls(this),
      GamesCourtControls(this),
      GamesClockControls(this),
      GamesEntryControls(this),
      GamesLogControls(this),
      GamesBoxControls(this),
      GamesViewControls(this),
      GamesShotControls(this),
      GamesPlaysControls(this),
      GamesMenus(this) {
    setCaption("Games");
    move(0, 0, 15240, 10560);
    designHeader();
    designLists();
    designStatPanel();
    designGrids();
    designCourt();
    designPlaysPanel();
    mnuShowNumber.setCaption("Show Player &Numbers");
    FORMS_ON_FORM(Load);
    FORMS_ON(txtAtBats, GotFocus);
}

void FrmGames::Form_Load() {
    // The record of the last event's player exists, with empty fields, from the window's start.
    liveEntry().LastEventPlayer.redim(LastEventPlayerFields);
    // "2,3,4 Pt Free Throws": user boxes count 3- and 4-point free throws, and column 42's
    // abbreviation tells the stat computations so.
    if (rt::testOr(false, [] { return prefChecked("chkLiveSettings", 63); })) {
        const std::array<std::pair<int, const char*>, 4> relabel = {
            {{1, "FT4A"}, {4, "FT4"}, {6, "FT3"}, {7, "FT3A"}}};
        for (const auto& [label, caption] : relabel)
            lblUserDef[label].setCaption(caption);
        rt::ResumeNext step;
        step([] { stats().StatDefs(USER1, StatAbbreviation) = "FT4"; });
    }
}

void FrmGames::designHeader() {
    // Items 2 and 3 hold the open team's and the opponent's side markers.
    const std::array<const char*, 4> whois = {"", "", "H", "V"};
    for (int i = 0; i < 4; ++i) {
        forms::Label& l = lblWhoisHome.create(i);
        l.setCaption(whois[i]);
        place(l, 120 + 600 * i, 60, 540, 255);
    }
    for (int side = 0; side < 2; ++side) {
        forms::Label& l = lblTeam.create(side);
        place(l, 2640 + 3000 * side, 60, 2880, 255);
    }
    place(lblTeamName.create(1), 5640, 360, 2880, 255);
    place(lblVisitorName, 5640, 660, 2880, 255);
    txtTeam.setText("Opponent");
    place(txtTeam, 8640, 60, 2400, 315);
    place(lblGameNoOpp, 11160, 60, 600, 255);
    place(lblStatusLine, 120, 10020, 14880, 255);
    cmdSaveGame.setCaption("&Add Game");
    place(cmdSaveGame, 11880, 60, 1200, 375);
    cmdSaveOpponent.setCaption("&Add Game");
    place(cmdSaveOpponent, 13200, 60, 1200, 375);
    forms::CommandButton& oppnt = cmdOpponent.create(0);
    oppnt.setCaption("Oppnt");
    place(oppnt, 11880, 480, 1200, 375);
    forms::CommandButton& games = cmdOpponent.create(1);
    games.setCaption("Games");
    games.setTag("-1");
    place(games, 13200, 480, 1200, 375);
    lblOpenOpponent.setCaption("+ Open Opponent");
    lblOpenOpponent.setVisible(false);
    place(lblOpenOpponent, 11880, 900, 2520, 255);
    place(GameMode3D3.create(0), 120, 360, 1200, 375);
    cmdLiveExit.setCaption("LiveScore");
    place(cmdLiveExit, 1440, 360, 1200, 375);
}

void FrmGames::designLists() {
    place(lstAddPlayers, 120, 900, 2400, 1335);
    place(lstOrder, 2640, 900, 2400, 1335);
    place(lstOpponentAdd, 5160, 900, 2400, 1335);
    place(lstOpponent, 7680, 900, 2400, 1335);
    place(lstOpponentGames, 10200, 1320, 2400, 915);
    place(VScroll3.create(1), 10080 - 255, 900, 255, 1335);
}

void FrmGames::designStatPanel() {
    place(lblStats.create(0), 120, 2340, 1200, 255);
    lblHomeVisitor.setCaption("H");
    place(lblHomeVisitor, 1440, 2340, 300, 255);
    place(lblPercent.create(21), 1860, 2340, 900, 255);
    for (int box = 0; box < 40; ++box) {
        forms::TextBox& t = txtAtBats.create(box);
        t.setText("0");
        place(t, 120 + 600 * (box % 20), 2640 + 360 * (box / 20), 570, 315);
    }
    place(txtDisq, 12240, 2640, 570, 315);
    for (int i = 0; i < 2; ++i) {
        forms::TextBox& t = txtFG.create(i);
        t.setText("0");
        place(t, 12840 + 600 * i, 2640, 570, 315);
    }
    for (int i = 1; i <= 7; ++i)
        place(lblUserDef.create(i), 120 + 600 * (i - 1), 3360, 570, 255);
    place(Label4.create(5), 4440, 3360, 6000, 255);
    place(cmbShotType.create(5), 10560, 3360, 1500, 315);
}

void FrmGames::designGrids() {
    for (int side = 0; side < 2; ++side) {
        forms::Grid& g = StatGrid.create(side);
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.setRows(1);
        g.setCols(StatGridCols);
        for (int c = 0; c < StatGridCols; ++c)
            g.setTextMatrix(0, c, StatGridHeadings[static_cast<std::size_t>(c)]);
        place(g, 120 + 7440 * side, 3720, 7320, 1560);
    }
    // Only the heading row until live scoring records events.
    forms::Grid& events = GridEvents.create(0);
    events.setFixedRows(0);
    events.setFixedCols(0);
    events.setRows(1);
    events.setCols(EventGridCols);
    events.setVisible(false);
    place(events, 120, 3720, 14880, 1560);
}

void FrmGames::designCourt() {
    for (int side = 0; side < 2; ++side) {
        forms::Panel3D& panel = pctStats.create(6 + side);
        place(panel, 120 + (PanelWidth + 120) * side, 5400, PanelWidth, CardTop + 5 * CardHeight + 60);
    }
    forms::Label& teamRow = lblVisitor.create(0);
    teamRow.setCaption("T");
    teamRow.setTag("TEAM");
    place(teamRow, PanelWidth - 500, 30, 440, 240);
    teamRow.setContainer(&pctStats[7]);
    forms::Image& teamPicture = PhotoVisitor.create(0);
    place(teamPicture, 60, 30, 240, 240);
    teamPicture.setContainer(&pctStats[7]);
    for (int side = 0; side < 2; ++side)
        for (int k = 1; k <= 5; ++k)
            designCard(side, k);
    for (int i = 5; i <= 9; ++i) {
        forms::Label& l = Label8.create(i);
        l.setVisible(false);
        place(l, 60, CardTop + (i - 5) * CardHeight, 240, 240);
        l.setContainer(&pctStats[7]);
    }
}

// Card k of a side: side 0 the home panel (pctStats 6), side 1 the visitor panel (pctStats 7).
void FrmGames::designCard(int side, int k) {
    forms::Panel3D& panel = pctStats[6 + side];
    const int t = CardTop + (k - 1) * CardHeight;
    const int zero = k - 1 + 5 * side;  // elements numbered from 0
    const int one = k + 5 * side;       // elements numbered from 1
    auto label = [&](forms::ControlArray<forms::Label>& array, int index, const char* caption, int left,
                     int top, int width, int height) -> forms::Label& {
        forms::Label& l = array.create(index);
        l.setCaption(caption);
        place(l, left, top, width, height);
        l.setContainer(&panel);
        return l;
    };
    // The visitor card mirrors the home card: photo on the left, points on the right.
    const bool home = side == 0;
    const int photoLeft = home ? 2760 : 60;
    const int body = home ? 60 : 900;
    forms::Label& slot = label(home ? lblHome : lblVisitor, k, "_", home ? 3120 : 60, t, 420, 240);
    slot.setTag("");
    label(lblName, one, "Name", home ? 60 : 900, t, 2640, 240);
    forms::Image& photo = (home ? PhotoHome : PhotoVisitor).create(k);
    place(photo, photoLeft, t + 30, 780, 780);
    photo.setStretch(true);
    photo.setVisible(false);
    photo.setContainer(&panel);
    label(lblPicPts, zero, "PTS", home ? body : PanelWidth - 1440 - 15, t + 240, 1440, 220);
    forms::Label& pts = label(lblPts, zero, "0", home ? body : PanelWidth - 1440 - 15, t + 460, 1440, 340);
    pts.setFontSize(14);
    label(lblPicHead, one, "PF", home ? 1500 : 900, t + 240, 600, 220);
    forms::Label& foul = label(lblFoul, zero, "0", home ? 1500 : 900, t + 460, 600, 340);
    foul.setFontSize(14);
    label(lblPicplus, one, "+/-", home ? 2100 : 1500, t + 240, 500, 220);
    label(lblCombo, zero, "0", home ? 2100 : 1500, t + 460, 500, 340);
    label(lblPicrun, one, "Run", home ? 2600 : 2000, t + 240, 500, 220);
    label(lblRun, zero, "1", home ? 2600 : 2000, t + 460, 500, 340);
    label(lblDPts, zero, "0", home ? 3100 : 60, t + 460, 440, 340);
    // Rebounds: header k+9 (home) or k+14 (visitor), values k+9/k+19 or k+14/k+24; hidden at design.
    const int reb = k + 9 + 5 * side;
    label(lblPicPts, reb, "REB ", body + 1500, t + 240, 900, 220).setVisible(false);
    label(lblPts, reb, "0", body + 1530, t + 460, 420, 340).setVisible(false);
    label(lblPts, reb + 10, "0", body + 1980, t + 460, 420, 340).setVisible(false);
}

void FrmGames::designPlaysPanel() {
    const std::array<const char*, 3> captions = {"Offense", "", "Options"};
    for (int i = 1; i <= 3; ++i) {
        forms::Label& l = lblPlays.create(i);
        l.setCaption(captions[static_cast<std::size_t>(i - 1)]);
        place(l, 7680 + 1200 * (i - 1), 5400, 1140, 255);
    }
    lblPlays[3].setTag("1");
    place(gridCodes, 7680, 5700, 7320, 4200);
}
