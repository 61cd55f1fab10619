#include "platform/testkit/scenario_runner.h"

#include "demo_windows.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/test_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace testkit {
namespace {

const std::string kBase = std::string(TAVRIX_SOURCE_DIR) + "/tests/platform/testkit";

class ScenarioRunnerTest : public testing::Test {
protected:
    void SetUp() override { demo::linkDemoProgram(); }
    void TearDown() override { setProgram({}); }

    static ScenarioResult play(const std::string& text) { return runScenario(text, "demo.scn", kBase); }
};

TEST_F(ScenarioRunnerTest, AScenarioUsingMostCommandsPasses) {
    const ScenarioResult result = play(R"(# The demo program from start to exit.
data fixtures/demo
write Notes/Coach.txt
Smith, "Pat"
end
setting Tavrix Demo Coach "Smith"
screen 12000 9000
clock "3/16/2024 8:00:00 AM"
start Hello "big world"
expect frmDemo.lblStatus.Caption = "Hello big world"
expect frmDemo.Caption = "Demo"
expect frmDemo.Tag = "12000"
expect frmDemo.Visible = "True"
expect file Teams.txt line 2 = "Tigers"
expect file notes/plays.TXT = "Zone press\r\n"
expect file ${DATA}Notes/Coach.txt = "Smith, \"Pat\"\r\n"
expect setting Tavrix Demo Coach = "Smith"

type frmDemo.txtName "Lions"
answer msgbox Yes
click frmDemo.cmdSave
expect msgbox "Save Lions?" title "Save Team" buttons YesNo
expect frmDemo.lblStatus.Caption = "Saved"
expect frmDemo.cmdSave.Tag = "saved"
expect file Team.txt = "Team\r\nLions\r\n"
expect file team.TXT line 2 contains "ion"
expect file Team.txt lines = 2
expect setting Tavrix Demo Team = "Lions"
expect exists ${PROGRAM}/Team.txt
expect missing Other.txt

answer input "Bears"
click frmDemo.cmdRename
expect input "New team name:"
expect frmDemo.txtName.Text = "Bears"

answer file "Lions.tm"
click frmDemo.cmdOpen
expect dialog "Open Team"
expect frmDemo.lblStatus.Caption = "Opened Lions.tm"
answer folder "Backup"
answer folder "."
answer folder ""
click frmDemo.cmdFolder
expect frmDemo.lblStatus.Caption = "Folder ${DATA}Backup/"
click frmDemo.cmdFolder
expect frmDemo.lblStatus.Caption = "Folder ${DATA}"
click frmDemo.cmdFolder
expect dialog "Backup to"
expect frmDemo.lblStatus.Caption = "Cancelled"

answer color 255
answer font "Arial" 12 bold
click frmDemo.cmdStyle
expect frmDemo.lblStatus.BackColor = "255"
expect frmDemo.lblStatus.FontName = "Arial"
expect frmDemo.lblStatus.FontBold = "True"

answer modal frmDemoOptions
    expect frmDemoOptions.Visible = "True"
    type frmDemoOptions.txtValue "fast"
    click frmDemoOptions.cmdOK
click frmDemo.cmdOptions
expect frmDemo.lblStatus.Caption = "Options OK fast"
answer modal frmDemoOptions
    key frmDemoOptions.txtValue Escape
click frmDemo.cmdOptions
expect frmDemo.lblStatus.Caption = "Options Cancel"

answer popup "Tigers"
click frmDemo.lblStatus right
expect frmDemo.lblStatus.Caption = "Picked Tigers"
answer popup ""
click frmDemo.lblStatus right
expect frmDemo.lblStatus.Caption = "Picked Tigers"

select frmDemo.lstTeams "Tigers"
expect frmDemo.lblStatus.Caption = "Team Tigers"
select frmDemo.lstTeams #2
expect frmDemo.lstTeams.ListIndex = "2"
click frmDemo.lblHome(1)
expect frmDemo.lblStatus.Caption = "Home 1"
click frmDemo.lblHome(0) right
expect frmDemo.lblStatus.Caption = "Home 1"
dblclick frmDemo.lblHome(0)
expect frmDemo.lblStatus.Caption = "Home 0 twice"
drag frmDemo.lblBall frmDemo.lblHome(0) 30 40
expect frmDemo.lblStatus.Caption = "lblBall on 0 at 30,40"
drag frmDemo.lstTeams frmDemo.lblHome(1) 30 40
expect frmDemo.lblStatus.Caption = "lstTeams on 1 at 30,40 with Bears"
click frmDemo.cmbSite
expect frmDemo.cmbSite.ListCount = "3"
select frmDemo.cmbSite "Away"
expect frmDemo.lblStatus.Caption = "Site Away"

tick 3000
expect frmDemo.lblClock.Caption = "8:00:03 AM"
when waiting
    set frmDemo.lblStatus.Caption "Go"
click frmDemo.cmdWait
expect frmDemo.lblStatus.Caption = "Went"
set frmDemo.txtName.Text "Cubs"
expect frmDemo.txtName.Text != "Bears"

close
expect ended
start
expect frmDemo.lblStatus.Caption contains "Ready"
click frmDemo.mnuFileExit
expect ended
)");
    EXPECT_TRUE(result.passed) << result.summary();
}

TEST_F(ScenarioRunnerTest, MouseButtonsCellsArrowsSoundsAndPropertiesWithArguments) {
    const ScenarioResult result = play(R"(start
expect frmDemo.grdScores.TextMatrix(2,3) = "61-58"
set frmDemo.grdScores.TextMatrix(0,1) "Q1"
expect frmDemo.grdScores.TextMatrix(0,1) = "Q1"
expect frmDemo.lstTeams.List(1) = "Tigers"
click frmDemo.grdScores cell 2 1
expect frmDemo.lblStatus.Caption = "Cell 2,1"
expect frmDemo.grdScores.Row = "2"
press frmDemo.grdScores cell 1 3
expect frmDemo.grdScores.Col = "3"
expect frmDemo.lblStatus.Caption = "Cell 2,1"
release frmDemo.grdScores cell 1 3
expect frmDemo.lblStatus.Caption = "Cell 1,3"

click frmDemo.vsbPeriod arrow down
click frmDemo.vsbPeriod arrow down
expect frmDemo.lblStatus.Caption = "Period 3"
click frmDemo.vsbPeriod arrow up
expect frmDemo.vsbPeriod.Value = "2"

press frmDemo.lblCourt right at 120 45
expect frmDemo.lblStatus.Caption = "Down 2 at 120,45"
release frmDemo.lblCourt right at 120 45
expect frmDemo.lblStatus.Caption = "Down 2 at 120,45, up 2"
click frmDemo.lblCourt at 30 60
expect frmDemo.lblStatus.Caption = "Down 1 at 30,60, up 1, click"

click frmDemo.cmdHorn
expect beep Exclamation
expect sound "horn.wav"
expect beep plain
click frmDemo.cmdBeeps
expect beep 0
expect beep Critical
expect beep Information
expect beep plain

type frmDemo.txtName "Lions"
answer msgbox Yes
click frmDemo.cmdSave
expect msgbox "Save Lions?" icon Question
touch Team.txt "3/1/2024 9:30:05 AM"
click frmDemo.cmdStamp
expect frmDemo.lblStatus.Caption = "03/01/2024 09:30:05"
answer input ""
click frmDemo.cmdRename
expect input "New team name:" title "Rename" default "Lions"
)");
    EXPECT_TRUE(result.passed) << result.summary();
}

struct FailingScenario {
    const char* name;
    const char* text;
    int line;
    const char* message;  // a part of the failure message
};

void PrintTo(const FailingScenario& s, std::ostream* os) { *os << s.name; }

class ScenarioFailures : public ScenarioRunnerTest, public testing::WithParamInterface<FailingScenario> {};

TEST_P(ScenarioFailures, StopAtTheFirstFailureAndNameItsLine) {
    const ScenarioResult result = play(GetParam().text);
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.line, GetParam().line) << result.summary();
    EXPECT_NE(result.message.find(GetParam().message), std::string::npos) << result.summary();
}

// Each scenario's later lines would fail differently, so a runner that went on would show it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScenarioFailures,
    testing::Values(
        FailingScenario{
            "UnmetExpectation",
            "start\n# comment\nexpect frmDemo.lblStatus.Caption = \"Done\"\nclick frmDemo.cmdSave\n", 3,
            "expected frmDemo.lblStatus.Caption = \"Done\", found \"Ready\""},
        FailingScenario{
            "UnscriptedDialog",
            "start\ntype frmDemo.txtName \"Lions\"\nclick frmDemo.cmdSave\nclick frmDemo.cmdBroken\n", 3,
            "unscripted message box \"Save Lions?\""},
        FailingScenario{"HandlerError", "start\n\nclick frmDemo.cmdBroken\nexpect frmDemo.Caption = \"x\"\n",
                        3, "error 53 reached the error reporter: File not found"},
        FailingScenario{"ErrorOutOfACommand", "start\nset frmDemo.tmrClock.Interval \"-1\"\n", 2,
                        "error 380"},
        FailingScenario{"FailureInsideAModalBlock",
                        "start\nanswer modal frmDemoOptions\n    type frmDemoOptions.txtValue \"x\"\n"
                        "    expect frmDemoOptions.txtValue.Text = \"y\"\n    click frmDemoOptions.cmdOK\n"
                        "click frmDemo.cmdOptions\nexpect frmDemo.Caption = \"x\"\n",
                        4, "expected frmDemoOptions.txtValue.Text = \"y\", found \"x\""},
        FailingScenario{"UnscriptedModal", "start\nclick frmDemo.cmdOptions\n", 2,
                        "unscripted modal window frmDemoOptions"},
        FailingScenario{"AnswerNeverUsed",
                        "start\nanswer input \"x\"\nanswer msgbox OK\nclick frmDemo.lblHome(0)\n", 2,
                        "never used"},
        FailingScenario{"WaitNeverCame", "start\nwhen waiting\n  tick 5\nclick frmDemo.lblHome(0)\n", 2,
                        "never used"},
        FailingScenario{"NoSuchWindow", "start\nclick frmNope.cmdOK\n", 2, "no window named frmNope"},
        FailingScenario{"NoSuchControl", "start\nclick frmDemo.cmdNope\n", 2,
                        "window frmDemo has no control cmdNope"},
        FailingScenario{"NoSuchElement", "start\nclick frmDemo.lblHome(7)\n", 2, "has no control lblHome(7)"},
        FailingScenario{"ArrayWithoutIndex", "start\nclick frmDemo.lblHome\n", 2, "is a control array"},
        FailingScenario{"NoSuchProperty", "start\nexpect frmDemo.lblStatus.Colour = \"1\"\n", 2,
                        "frmDemo.lblStatus has no property Colour"},
        FailingScenario{"DisabledControl",
                        "start\nset frmDemo.cmdSave.Enabled \"False\"\nclick frmDemo.cmdSave\n", 3,
                        "cannot click frmDemo.cmdSave"},
        FailingScenario{"NoMessageShown", "start\nexpect msgbox \"Saved.\"\n", 2, "but none was shown"},
        FailingScenario{
            "WrongMessageButtons",
            "start\nanswer msgbox No\nclick frmDemo.cmdSave\nexpect msgbox \"Save ?\" buttons OKCancel\n", 4,
            "with buttons OKCancel, found YesNo"},
        FailingScenario{"MissingFile", "start\nexpect file Team.txt line 1 = \"Team\"\n", 2,
                        "expected file Team.txt, but it does not exist"},
        FailingScenario{"FileLineEnds", "write a.txt\nx\nend\nexpect file a.txt = \"x\\n\"\n", 4,
                        "found \"x\\r\\n\""},
        FailingScenario{"ShortFile", "write a.txt\nx\nend\nexpect file a.txt line 3 = \"x\"\n", 4,
                        "it has 1 lines"},
        FailingScenario{"NoSuchItem", "start\nselect frmDemo.lstTeams \"Cubs\"\n", 2,
                        "has no item \"Cubs\" (items: \"Lions\", \"Tigers\", \"Bears\")"},
        FailingScenario{"UnscriptedPopup", "start\nclick frmDemo.lblStatus right\n", 2,
                        "unscripted pop-up menu mnuPick"},
        FailingScenario{"NoSuchPopupItem", "start\nanswer popup \"Bears\"\nclick frmDemo.lblStatus right\n",
                        3, "pop-up menu mnuPick has no item \"Bears\""},
        FailingScenario{"UnscriptedFolderChooser", "start\nclick frmDemo.cmdFolder\n", 2,
                        "unscripted folder chooser \"Backup to\""},
        FailingScenario{"FolderNeverChosen",
                        "start\nanswer file \"a.tm\"\nanswer folder \"Backup\"\nclick frmDemo.cmdOpen\n", 3,
                        "never used"},
        FailingScenario{"FolderChooserTitle",
                        "start\nanswer folder \"\"\nclick frmDemo.cmdFolder\nexpect dialog \"Restore to\"\n",
                        4, "expected dialog title = \"Restore to\", found \"Backup to\""},
        FailingScenario{"PopupNeverCame", "start\nanswer popup \"Lions\"\nclick frmDemo.lblHome(0)\n", 2,
                        "never used"},
        FailingScenario{"NoDragStarted", "start\ndrag frmDemo.txtName frmDemo.lblHome(0)\n", 2,
                        "did not start a drag"},
        FailingScenario{"StartedTwice", "start\nstart\n", 2, "already running"},
        FailingScenario{"CloseWhenNotRunning", "close\n", 1, "not running"},
        FailingScenario{"NotEnded", "start\nexpect ended\n", 2, "frmDemo is loaded"},
        FailingScenario{"Printed", "start\nexpect printed pages = 1\n", 2, "no printer output"},
        FailingScenario{"SyntaxError", "start\nclick frmDemo.cmdSave\nclik frmDemo.cmdSave\n", 3,
                        "unknown command \"clik\""},
        FailingScenario{"MissingFixture", "data fixtures/none\n", 1, "does not exist"},
        FailingScenario{
            "WrongIcon",
            "start\nanswer msgbox No\nclick frmDemo.cmdSave\nexpect msgbox \"Save ?\" icon Critical\n", 4,
            "with icon Critical, found Question"},
        FailingScenario{"WrongInputDefault",
                        "start\nanswer input \"\"\nclick frmDemo.cmdRename\n"
                        "expect input \"New team name:\" default \"Lions\"\n",
                        4, "expected input box proposed text = \"Lions\", found \"\""},
        FailingScenario{"WrongBeep", "start\nclick frmDemo.cmdHorn\nexpect beep Information\n", 3,
                        "expected beep Information, found Exclamation"},
        FailingScenario{"NoBeep", "start\nexpect beep\n", 2, "none sounded"},
        // MessageBeep with MB_OK (0) is no plain beep, nor the other way round.
        FailingScenario{"PlainBeepExpected", "start\nclick frmDemo.cmdBeeps\nexpect beep plain\n", 3,
                        "expected the system beep, found 0"},
        FailingScenario{
            "MessageBeepExpected",
            "start\nclick frmDemo.cmdHorn\nexpect beep 48\nexpect sound \"horn.wav\"\nexpect beep 0\n", 5,
            "expected beep 0, found the system beep"},
        FailingScenario{"WrongSound", "start\nclick frmDemo.cmdHorn\nexpect sound \"buzzer.wav\"\n", 3,
                        "expected sound = \"buzzer.wav\", found \"horn.wav\""},
        FailingScenario{"CellOfAButton", "start\nclick frmDemo.cmdSave cell 1 1\n", 2, "is not a grid"},
        FailingScenario{"CellOutsideTheGrid", "start\nclick frmDemo.grdScores cell 3 0\n", 2,
                        "has no cell 3 0 (3 rows, 4 columns)"},
        FailingScenario{"ArrowOfALabel", "start\nclick frmDemo.lblCourt arrow up\n", 2,
                        "is not a scroll bar"},
        FailingScenario{"PressOnAHiddenControl",
                        "start\nset frmDemo.lblCourt.Visible \"False\"\npress frmDemo.lblCourt\n", 3,
                        "cannot press the mouse on frmDemo.lblCourt"},
        FailingScenario{"TouchAMissingFile", "touch Gone.txt \"3/1/2024\"\n", 1, "it does not exist"}),
    [](const testing::TestParamInfo<FailingScenario>& row) { return std::string(row.param.name); });

TEST_F(ScenarioRunnerTest, StartWithoutAProgramFails) {
    setProgram({});
    const ScenarioResult result = play("tick 10\nstart\n");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.message, "no program is linked into this runner");
}

TEST_F(ScenarioRunnerTest, EachScenarioStartsFreshAndLeavesNothingBehind) {
    const char* home = std::getenv("TAVRIX_DATA_DIR");
    const std::optional<std::string> before = home ? std::optional<std::string>(home) : std::nullopt;
    // The first scenario leaves a file, a setting, a changed clock and a loaded window behind.
    ASSERT_TRUE(play("write left.txt\nx\nend\nsetting Tavrix Demo Team \"Lions\"\nclock \"1/1/2020\"\n"
                     "screen 100 100\nstart\n")
                    .passed);
    const ScenarioResult second = play(
        "expect missing left.txt\nexpect setting Tavrix Demo Team = \"\"\nstart\nexpect frmDemo.Tag = "
        "\"15360\"\n"
        "tick 1000\nexpect frmDemo.lblClock.Caption = \"7:42:11 PM\"\n");
    EXPECT_TRUE(second.passed) << second.summary();

    EXPECT_TRUE(forms::loadedForms().empty());
    const char* after = std::getenv("TAVRIX_DATA_DIR");
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, before);
    EXPECT_THROW(forms::msgBox("no driver"), rt::Error);  // the scripted driver is gone
}

TEST_F(ScenarioRunnerTest, FilesAreReportedOneLineEachThenTheTotals) {
    TestEnvironment folders;
    writeBytes(folders.root() + "good.scn", "start\nexpect frmDemo.lblStatus.Caption = \"Ready\"\n");
    writeBytes(folders.root() + "bad.scn", "start\n\nexpect frmDemo.lblStatus.Caption = \"Gone\"\n");
    std::ostringstream out;
    const int failed = runScenarioFiles(
        {folders.root() + "good.scn", folders.root() + "bad.scn", folders.root() + "missing.scn"}, out);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(out.str(), folders.root() + "good.scn: passed\n" + folders.root() +
                             "bad.scn:3: expected frmDemo.lblStatus.Caption = \"Gone\", found \"Ready\"\n" +
                             folders.root() + "missing.scn: cannot read " + folders.root() + "missing.scn\n" +
                             "1 passed, 2 failed\n");
}

}  // namespace
}  // namespace testkit
