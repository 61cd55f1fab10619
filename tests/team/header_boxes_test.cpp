#include "core/team_files.h"
#include "core/team_state.h"
#include "platform/testkit/program_test.h"
#include "team/frmopponentsopen.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class HeaderBoxesTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        team().RosterMax = 40;
    }
};

struct HeaderCase {
    const char* name;
    std::function<void(RosterWindow&)> edit;
    std::function<std::string(const RosterTables&)> entry;
    std::string expected;
    std::string flag;
};

class HeaderChange : public HeaderBoxesTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderChange, WritesTheEntryBackAndMarksTheTeamChanged) {
    const HeaderCase& c = GetParam();
    FrmTeamsOpen& w = frmTeamsOpen.get();
    w.Label2[0].setToolTipText("LG-77");
    team().TeamChanged = "n";
    c.edit(w);
    EXPECT_EQ(c.entry(teamTables()), c.expected);
    EXPECT_EQ(team().TeamChanged, c.flag);
}

std::string name1(const RosterTables& t) { return t.names[1]; }
std::string fileNo1(const RosterTables& t) { return t.fileNos[1]; }
std::string settings(const RosterTables& t) { return t.address[1]; }
std::string school(const RosterTables& t) { return t.address[2]; }
std::string abbrev(const RosterTables& t) { return t.details[1]; }

INSTANTIATE_TEST_SUITE_P(
    Boxes, HeaderChange,
    ::testing::Values(
        HeaderCase{"TeamName", [](RosterWindow& w) { w.txtTeam.setText("Lions"); }, name1, "Lions", "Y"},
        HeaderCase{"YearPadded", [](RosterWindow& w) { w.txtTeamYear.setText("2024"); }, fileNo1,
                   "2024      ", "Y"},
        HeaderCase{"YearCut", [](RosterWindow& w) { w.txtTeamYear.setText("202420252026"); }, fileNo1,
                   "2024202520", "Y"},
        HeaderCase{"Minutes", [](RosterWindow& w) { w.txtInnings.setText("40"); }, settings, "40~4~ 0~0",
                   "Y"},
        HeaderCase{"Periods", [](RosterWindow& w) { w.txtPeriods.setText("2"); }, settings, "32~2~ 0~0", "Y"},
        HeaderCase{"EmptyMinutes", [](RosterWindow& w) { w.txtInnings.setText(""); }, settings, "~4~ 0~0",
                   "Y"},
        HeaderCase{"Career", [](RosterWindow& w) { w.chkCareer.setValue(forms::vbChecked); }, settings,
                   "32~4~ 1~0", "C"},
        HeaderCase{"CareerAfterMinutes",
                   [](RosterWindow& w) {
                       w.txtInnings.setText("36");
                       w.chkCareer.setValue(forms::vbChecked);
                   },
                   settings, "36~4~ 1~0", "C"},
        HeaderCase{"MinutesAfterCareer",
                   [](RosterWindow& w) {
                       w.chkCareer.setValue(forms::vbChecked);
                       w.txtInnings.setText("36");
                   },
                   settings, "36~4~ 1~0", "Y"},
        HeaderCase{"PageFromTheTabs", [](RosterWindow& w) { w.SSTab1.setTab(2); }, settings, "32~4~ 0~2",
                   "C"},
        HeaderCase{"AbbreviationKeepsTheId", [](RosterWindow& w) { w.txtAbbrev.setText("LIO"); }, abbrev,
                   "LIO~LG-77", "Y"},
        HeaderCase{"SchoolCoachGender",
                   [](RosterWindow& w) {
                       w.txtSchoolName.setText("Lions");
                       w.txtCoach.setText("Pat Riley");
                       w.cmbGender.setText("Female");
                   },
                   school, "Lions~Pat Riley^Female", "Y"},
        HeaderCase{"NoGenderEndsWithCaret",
                   [](RosterWindow& w) {
                       w.txtSchoolName.setText("Lions");
                       w.txtCoach.setText("Pat Riley");
                   },
                   school, "Lions~Pat Riley^", "Y"},
        HeaderCase{"GenderPickedFromItsList", [](RosterWindow& w) { w.cmbGender.setListIndex(0); }, school,
                   "~^Male", "Y"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HeaderBoxesTest, MinutesRecaptionThePerLink) {
    FrmTeamsOpen& w = frmTeamsOpen.get();
    w.txtInnings.setText("40");
    EXPECT_EQ(w.lblCareerStats[3].caption(), "Per 40");
}

TEST_F(HeaderBoxesTest, ATabSwitchMarksAnUnchangedTeamOnly) {
    FrmTeamsOpen& w = frmTeamsOpen.get();
    team().TeamChanged = "Y";
    w.SSTab1.setTab(4);
    EXPECT_EQ(team().TeamChanged, "Y");
    EXPECT_EQ(w.SSTab1.tag(), "4");
    EXPECT_EQ(teamTables().address[1], "32~4~ 0~4");
}

TEST_F(HeaderBoxesTest, LoadingSizesTheTeamTablesEmpty) {
    team().RosterMax = 12;
    sizeRosterTables(teamTables(), 3);
    teamTables().names[2] = "left over";
    frmTeamsOpen.get();
    EXPECT_EQ(team().PlayerNames.upper(), 12);
    EXPECT_EQ(team().PlayerDetails.upper(), 12);
    EXPECT_EQ(team().CareerTable.rowUpper(), 2);
    EXPECT_EQ(team().CareerTable.entryUpper(), 12);
    EXPECT_EQ(team().PlayerNames[2], "");
}

TEST_F(HeaderBoxesTest, TheOpponentWindowWritesTheOpponentHalf) {
    sizeRosterTables(opponentTables(), team().RosterMax);
    team().TeamChanged = "n";
    team().OppTeamChanged = "n";
    FrmOpponentsOpen& w = frmOpponentsOpen.get();
    w.txtTeamYear.setText("2024");
    w.txtTeam.setText("Tigers");
    w.txtInnings.setText("20");
    EXPECT_EQ(team().OppPlayerFileNos[1], "2024");  // the opponent keeps the year as typed
    EXPECT_EQ(team().OppPlayerNames[1], "Tigers");
    EXPECT_EQ(team().OppPlayerAddress[1], "20~4~ 0~0");
    EXPECT_EQ(w.lblCareerStats[3].caption(), "Per 20");
    EXPECT_EQ(team().OppTeamChanged, "Y");
    EXPECT_EQ(team().TeamChanged, "n");
}

}  // namespace
