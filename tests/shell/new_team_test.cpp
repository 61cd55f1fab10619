#include "shell/new_team.h"

#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NewTeamTest : public testkit::ProgramTest {
protected:
    void newTeam() { Mainmenu->menuNew_Click(); }
};

TEST(NewTeamFileName, LowerCasesAndAllowsOnlyAFinalTm) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Eagles", "eagles.tm"}, {"EAGLES.TM", "eagles.tm"}, {"eagles.Tm", "eagles.tm"},
        {"eagles.txt", ""},      {"my.team.tm", ""},         {"eagles.tmp", ""},
    };
    for (const auto& [typed, made] : rows)
        EXPECT_EQ(newTeamFileName(typed), made) << typed;
}

TEST_F(NewTeamTest, CreatesTheTwoLineRosterAndOpensIt) {
    driver().answerFile(dataDir() + "Eagles");
    newTeam();
    ASSERT_EQ(driver().dialogs().size(), 1u);
    EXPECT_EQ(driver().dialogs()[0].title, "Create a New Team File (do not rename files here)");
    EXPECT_EQ(testkit::readBytes(dataDir() + "eagles.tm"), "|2024|\r\n|||\r\n");
    EXPECT_EQ(team().TeamFile, "eagles.tm");
    EXPECT_EQ(team().DataDir, dataDir());
}

TEST_F(NewTeamTest, ANameTheSystemRefusesIsReportedAndAskedAgain) {
    driver().answerFile(dataDir() + "Ea?les");
    driver().answerMsgBox(forms::vbOK);
    driver().answerFile("");
    newTeam();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt,
              "Bad DOS file name ea?les.tm\r\rName must be 8 characters max.  Commas or special characters "
              "are not allowed.  Please refer to your DOS manuals");
    EXPECT_EQ(driver().dialogs().size(), 2u);
    EXPECT_FALSE(files::exists(dataDir() + "ea?les.tm"));
}

struct ExistingCase {
    const char* name;
    int answer;
    size_t messages;
};

class ExistingTeam : public NewTeamTest, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(ExistingTeam, IsNeverReplacedWhicheverTheAnswer) {
    files::writeFileAtomic(dataDir() + "lions.tm", "keep\r\n");
    driver().answerFile(dataDir() + "Lions.TM");
    driver().answerMsgBox(GetParam().answer);
    if (GetParam().answer == forms::vbOK) driver().answerMsgBox(forms::vbOK);
    driver().answerFile("");  // the dialog comes again; Cancel ends
    newTeam();
    ASSERT_EQ(driver().messages().size(), GetParam().messages);
    EXPECT_EQ(driver().messages()[0].prompt, dataDir() + "lions.tm already exists \r\rOk to replace file ?");
    if (GetParam().messages == 2) {
        EXPECT_EQ(
            driver().messages()[1].prompt,
            "Use the menu File <Delete Team> first, then you can create a new team with the same name.");
    }
    EXPECT_EQ(driver().dialogs().size(), 2u);
    EXPECT_EQ(testkit::readBytes(dataDir() + "lions.tm"), "keep\r\n");
}

INSTANTIATE_TEST_SUITE_P(Answers, ExistingTeam,
                         ::testing::Values(ExistingCase{"Ok", forms::vbOK, 2},
                                           ExistingCase{"Cancel", forms::vbCancel, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NewTeamTest, ANameWithAnotherDotIsRefusedAndAskedAgain) {
    driver().answerFile(dataDir() + "my.team");
    driver().answerMsgBox(forms::vbOK);
    driver().answerFile("");
    team().TeamFile = "";
    team().DataDir = "before/";
    newTeam();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, kNewTeamBadDot);
    EXPECT_FALSE(files::exists(dataDir() + "my.team"));
    EXPECT_EQ(team().DataDir, "before/");  // the cancelled dialog restores the folder
}

TEST_F(NewTeamTest, AnOpenTeamMustBeClosedFirst) {
    Mainmenu->menuOpenFile.setEnabled(false);
    team().TeamFile = "lions.tm";
    driver().answerMsgBox(forms::vbOK);
    newTeam();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "You must close lions.tm first");
    EXPECT_TRUE(driver().dialogs().empty());
}

TEST_F(NewTeamTest, TheTeamWindowKeepsTheLastGameLengthTyped) {
    frmTeamsOpen->txtInnings.setTag("40");
    frmTeamsOpen->txtPeriods.setTag("0");
    driver().answerFile(dataDir() + "hawks");
    newTeam();
    EXPECT_EQ(frmTeamsOpen->txtInnings.text(), "40");
    EXPECT_NE(frmTeamsOpen->txtPeriods.text(), "0");
}

TEST_F(NewTeamTest, OpenTeamCancelledShowsNoMessage) {
    driver().answerFile("");
    Mainmenu->menuOpenFile_Click();
    ASSERT_EQ(driver().dialogs().size(), 1u);
    EXPECT_EQ(driver().dialogs()[0].title,
              "Open an Existing Team File or Archive (do not rename files here)");
    EXPECT_TRUE(driver().messages().empty());
    EXPECT_EQ(team().TeamFile, "");
}

TEST_F(NewTeamTest, OpenTeamOpensTheChosenFile) {
    driver().answerFile(dataDir() + "eagles");
    Mainmenu->menuNew_Click();
    Mainmenu->menuClose_Click();
    driver().answerFile(dataDir() + "eagles.tm");
    Mainmenu->menuOpenFile_Click();
    EXPECT_EQ(team().TeamFile, "eagles.tm");
    EXPECT_EQ(team().DataDir, dataDir());
    EXPECT_FALSE(Mainmenu->menuOpenFile.enabled());
}

}  // namespace
