// The game window's court, live entry and shot chart controls as the window starts: their captions,
// texts, tags, tooltips, containers and what shows, and the player cards of both court panels.
#include "game/frmgames.h"
#include "platform/testkit/design_values.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CourtDesignTest : public testkit::ProgramTest {
protected:
    forms::Control& at(std::string_view name, int index) { return frmGames->control(name, index); }
    std::string containerOf(std::string_view name, int index) {
        const forms::Control* holder = at(name, index).container();
        if (!holder) return "";
        return holder->index() < 0 ? holder->name()
                                   : holder->name() + "(" + std::to_string(holder->index()) + ")";
    }
};

// Design values as the live entry panel's descriptions state them.
const testkit::DesignValue designValues[] = {
    // Stat buttons and made/missed buttons.
    {"lblOptions", 0, "Caption", "Block"},
    {"lblOptions", 1, "Caption", "OR"},
    {"lblOptions", 2, "Caption", "DR"},
    {"lblOptions", 3, "Caption", "Ast"},
    {"lblOptions", 4, "Caption", "TO"},
    {"lblOptions", 5, "Caption", "Steal"},
    {"lblOptions", 8, "Caption", "Foul"},
    {"lblOptions", 11, "Caption", "Tec"},
    {"lblOptions", 12, "Caption", "< Reb>"},
    {"lblOptions", 12, "Visible", "False"},
    {"lblOptions", 13, "Caption", "DPts"},
    {"lblOptions", 3, "Tag", ""},
    {"lblOptionTChrg", 2, "Caption", "Off"},
    {"lblMadeMissed", 0, "Caption", " Made"},
    {"lblMadeMissed", 1, "Caption", "Miss"},
    {"lblMadeMissed", 2, "Caption", "FT"},
    {"lblMadeMissed", 3, "Caption", "P"},
    {"lblMadeMissed", 4, "Caption", "P"},
    {"lblMadeMissed", 5, "Caption", "C"},
    {"lblMadeMissed", 6, "Caption", "C"},
    {"lblMadeMissed", 7, "Caption", "UA"},
    {"lblMadeMissed", 8, "Caption", "LS"},
    {"lblMadeMissed", 3, "ToolTipText", "Put Back Made"},
    {"lblMadeMissed", 4, "ToolTipText", "Put Back Missed"},
    {"lblMadeMissed", 7, "ToolTipText", "UnAssisted Shot Made"},
    {"lblMadeMissed", 8, "ToolTipText", "Last Second Shot Missed"},
    // Entry line and selectors.
    {"txtEvents", -1, "Text", "Keyboard Entry Here"},
    {"txtEvents", -1, "Tag", ""},
    {"cmbShotType", 0, "Text", "Def"},
    {"cmbShotType", 1, "Text", "Play"},
    {"cmbShotType", 3, "Text", "Play.."},
    {"cmbShotType", 4, "Text", "Man"},
    {"cmbShotType", 5, "Text", "Man"},
    {"cmbShotType", 7, "Text", "Opt"},
    {"cmbShotType", 2, "Text", ""},
    {"cmbShotType", 6, "Text", ""},
    // Court labels.
    {"lblHome", 0, "Caption", "T"},
    {"lblHome", 1, "Caption", "_"},
    {"lblHome", 5, "Caption", "_"},
    {"lblVisitor", 0, "Caption", "T"},
    {"lblVisitor", 3, "Caption", "_"},
    {"lblHome", 2, "FontSize", "20"},
    {"lblHome", 0, "FontSize", "14"},
    // On the court: pop-ups, zone labels, markers, the play option tag.
    {"lblPopup", -1, "Caption", "Rebound"},
    {"lblPopup", -1, "Visible", "False"},
    {"lblShotPercent", 0, "Caption", "4/8"},
    {"lblShotPercent", 9, "Caption", "4/8"},
    {"Label5", 10, "Caption", "-"},
    {"Label5", 11, "Caption", "-"},
    {"Label5", 11, "ToolTipText", "Tap for Options"},
    {"pctShotChart", 6, "ToolTipText", "Display Team Shot Chart"},
    {"pctShotChart", 7, "ToolTipText", "Turn on/off keyboard entry"},
    {"shpShotLocation", -1, "Visible", "False"},
    {"shpShotLocation", -1, "Left", "0"},
    {"shpShotLocation", -1, "Top", "0"},
    {"shpShotDrag", -1, "Visible", "False"},
    {"lblShotValue", 0, "Visible", "False"},
    {"lblShotValue", 1, "Visible", "False"},
    {"ssShotPeriods", 1, "ToolTipText", "View shots in 1st period"},
    {"ssShotPeriods", 4, "ToolTipText", "View shots in 4th period"},
    {"ssShotPeriods", 5, "ToolTipText", "View shots in 1st overtime"},
    {"ssShotPeriods", 6, "ToolTipText", "View shots in 2nd Overtime"},
    {"ssShotPeriods", 8, "ToolTipText", "Show shots in All Periods"},
    {"ssShotPeriods", 9, "ToolTipText", "Hide all shots"},
    // Free throws, turnovers, user stats and defensive points.
    {"pctFouls", -1, "Visible", "False"},
    {"lblFreeThrows", 0, "Caption", "1:1"},
    {"lblFreeThrows", 1, "Caption", "1"},
    {"lblFreeThrows", 3, "Caption", "3"},
    {"lblFreeThrows", 4, "Caption", "Tech"},
    {"pictureTurnovers", -1, "Visible", "False"},
    {"lblTurnovers", 0, "Caption", "Traveling"},
    {"lblTurnovers", 1, "Caption", "Stolen"},
    {"lblTurnovers", 2, "Caption", "Bad Pass"},
    {"lblTurnovers", 3, "Caption", "Other"},
    {"lblTurnovers", 4, "Caption", "Off Foul"},
    {"lblTurnovers", 5, "Caption", "User"},
    {"PictureCustom", -1, "Visible", "False"},
    {"lblCustom", 0, "Caption", "User 1"},
    {"lblCustom", 5, "Caption", "User 1"},
    {"Check2", -1, "Caption", "Auto On"},
    {"cmdDpts", 0, "Caption", "Done"},
    {"Label6", -1, "Caption", "[   ] Don't ask me again"},
    {"lblScoredOn", -1, "Caption", "Scored On"},
    {"txtDPts", -1, "Text", "0"},
    {"vscrollScoredOn", -1, "Min", "1"},
    {"vscrollScoredOn", -1, "Max", "-1"},
    {"vscrollScoredOn", -1, "Value", "0"},
    // The shot detail bar.
    {"lblQuarter", -1, "Visible", "False"},
    {"lblQuarter", -1, "Tag", ""},
    {"Label9", 0, "Caption", "Shot #:"},
    {"Label9", 1, "Caption", "Prd:"},
    {"Label9", 2, "Caption", "x"},
    {"txtPeriod", -1, "Text", "1"},
    {"lblShotMadeMiss", 0, "Caption", "Made"},
    {"lblShotMadeMiss", 1, "Caption", "Miss"},
    {"lblShotLevel", 0, "Caption", "UC"},
    {"lblShotLevel", 1, "Caption", "BK"},
    {"lblShotLevel", 2, "Caption", "LS"},
    {"lblShotLevel", 3, "Caption", "BD"},
    {"lblShotLevel", 0, "ToolTipText", "UnContested Shot"},
    {"lblShotLevel", 3, "ToolTipText", "Bad Shot"},
    {"lblShotMode", 0, "Caption", "TO"},
    {"lblShotMode", 1, "Caption", "2C"},
    {"lblShotMode", 2, "Caption", "TR"},
    {"lblShotMode", 0, "ToolTipText", "off Turnover"},
    {"lblShotMode", 1, "ToolTipText", "2nd Chance"},
    {"lblShotMode", 2, "ToolTipText", "in Transition"},
    {"chkPost", -1, "Caption", ">"},
    {"chkPost", -1, "ToolTipText", "Sync Shots with Statistics"},
    {"chkPost", -1, "Value", "0"},
    {"chkPost", -1, "Tag", "0"},
    // Shot tools.
    {"lblShotChart", 0, "Caption", "Edit"},
    {"lblShotChart", 1, "Caption", "Move"},
    {"lblShotChart", 2, "Caption", "Add"},
    {"lblShotChart", 3, "Caption", "Del"},
    {"lblShotChart", 4, "Caption", "View"},
    {"lblShotChart", 5, "Caption", "Team"},
    {"lblShotChart", 0, "ToolTipText", "Select and Edit Shots"},
    {"lblShotChart", 2, "ToolTipText", "Add New Made or Missed Shots"},
    {"lblShotChart", 5, "ToolTipText", "View Shots for All Players by Type"},
    {"lblShotChart", 0, "Tag", ""},
    {"lblShotZones", -1, "Caption", "Zone"},
    {"lblShotZones", -1, "ToolTipText", "Display shots made by zone"},
    {"lblPeriod", -1, "Caption", "Prd"},
    {"cmdShotChart", 4, "Caption", "Close"},
    {"cmdShotChart", 4, "Visible", "False"},
    {"lblShotPts", 0, "Caption", "000"},
    {"lblShotPts", 5, "Caption", "000"},
    {"Label4", 0, "Caption", "   Paint:"},
    {"Label4", 1, "Caption", "TO:"},
    {"Label4", 2, "Caption", "2nd:"},
    {"Label4", 3, "Caption", "Tran:"},
    // Card panels.
    {"lblTeamName", 0, "Caption", "Home Team"},
    {"lblTeamName", 1, "Caption", "+ Add Team"},
    {"lblPGNo", 0, "Caption", "#"},
    {"lblPGNo", 1, "Caption", "#"},
    {"imgPointGuard", 0, "Visible", "False"},
    {"imgPointGuard", 1, "Visible", "False"},
    {"cmdReplay", -1, "Caption", "Post Online"},
    {"cmdLive", 2, "Caption", "Defense"},
    {"cmdLive", 4, "Caption", "Plays"},
    {"cmdLive", 8, "Caption", ""},
    {"cmdLive", 8, "Tag", ""},
    {"shpHome", -1, "Visible", "False"},
    {"shpVisitor", -1, "Visible", "False"},
    {"Line2Home", 0, "Visible", "False"},
    {"Line2Home", 1, "Visible", "False"},
    {"imgPlayVideo", -1, "Tag", ""},
    {"imgStream", -1, "Tag", ""},
};

TEST_F(CourtDesignTest, DesignValues) { testkit::expectDesignValues(*frmGames, designValues); }

TEST_F(CourtDesignTest, FactorColours) {
    EXPECT_EQ(frmGames->lblShotMode[0].foreColor(), 0xC00000u);
    EXPECT_EQ(frmGames->lblShotMode[1].foreColor(), 0x841BDAu);
    EXPECT_EQ(frmGames->lblShotMode[2].foreColor(), 0x365A8Fu);
    EXPECT_EQ(frmGames->Label5[11].foreColor(), 0x404040u);
    EXPECT_EQ(frmGames->lblPopup.backColor(), 0xFFFFFFu);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(frmGames->lblMadeMissed[i].backColor(), 0xC0C0C0u) << i;
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(frmGames->lblShotPercent[i].foreColor(), 0x404040u) << i;
}

// The zone labels stand where the court's zones are on the 5775 x 3330 design court.
TEST_F(CourtDesignTest, ZoneLabelPlaces) {
    const int places[10][2] = {{480, 1350}, {120, 540},  {1830, 2040}, {3375, 1320}, {3735, 540},
                               {900, 540},  {1830, 570}, {2620, 400},  {1830, 1140}, {1800, 150}};
    for (int i = 0; i < 10; ++i) {
        const forms::Label& zone = frmGames->lblShotPercent[i];
        EXPECT_EQ(zone.left(), places[i][0]) << i;
        EXPECT_EQ(zone.top(), places[i][1]) << i;
        EXPECT_EQ(zone.width(), i == 7 ? 435 : 450) << i;
        EXPECT_EQ(zone.height(), 285) << i;
    }
}

struct ContainerCase {
    const char* name;
    int first, last;
    const char* container;
};

TEST_F(CourtDesignTest, EveryIndexInItsPanel) {
    const ContainerCase cases[] = {
        {"lblHome", 0, 5, "pctStats(1)"},        {"lblVisitor", 0, 5, "pctStats(1)"},
        {"Picture2", -1, -1, "pctStats(1)"},     {"ssShotPeriods", 1, 9, "pctStats(1)"},
        {"lblMadeMissed", 0, 8, "pctStats(1)"},  {"lblOptions", 0, 5, "pctStats(1)"},
        {"lblOptions", 8, 8, "pctStats(1)"},     {"lblOptions", 11, 12, "pctStats(1)"},
        {"lblOptionTChrg", 2, 2, "pctStats(1)"}, {"lblShotChart", 0, 5, "pctStats(1)"},
        {"lblShotPts", 0, 5, "pctStats(1)"},     {"cmbShotType", 4, 5, "pctStats(1)"},
        {"cmbShotType", 3, 3, "Picture2"},       {"lblShotPercent", 0, 9, "Picture2"},
        {"lblShotValue", 0, 1, "Picture2"},      {"Label5", 10, 11, "Picture2"},
        {"pctShotChart", 6, 6, "Picture2"},      {"pctFouls", -1, -1, "Picture2"},
        {"lblFreeThrows", 0, 4, "pctFouls"},     {"lblTurnovers", 0, 5, "pictureTurnovers"},
        {"lblCustom", 0, 5, "PictureCustom"},    {"cmbShotType", 0, 2, "lblQuarter"},
        {"cmbShotType", 6, 7, "lblQuarter"},     {"lblShotLevel", 0, 3, "lblQuarter"},
        {"lblShotMode", 0, 2, "lblQuarter"},     {"lblShotMadeMiss", 0, 1, "lblQuarter"},
        {"Label9", 0, 1, "lblQuarter"},          {"lblName", 1, 5, "pctStats(6)"},
        {"lblName", 6, 10, "pctStats(7)"},       {"lblPicHead", 1, 5, "pctStats(6)"},
        {"lblPicHead", 6, 10, "pctStats(7)"},    {"lblPicplus", 1, 5, "pctStats(6)"},
        {"lblPicrun", 6, 10, "pctStats(7)"},     {"lblFoul", 0, 4, "pctStats(6)"},
        {"lblFoul", 5, 9, "pctStats(7)"},        {"lblCombo", 0, 4, "pctStats(6)"},
        {"lblRun", 5, 9, "pctStats(7)"},         {"lblDPts", 0, 4, "pctStats(6)"},
        {"Label8", 0, 4, "pctStats(6)"},         {"Label8", 5, 9, "pctStats(7)"},
        {"lblPicPts", 0, 4, "pctStats(6)"},      {"lblPicPts", 5, 9, "pctStats(7)"},
        {"lblPicPts", 10, 14, "pctStats(6)"},    {"lblPicPts", 15, 19, "pctStats(7)"},
        {"lblPts", 0, 4, "pctStats(6)"},         {"lblPts", 15, 19, "pctStats(7)"},
        {"lblPts", 20, 24, "pctStats(6)"},       {"lblPts", 25, 29, "pctStats(7)"},
        {"PhotoHome", 1, 5, "pctStats(6)"},      {"PhotoVisitor", 1, 5, "pctStats(7)"},
        {"imgPlayVideo", -1, -1, "pctStats(6)"}, {"cmdReplay", -1, -1, "pctStats(6)"},
        {"lblTeamName", 0, 0, "pctStats(6)"},    {"lblTeamName", 1, 1, "pctStats(7)"},
    };
    for (const ContainerCase& c : cases)
        for (int i = c.first; i <= c.last; ++i)
            EXPECT_EQ(containerOf(c.name, i), c.container) << c.name << "(" << i << ")";
}

// The card captions: fouls, plus/minus and time on court numbered from 1; points then rebounds.
TEST_F(CourtDesignTest, CardCaptions) {
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(frmGames->lblPicHead[i].caption(), "PF") << i;
        EXPECT_EQ(frmGames->lblPicplus[i].caption(), "+/-") << i;
        EXPECT_EQ(frmGames->lblPicrun[i].caption(), "Run") << i;
        EXPECT_EQ(frmGames->lblName[i].caption(), "Name") << i;
    }
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(frmGames->lblPicPts[i].caption(), "PTS") << i;
        EXPECT_EQ(frmGames->lblPicPts[i + 10].caption(), "REB ") << i;
        EXPECT_EQ(frmGames->lblFoul[i].caption(), "0") << i;
        EXPECT_EQ(frmGames->lblCombo[i].caption(), "0") << i;
        EXPECT_EQ(frmGames->lblRun[i].caption(), "1") << i;
        EXPECT_EQ(frmGames->lblRun[i].tag(), "0") << i;
    }
}

}  // namespace
