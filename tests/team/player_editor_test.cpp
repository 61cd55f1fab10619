#include "core/team_files.h"
#include "core/team_state.h"
#include "platform/files/file_table.h"
#include "platform/files/folders.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "team/field_keys.h"
#include "team/frmteamsopen.h"
#include "team/team_window_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kAnnAddress =
    "vid2~Springfield~IL~62701~Sr~17~6-2~P01~Central~01/02/07~ann@lions.org~180~3 yrs~vid1~cat4~555-1111~F~";
constexpr const char* kAnnDetails = "555-2222~Line one<CF>Line two~G~23";

class PlayerEditorTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        team().RosterMax = 40;
        FrmTeamsOpen& w = window();
        RosterTables t = teamTables();
        t.names[1] = "Lions";
        t.names[2] = "0~0~";
        addPlayer("Bo Smith", "1", "~Dayton~OH", "~~F~4");
        addPlayer("Ann Lee", "2", std::string(kAnnAddress) + dataDir() + "ann.jpg", kAnnDetails);
        writePhoto();
        w.show();
    }

    void writePhoto() {
        files::open(dataDir() + "ann.jpg", files::Mode::Output, 1);
        files::close(1);
    }

    FrmTeamsOpen& window() { return frmTeamsOpen.get(); }

    void addPlayer(const std::string& name, const std::string& fileNo, const std::string& address,
                   const std::string& details) {
        const int e = ++team().PlayerCount < 3 ? (team().PlayerCount = 3) : team().PlayerCount;
        RosterTables t = teamTables();
        t.names[e] = name;
        t.fileNos[e] = fileNo;
        t.address[e] = address;
        t.details[e] = details;
        window().lstPlayers.addItem(name);
    }
};

TEST_F(PlayerEditorTest, SelectingAPlayerShowsHisEntryInTheEditor) {
    FrmTeamsOpen& w = window();
    ASSERT_TRUE(w.lstPlayers.userSelect(1));

    EXPECT_EQ(w.txtName.text(), "Ann Lee");
    const std::vector<std::pair<forms::TextBox*, std::string>> boxes = {{&w.txtAddress, "vid2"},
                                                                        {&w.txtCity, "Springfield"},
                                                                        {&w.txtState, "IL"},
                                                                        {&w.txtZip, "62701"},
                                                                        {&w.txtGrade, "Sr"},
                                                                        {&w.txtAge, "17"},
                                                                        {&w.txtHeight[0], "6-2"},
                                                                        {&w.txtBats[0], "P01"},
                                                                        {&w.txtBats[1], "Central"},
                                                                        {&w.txtDoB, "01/02/07"},
                                                                        {&w.txtEmail, "ann@lions.org"},
                                                                        {&w.txtHeight[1], "180"},
                                                                        {&w.txtBats[2], "3 yrs"},
                                                                        {&w.txtBats[3], "vid1"},
                                                                        {&w.txtBats[4], "cat4"},
                                                                        {&w.txtPhone[1], "555-1111"},
                                                                        {&w.txtPhone[0], "555-2222"},
                                                                        {&w.txtNotes, "Line one\r\nLine two"},
                                                                        {&w.txtNumber, "23"}};
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), text) << box->name() << "(" << box->index() << ")";
    EXPECT_EQ(w.cmbSecPosition.text(), "F");
    EXPECT_EQ(w.cmbPosition.text(), "G");
    EXPECT_EQ(w.Photo.tag(), dataDir() + "ann.jpg");
    EXPECT_EQ(w.Photo.picture(), dataDir() + "ann.jpg");

    // Showing is not editing.
    EXPECT_EQ(team().PlayerRecordChanged, "n");
    EXPECT_FALSE(w.cmdSavePlayer.font().bold);
    EXPECT_EQ(team().NewPlayerIndex, rt::Variant(4));
}

TEST_F(PlayerEditorTest, AShorterEntryEmptiesTheFieldsItLacks) {
    FrmTeamsOpen& w = window();
    w.lstPlayers.userSelect(1);
    w.lstPlayers.userSelect(0);
    EXPECT_EQ(w.txtName.text(), "Bo Smith");
    EXPECT_EQ(w.txtCity.text(), "Dayton");
    EXPECT_EQ(w.txtState.text(), "OH");
    EXPECT_EQ(w.txtZip.text(), "");
    EXPECT_EQ(w.txtNotes.text(), "");
    EXPECT_EQ(w.cmbPosition.text(), "F");
    EXPECT_EQ(w.txtNumber.text(), "4");
    EXPECT_EQ(w.Photo.tag(), "");
    EXPECT_EQ(team().NewPlayerIndex, rt::Variant(3));
}

TEST_F(PlayerEditorTest, TypingMarksThePlayerRecordChanged) {
    FrmTeamsOpen& w = window();
    w.lstPlayers.userSelect(0);
    ASSERT_TRUE(w.txtBats[2].userType("x"));
    EXPECT_EQ(team().PlayerRecordChanged, "Y");
    EXPECT_TRUE(w.cmdSavePlayer.font().bold);
    EXPECT_EQ(team().TeamChanged, "");  // a player edit is not a header edit
}

struct LeaveCase {
    const char* name;
    int answer;
    std::string shownName;
    int newPlayerIndex;
    std::string recordChanged;
};

class LeaveChangedPlayer : public PlayerEditorTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveChangedPlayer, AsksToSaveFirst) {
    const LeaveCase& c = GetParam();
    FrmTeamsOpen& w = window();
    w.lstPlayers.userSelect(0);
    w.txtName.setText("Bo Smyth");
    driver().answerMsgBox(c.answer);

    w.lstPlayers.userSelect(1);

    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Ok to save changes to Bo Smyth?");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNoCancel);
    EXPECT_EQ(w.txtName.text(), c.shownName);
    EXPECT_EQ(team().NewPlayerIndex, rt::Variant(c.newPlayerIndex));
    EXPECT_EQ(team().PlayerRecordChanged, c.recordChanged);
    EXPECT_EQ(w.lstPlayers.listIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, LeaveChangedPlayer,
                         ::testing::Values(LeaveCase{"NoDropsTheEdit", forms::vbNo, "Ann Lee", 4, "n"},
                                           // The editor keeps the edit of the entry it still names.
                                           LeaveCase{"CancelKeepsTheEdit", forms::vbCancel, "Bo Smyth", 3,
                                                     "Y"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayerEditorTest, YesSavesTheEditedPlayerBeforeLeavingHim) {
    TeamState& t = team();
    t.DataDir = dataDir();
    t.TeamFile = "Lions.tm";
    t.TeamBase = "Lions";
    FrmTeamsOpen& w = window();
    w.lstPlayers.userSelect(0);
    w.txtName.setText("Bo Smyth");
    driver().answerMsgBox(forms::vbYes);

    w.lstPlayers.userSelect(1);

    EXPECT_EQ(t.PlayerNames[3], "Bo Smyth");
    EXPECT_EQ(w.lstPlayers.list(0), "Bo Smyth");
    const std::string roster = testkit::readBytes(dataDir() + "Lions.tm");
    EXPECT_NE(roster.find("\r\nBo Smyth|1|"), std::string::npos) << testkit::visible(roster);
    EXPECT_NE(t.PlayerRecordChanged, "Y");
}

TEST_F(PlayerEditorTest, AMissingPhotoAsksOnceWhetherToDownloadThem) {
    files::kill(dataDir() + "ann.jpg");
    FrmTeamsOpen& w = window();
    driver().answerMsgBox(forms::vbNo);
    w.lstPlayers.userSelect(1);
    w.lstPlayers.userSelect(0);
    w.lstPlayers.userSelect(1);

    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "Photo " + dataDir() +
                  "ann.jpg is missing from hard drive.\r\rDo you want to download "
                  "all player photo from the website? ");
    EXPECT_EQ(driver().messages()[0].title, "Download Player Photos");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNo);
    EXPECT_EQ(teamWindow().AutoPhotos, forms::vbNo);
    EXPECT_EQ(w.Photo.tag(), dataDir() + "ann.jpg");
    EXPECT_EQ(w.Photo.picture(), "");
}

TEST_F(PlayerEditorTest, AddEmptiesTheEditorForTheEntryAfterTheLast) {
    FrmTeamsOpen& w = window();
    w.lstPlayers.userSelect(1);
    ASSERT_TRUE(w.cmdAddPlayer.userClick());
    EXPECT_EQ(w.lstPlayers.listIndex(), -1);
    for (forms::TextBox* box :
         {&w.txtName, &w.txtNumber, &w.txtCity, &w.txtNotes, &w.txtBats[3], &w.txtPhone[0]})
        EXPECT_EQ(box->text(), "") << box->name();
    EXPECT_EQ(w.cmbPosition.text(), "");
    EXPECT_EQ(team().NewPlayerIndex, rt::Variant(5));
    EXPECT_EQ(team().PlayerRecordChanged, "n");
    EXPECT_EQ(team().AddPlayerMode, "ON");
    EXPECT_TRUE(w.txtNumber.hasFocus());
}

TEST_F(PlayerEditorTest, AddStopsAtTheRosterLimit) {
    team().RosterMax = team().PlayerCount;
    driver().answerMsgBox(forms::vbOK);
    window().cmdAddPlayer.userClick();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "You have reached the maximum player limit of 999 per team.  Please contact us if you need to "
              "request a "
              "higher limit. see <Help><Technical support>");
    EXPECT_EQ(team().AddPlayerMode, "");
}

TEST(FilterFieldKey, DropsOnlyTheSeparators) {
    for (int key : {int{'|'}, int{'~'}}) {
        int k = key;
        FilterFieldKey(k);
        EXPECT_EQ(k, 0) << static_cast<char>(key);
    }
    for (int key : {int{'a'}, int{'^'}, int{','}, 8, 13}) {
        int k = key;
        FilterFieldKey(k);
        EXPECT_EQ(k, key);
    }
}

struct TypedBox {
    const char* control;
    int index;
};

class SeparatorKeys : public PlayerEditorTest, public ::testing::WithParamInterface<TypedBox> {};

TEST_P(SeparatorKeys, NeverReachTheField) {
    forms::Control& box = window().control(GetParam().control, GetParam().index);
    box.setProperty("Text", "");
    ASSERT_TRUE(box.userType("Li|o~n|s"));
    EXPECT_EQ(box.property("Text"), "Lions");
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SeparatorKeys,
    ::testing::Values(TypedBox{"txtTeam", -1}, TypedBox{"txtTeamYear", -1}, TypedBox{"txtInnings", -1},
                      TypedBox{"txtAbbrev", -1}, TypedBox{"txtCoach", -1}, TypedBox{"cmbGender", -1},
                      TypedBox{"txtName", -1}, TypedBox{"txtNumber", -1}, TypedBox{"txtNotes", -1},
                      TypedBox{"txtCity", -1}, TypedBox{"txtDoB", -1}, TypedBox{"cmbPosition", -1},
                      TypedBox{"cmbSecPosition", -1}, TypedBox{"txtBats", 4}, TypedBox{"txtPhone", 1},
                      TypedBox{"txtHeight", 0}),
    [](const auto& row) {
        return std::string(row.param.control) + (row.param.index < 0 ? "" : std::to_string(row.param.index));
    });

}  // namespace
