#include "platform/testkit/scenario_parser.h"

#include "platform/forms/keys.h"
#include "platform/forms/ui_driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testkit {
namespace {

const Substitutions kFolders{"/tmp/d/", "/tmp/p/"};

std::vector<Command> parse(const std::string& text) { return parseScenario(text, kFolders); }

TEST(ScenarioParser, QuotedTextsTakeEscapesAndFolders) {
    const auto cmds = parse(
        "answer input \"say \\\"hi\\\" \\\\ now\\r\\n\\tend\"\n"
        "answer file \"${DATA}Lions.tm\"\n"
        "write ${PROGRAM}/Tavrix.ini\n"
        "${DATA}  \"quoted\"\n"
        "end\n"
        "expect file \"${DATA}/a b.txt\" contains \"${PROGRAM}\"\n");
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].text, "say \"hi\" \\ now\r\n\tend");
    EXPECT_EQ(cmds[1].text, "/tmp/d/Lions.tm");
    EXPECT_EQ(cmds[2].words, std::vector<std::string>{"/tmp/p/Tavrix.ini"});
    // write bodies are verbatim but for the folders.
    EXPECT_EQ(cmds[2].lines, std::vector<std::string>{"/tmp/d/  \"quoted\""});
    EXPECT_EQ(cmds[3].words, std::vector<std::string>{"/tmp/d/a b.txt"});
    EXPECT_EQ(cmds[3].compare, Compare::Contains);
    EXPECT_EQ(cmds[3].text, "/tmp/p/");
}

TEST(ScenarioParser, FoldersWithoutTheirTrailingSlash) {
    const auto cmds = parse("expect msgbox \"in ${DATA%/}\\r, ${PROGRAM%/}.\"\n");
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].text, "in /tmp/d\r, /tmp/p.");
}

TEST(ScenarioParser, CommentsAndItemNumbers) {
    const auto cmds = parse(
        "# a whole-line comment\n"
        "\n"
        "select frmTeam.lstPlayers #3   # the fourth item\n"
        "select frmTeam.cboTeam(2) \"#1 seed\"\n"
        "expect frmTeam.lblCount.Caption = \"# 5\" # a comment after a text\n");
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_TRUE(cmds[0].byIndex);
    EXPECT_EQ(cmds[0].number, 3);
    EXPECT_FALSE(cmds[1].byIndex);
    EXPECT_EQ(cmds[1].text, "#1 seed");
    EXPECT_EQ(cmds[1].target.index, 2);
    EXPECT_EQ(cmds[2].text, "# 5");
}

TEST(ScenarioParser, IndentedLinesFormTheBlocksOfModalAndWaiting) {
    const auto cmds = parse(
        "answer modal frmOptions\n"
        "    type frmOptions.txtName \"Lions\"\n"
        "    answer modal frmConfirm\n"
        "\tclick frmConfirm.cmdOK\n"
        "    # a comment at any indentation\n"
        "  # here too\n"
        "    click frmOptions.cmdOK\n"
        "when waiting\n"
        "  tick 1000\n"
        "click frmMain.cmdOptions\n");
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].verb, Verb::AnswerModal);
    EXPECT_EQ(cmds[0].text, "frmOptions");
    ASSERT_EQ(cmds[0].block.size(), 3u);
    EXPECT_EQ(cmds[0].block[1].verb, Verb::AnswerModal);
    ASSERT_EQ(cmds[0].block[1].block.size(), 1u);
    EXPECT_EQ(cmds[0].block[1].block[0].line, 4);
    EXPECT_EQ(cmds[0].block[2].target.control, "cmdOK");
    EXPECT_EQ(cmds[0].block[2].line, 7);
    EXPECT_EQ(cmds[1].verb, Verb::WhenWaiting);
    ASSERT_EQ(cmds[1].block.size(), 1u);
    EXPECT_EQ(cmds[1].block[0].number, 1000);
    EXPECT_EQ(cmds[2].line, 10);
}

TEST(ScenarioParser, WriteBodyKeepsItsLinesBelowTheCommandsIndentation) {
    const auto cmds = parse(
        "when waiting\n"
        "    write Teams.txt\n"
        "    Lions, 12\n"
        "      indented\n"
        "\n"
        "    # kept\n"
        "    END\n"
        "    expect exists Teams.txt\n");
    ASSERT_EQ(cmds.size(), 1u);
    ASSERT_EQ(cmds[0].block.size(), 2u);
    EXPECT_EQ(cmds[0].block[0].lines, (std::vector<std::string>{"Lions, 12", "  indented", "", "# kept"}));
    EXPECT_EQ(cmds[0].block[1].verb, Verb::ExpectExists);
}

TEST(ScenarioParser, TargetsSplitIntoFormControlIndexAndProperty) {
    struct Row {
        const char* line;
        Target want;
    };
    const Row rows[] = {
        {"expect frmMain.Caption = \"X\"", {"frmMain", "", -1, "Caption"}},
        {"expect frmMain.lblHome.Caption = \"X\"", {"frmMain", "lblHome", -1, "Caption"}},
        {"expect frmMain.lblHome(12).ForeColor != \"0\"", {"frmMain", "lblHome", 12, "ForeColor"}},
        {"expect frmMain.lstTeams.List(3) = \"Lions\"", {"frmMain", "lstTeams", -1, "List(3)"}},
        {"set frmMain.txtName(0).Text \"Lions\"", {"frmMain", "txtName", 0, "Text"}},
        {"click frmMain.mnuFileExit", {"frmMain", "mnuFileExit", -1, ""}},
        {"key frmMain F2", {"frmMain", "", -1, ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const auto cmds = parse(row.line);
        ASSERT_EQ(cmds.size(), 1u);
        const Target& t = cmds[0].target;
        EXPECT_EQ(t.form, row.want.form);
        EXPECT_EQ(t.control, row.want.control);
        EXPECT_EQ(t.index, row.want.index);
        EXPECT_EQ(t.property, row.want.property);
    }
}

TEST(ScenarioParser, EveryCommandReadsItsArguments) {
    const auto cmds = parse(
        "data fixtures/lions\n"
        "setting Tavrix Options \"Last Team\" \"Lions\"\n"
        "screen 12000 9000\n"
        "clock \"3/16/2024 8:00:00 AM\"\n"
        "start /auto ${DATA}Lions.tm\n"
        "answer msgbox no\n"
        "answer color &HFF00&\n"
        "answer font \"Arial\" 10.5 italic bold\n"
        "answer font \"\"\n"
        "click frmMain.lblHome(3) right\n"
        "drag frmPlay.imgPlayer(2) frmPlay.picCourt 120 340.5\n"
        "key frmMain.txtEvents Ctrl+Shift+S\n"
        "expect msgbox \"Saved.\" buttons vbYesNo title \"Tavrix\"\n"
        "expect file Lions.tm line 2 != \"x\"\n"
        "expect file Lions.tm lines = 7\n"
        "expect setting Tavrix Options Team = \"Lions\"\n"
        "expect printed page 2 contains \"Totals\"\n"
        "expect printed pages = 3\n"
        "expect ended\n"
        "close\n"
        "touch Lions.tm \"3/1/2024 9:30:00 AM\"\n"
        "expect msgbox \"Gone\" icon Exclamation\n"
        "expect input \"Name:\" default \"Lions\" title \"Rename\"\n"
        "expect beep vbInformation\n"
        "expect beep &H95\n"
        "expect beep\n"
        "expect sound \"horn.wav\"\n"
        "expect frmGames.GridEvents(0).TextMatrix(3,4) = \"12\"\n"
        "answer folder \"${DATA}Backup\"\n"
        "answer folder \"\"\n");
    ASSERT_EQ(cmds.size(), 30u);
    EXPECT_EQ(cmds[0].words, std::vector<std::string>{"fixtures/lions"});
    EXPECT_EQ(cmds[1].words, (std::vector<std::string>{"Tavrix", "Options", "Last Team"}));
    EXPECT_EQ(cmds[1].text, "Lions");
    EXPECT_EQ(cmds[2].number, 12000);
    EXPECT_EQ(cmds[2].number2, 9000);
    EXPECT_EQ(cmds[4].words, (std::vector<std::string>{"/auto", "/tmp/d/Lions.tm"}));
    EXPECT_EQ(cmds[5].number, forms::vbNo);
    EXPECT_EQ(cmds[6].number, 0xFF00);
    EXPECT_EQ(cmds[7].text, "Arial");
    EXPECT_FLOAT_EQ(cmds[7].fontSize, 10.5f);
    EXPECT_TRUE(cmds[7].bold && cmds[7].italic);
    EXPECT_EQ(cmds[8].text, "");
    EXPECT_TRUE(cmds[9].right);
    ASSERT_TRUE(cmds[10].point.has_value());
    EXPECT_FLOAT_EQ(cmds[10].point->second, 340.5f);
    EXPECT_EQ(cmds[10].dropTarget.control, "picCourt");
    EXPECT_EQ(cmds[11].key.keyCode, forms::vbKeyS);
    EXPECT_EQ(cmds[11].key.shift, forms::vbCtrlMask | forms::vbShiftMask);
    EXPECT_EQ(cmds[12].buttons, forms::vbYesNo);
    EXPECT_EQ(cmds[12].title, "Tavrix");
    EXPECT_EQ(cmds[13].lineOrPage, 2);
    EXPECT_EQ(cmds[13].compare, Compare::NotEqual);
    EXPECT_TRUE(cmds[14].counting);
    EXPECT_EQ(cmds[14].number, 7);
    EXPECT_EQ(cmds[15].verb, Verb::ExpectSetting);
    EXPECT_EQ(cmds[16].lineOrPage, 2);
    EXPECT_TRUE(cmds[17].counting);
    EXPECT_EQ(cmds[18].verb, Verb::ExpectEnded);
    EXPECT_EQ(cmds[19].verb, Verb::Close);
    EXPECT_EQ(cmds[20].verb, Verb::Touch);
    EXPECT_EQ(cmds[20].words, std::vector<std::string>{"Lions.tm"});
    EXPECT_EQ(cmds[20].text, "3/1/2024 9:30:00 AM");
    EXPECT_EQ(cmds[21].icon, forms::vbExclamation);
    EXPECT_EQ(cmds[22].verb, Verb::ExpectInput);
    EXPECT_EQ(cmds[22].title, "Rename");
    EXPECT_EQ(cmds[22].defaultText, "Lions");
    EXPECT_EQ(cmds[23].beepKind, 64);
    EXPECT_EQ(cmds[24].beepKind, 149);
    EXPECT_EQ(cmds[25].verb, Verb::ExpectBeep);
    EXPECT_FALSE(cmds[25].beepKind.has_value());
    EXPECT_EQ(cmds[26].verb, Verb::ExpectSound);
    EXPECT_EQ(cmds[26].text, "horn.wav");
    EXPECT_EQ(cmds[27].target.control, "GridEvents");
    EXPECT_EQ(cmds[27].target.index, 0);
    EXPECT_EQ(cmds[27].target.property, "TextMatrix(3,4)");
    EXPECT_EQ(cmds[28].verb, Verb::AnswerFolder);
    EXPECT_EQ(cmds[28].text, "/tmp/d/Backup");
    EXPECT_EQ(cmds[29].verb, Verb::AnswerFolder);
    EXPECT_EQ(cmds[29].text, "");
}

TEST(ScenarioParser, MouseGesturesTakeAButtonAndAPointCellOrArrow) {
    using Point = std::optional<std::pair<float, float>>;
    using Cell = std::optional<std::pair<int, int>>;
    struct Row {
        const char* line;
        Verb verb;
        bool right;
        Point point;
        Cell cell;
        int arrow;
    };
    const Row rows[] = {
        {"click frmA.picCourt at 120 45.5", Verb::Click, false, std::pair{120.f, 45.5f}, {}, 0},
        {"dblclick frmA.picCourt right at 0 7", Verb::DblClick, true, std::pair{0.f, 7.f}, {}, 0},
        {"press frmA.lblHome(2) right", Verb::Press, true, {}, {}, 0},
        {"release frmA.lblHome(2) at 10 20", Verb::Release, false, std::pair{10.f, 20.f}, {}, 0},
        {"click frmA.grdStats cell 3 4", Verb::Click, false, {}, std::pair{3, 4}, 0},
        {"press frmA.grdStats right cell 0 1", Verb::Press, true, {}, std::pair{0, 1}, 0},
        {"click frmA.vsbPeriod arrow Down", Verb::Click, false, {}, {}, 1},
        {"click frmA.vsbPeriod arrow up", Verb::Click, false, {}, {}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const auto cmds = parse(row.line);
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_EQ(cmds[0].verb, row.verb);
        EXPECT_EQ(cmds[0].right, row.right);
        EXPECT_EQ(cmds[0].point, row.point);
        EXPECT_EQ(cmds[0].cell, row.cell);
        EXPECT_EQ(cmds[0].arrow, row.arrow);
    }
}

struct BadScenario {
    const char* name;
    const char* text;
    int line;
    const char* message;  // a part of the message
};

void PrintTo(const BadScenario& bad, std::ostream* os) { *os << bad.name; }

class ScenarioParserErrors : public testing::TestWithParam<BadScenario> {};

TEST_P(ScenarioParserErrors, NameTheLineAndWhy) {
    const BadScenario& bad = GetParam();
    try {
        parse(bad.text);
        ADD_FAILURE() << "no error";
    } catch (const ScenarioSyntaxError& e) {
        EXPECT_EQ(e.line(), bad.line);
        EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScenarioParserErrors,
    testing::Values(
        BadScenario{"UnknownCommand", "tick 5\n\nfrobnicate x\n", 3, "unknown command \"frobnicate\""},
        BadScenario{"UnclosedText", "tick 5\ntype frmA.txtB \"abc\n", 2, "no closing quote"},
        BadScenario{"UnknownEscape", "answer input \"a\\qb\"\n", 1, "unknown escape \\q"},
        BadScenario{"UnknownFolder", "\nwrite ${HOME}/x\nend\n", 2, "${HOME}"},
        BadScenario{"StrayIndentation", "tick 5\n   tick 6\n", 2, "unexpected indentation"},
        BadScenario{"IndentationBetweenLevels", "answer modal frmA\n    tick 1\n  tick 2\n", 3,
                    "does not match"},
        BadScenario{"EmptyBlock", "tick 1\nwhen waiting\ntick 2\n", 2, "no indented commands"},
        BadScenario{"EmptyBlockAtEnd", "answer modal frmA\n", 1, "no indented commands"},
        BadScenario{"WriteWithoutEnd", "tick 1\nwrite a.txt\nline\n", 2, "no \"end\""},
        BadScenario{"UnknownButton", "answer msgbox Maybe\n", 1, "unknown button \"Maybe\""},
        BadScenario{"PopupWithoutItem", "answer popup\n", 1, "missing"},
        BadScenario{"FolderWithoutPath", "tick 1\nanswer folder\n", 2, "missing a folder"},
        BadScenario{"UnknownKey", "key frmA.txtB F17\n", 1, "unknown key \"F17\""},
        BadScenario{"ExtraWord", "click frmA.cmdB left\n", 1, "unexpected \"left\""},
        BadScenario{"MissingValue", "set frmA.txtB.Text\n", 1, "missing a value"},
        BadScenario{"PropertyMissing", "expect frmA = \"x\"\n", 1, "is not FORM.PROPERTY"},
        BadScenario{"BadIndex", "click frmA.lblB(x)\n", 1, "bad control index"},
        BadScenario{"BadOperator", "expect frmA.lblB.Caption == \"x\"\n", 1, "expected =, != or contains"},
        BadScenario{"NegativeTick", "tick -5\n", 1, "whole number"},
        BadScenario{"NoDate", "clock \"someday\"\n", 1, "is not a date"},
        BadScenario{"LineZero", "expect file a.txt line 0 = \"x\"\n", 1, "start at 1"},
        BadScenario{"TextGluedToWord", "type frmA.txtB \"x\"y\n", 1, "followed by a space"},
        BadScenario{"TouchWithoutADate", "touch a.txt \"soon\"\n", 1, "is not a date"},
        BadScenario{"PointNotNumbers", "press frmA.picB at x 3\n", 1, "expected a point X Y"},
        BadScenario{"PointAndCell", "click frmA.grdB at 1 2 cell 1 2\n", 1, "unexpected \"cell\""},
        BadScenario{"ArrowSideways", "click frmA.hsbB arrow left\n", 1, "expected arrow up or down"},
        BadScenario{"ArrowHeldDown", "press frmA.vsbB arrow up\n", 1, "takes a plain click"},
        BadScenario{"RightDoubleClickOnACell", "dblclick frmA.grdB right cell 1 1\n", 1, "left button"},
        BadScenario{"UnknownIcon", "expect msgbox \"x\" icon Stop\n", 1, "unknown icon \"Stop\""},
        BadScenario{"InputWithButtons", "expect input \"x\" buttons OKOnly\n", 1,
                    "expected title or default"},
        BadScenario{"UnknownBeep", "expect beep loud\n", 1, "unknown beep \"loud\""}),
    [](const testing::TestParamInfo<BadScenario>& row) { return std::string(row.param.name); });

TEST(ScenarioParser, PopupAnswersTakeTheItemsCaptionOrNothing) {
    const auto cmds = parse("answer popup \"Print &Preview\"\nanswer popup \"\"\n");
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].verb, Verb::AnswerPopup);
    EXPECT_EQ(cmds[0].text, "Print &Preview");
    EXPECT_EQ(cmds[1].verb, Verb::AnswerPopup);
    EXPECT_EQ(cmds[1].text, "");
}

TEST(ScenarioParser, KeyNames) {
    struct Row {
        const char* name;
        int keyCode;
        int shift;
    };
    const Row rows[] = {
        {"Enter", forms::vbKeyReturn, 0},
        {"escape", forms::vbKeyEscape, 0},
        {"F2", forms::vbKeyF2, 0},
        {"F16", forms::vbKeyF16, 0},
        {"Shift+Tab", forms::vbKeyTab, forms::vbShiftMask},
        {"ctrl+alt+Delete", forms::vbKeyDelete, forms::vbCtrlMask | forms::vbAltMask},
        {"a", forms::vbKeyA, 0},
        {"7", forms::vbKey7, 0},
        {"PgDn", forms::vbKeyPageDown, 0},
        {"Numpad4", 100, 0},
        {"numpad9", 105, 0},
        {"Multiply", 106, 0},
        {"Add", 107, 0},
        {"Subtract", 109, 0},
        {"Decimal", 110, 0},
        {"Divide", 111, 0},
        {"Clear", 12, 0},
        {"NumLock", 144, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto key = keyByName(row.name);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->keyCode, row.keyCode);
        EXPECT_EQ(key->shift, row.shift);
    }
    for (const char* bad : {"F0", "F17", "Ctrl+", "Hyper+A", "ab", "Numpad", "Numpad10"})
        EXPECT_FALSE(keyByName(bad)) << bad;
}

}  // namespace
}  // namespace testkit
