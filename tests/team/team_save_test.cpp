#include "team/team_save.h"
#include "core/team_files.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/testkit/expect_file.h"
#include "shell/frmstatus.h"
#include "team/frmteamsopen.h"
#include "team_fixture.h"

#include <gtest/gtest.h>

namespace {

using SaveTeamTest = TeamTest;

TEST_F(SaveTeamTest, OpenThenSaveGivesTheFilesBackByteForByte) {
    openLions();
    team().TeamChanged = "Y";
    SaveTeamFile();
    testkit::expectFileEquals(dataDir() + "Lions.tm", fixture("Lions.tm"));
    testkit::expectFileEquals(dataDir() + "Lions.CAR", fixture("Lions.CAR"));
    testkit::expectFileEquals(dataDir() + "Lions.bak", fixture("Lions.tm"));
    testkit::expectFileEquals(dataDir() + "Lions.CAK", fixture("Lions.CAR"));
    EXPECT_FALSE(files::exists(dataDir() + "Lions.ba2"));
    EXPECT_EQ(team().TeamChanged, "N");
    EXPECT_EQ(team().PlayerRecordChanged, "N");
    EXPECT_EQ(frmTeamsOpen->lblStatusLine.caption(), "Lions.tm Saved");
    EXPECT_EQ(frmStatus->caption(), "Saving Career Information for Lions");
    expectNoMoreMessages();
}

std::string firstLine(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

TEST_F(SaveTeamTest, ThreeSavesKeepThreeRosterVersionsAndTheOldCareerFile) {
    openLions();
    for (const char* v : {"A", "B", "C"}) {
        frmTeamsOpen->txtTeam.setText(std::string("Lions ") + v);
        team().CareerTable(1, 3) = std::string("career ") + v;
        SaveTeamFile();
    }
    EXPECT_EQ(firstLine(data("Lions.tm")), "Lions C|2024|32~4~ 0~1|LNS~L123");
    EXPECT_EQ(firstLine(data("Lions.bak")), "Lions B|2024|32~4~ 0~1|LNS~L123");
    EXPECT_EQ(firstLine(data("Lions.ba2")), "Lions A|2024|32~4~ 0~1|LNS~L123");
    EXPECT_NE(data("Lions.CAR").find("\r\ncareer C\r\n"), std::string::npos);
    EXPECT_NE(data("Lions.CAK").find("\r\ncareer B\r\n"), std::string::npos);
}

// The opponent half filled by hand: a roster of two players in its own folder.
void fillOpponent(const std::string& folder, const std::string& teamName) {
    TeamState& t = team();
    sizeRosterTables(opponentTables(), 10);
    t.OppDataDir = folder;
    t.OppTeamFile = "Tigers.tm";
    t.OppPlayerCount = 4;
    t.OppPlayerNames[1] = teamName;
    t.OppPlayerFileNos[1] = "2024";
    t.OppPlayerNames[2] = "kept~as~held~";
    t.OppPlayerNames[3] = "Tom";
    t.OppPlayerFileNos[3] = "12345678901";
    t.OppPlayerNames[4] = "Tim";
    t.OppPlayerFileNos[4] = "2";
    t.OppCareerTable(1, 3) = teamName + " career";
}

TEST_F(SaveTeamTest, OpponentSaveKeepsOneBackupLevelAndWritesEntryTwoAsHeld) {
    for (const char* v : {"Tigers A", "Tigers B", "Tigers C"}) {
        fillOpponent(dataDir(), v);
        team().OppTeamChanged = "Y";
        SaveOpponentFile();
    }
    EXPECT_EQ(data("Tigers.tm"), "Tigers C|2024||\r\nkept~as~held~|||\r\nTom|12345678901||\r\nTim|2||\r\n");
    EXPECT_EQ(firstLine(data("Tigers.bak")), "Tigers B|2024||");
    EXPECT_EQ(data("Tigers.CAR"), "\r\n\r\n\r\n\r\nTigers C career\r\n\r\n\r\n\r\n");
    EXPECT_NE(data("Tigers.CAK").find("Tigers B career"), std::string::npos);
    EXPECT_EQ(files::dir(dataDir(), "*.ba2").size(), 0u);
    EXPECT_EQ(team().OppTeamChanged, "N");
    EXPECT_EQ(team().OppPlayerRecordChanged, "N");
}

TEST_F(SaveTeamTest, NoTeamFileDoesNothing) {
    team().TeamFile = "   ";
    team().PlayerCount = 5;
    team().TeamChanged = "Y";
    SaveTeamFile();
    EXPECT_EQ(team().TeamChanged, "Y");
    EXPECT_TRUE(files::dir(dataDir(), "").empty());
    expectNoMoreMessages();
}

TEST_F(SaveTeamTest, EmptyRosterIsRefusedWithItsMessage) {
    TeamState& t = team();
    t.TeamFile = "Lions.tm";
    t.DataDir = dataDir();
    t.TeamChanged = "Y";
    t.PlayerRecordChanged = "Y";
    t.OppTeamFile = "Tigers.tm";
    t.OppDataDir = dataDir();
    driver().answerMsgBox(forms::vbOK);
    driver().answerMsgBox(forms::vbOK);
    SaveTeamFile();
    SaveOpponentFile();
    expectMessage("There was a problem saving your team roster file.  Please try again", forms::vbOKOnly);
    expectMessage("There was a problem saving the roster file for Tigers.tm.  Please try again",
                  forms::vbOKOnly);
    EXPECT_EQ(t.TeamChanged, "Y");
    EXPECT_EQ(t.PlayerRecordChanged, "Y");
    EXPECT_TRUE(files::dir(dataDir(), "").empty());
}

struct BackupAnswer {
    const char* label;
    int answer;
    const char* teamFileAfter;
    const char* tmStarts;
    const char* bakStarts;
    const char* ba2Starts;
};

class SaveOpenedBackupTest : public TeamTest, public ::testing::WithParamInterface<BackupAnswer> {};

TEST_P(SaveOpenedBackupTest, AsksBeforeOverwritingTheRosterWithTheBackup) {
    const BackupAnswer& c = GetParam();
    copyTeam();
    std::string old = data("Lions.tm");
    old.replace(0, 5, "Older");
    testkit::writeBytes(dataDir() + "Lions.bak", old);
    testkit::writeBytes(dataDir() + "Lions.ba2", "Oldest|2024|||\r\n|||\r\n");
    openTeam("Lions.bak");
    team().TeamChanged = "Y";
    driver().answerMsgBox(c.answer);
    SaveTeamFile();
    expectMessage("OK to overwrite Lions.tm with backup ?", forms::vbYesNoCancel);
    EXPECT_EQ(team().TeamFile, c.teamFileAfter);
    EXPECT_EQ(data("Lions.tm").substr(0, 6), c.tmStarts);
    EXPECT_EQ(data("Lions.bak").substr(0, 6), c.bakStarts);
    EXPECT_EQ(data("Lions.ba2").substr(0, 6), c.ba2Starts);
    EXPECT_EQ(team().TeamChanged, c.answer == forms::vbCancel ? "Y" : "N");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveOpenedBackupTest,
    ::testing::Values(BackupAnswer{"Yes", forms::vbYes, "Lions.tm", "Older|", "Lions|", "Older|"},
                      BackupAnswer{"No", forms::vbNo, "Lions.bak", "Lions|", "Older|", "Older|"},
                      BackupAnswer{"Cancel", forms::vbCancel, "Lions.bak", "Lions|", "Older|", "Oldest"}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(SaveTeamTest, RosterThatCannotBeWrittenKeepsTheTeamChanged) {
    openLions();
    team().DataDir = dataDir() + "gone/";
    team().TeamChanged = "Y";
    team().PlayerRecordChanged = "Y";
    driver().answerMsgBox(forms::vbOK);
    SaveTeamFile();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].title, "Warning ! Error #  76 encountered during execution");
    EXPECT_EQ(team().TeamChanged, "Y");
    EXPECT_EQ(team().PlayerRecordChanged, "N");
    EXPECT_EQ(frmTeamsOpen->lblStatusLine.caption(), "Changes in Lions.tm Not Saved.  Please check disk.");
    testkit::expectFileEquals(dataDir() + "Lions.CAR", fixture("Lions.CAR"));
}

TEST_F(SaveTeamTest, CareerFileThatCannotBeWrittenKeepsTheTeamChangedAndTheBackups) {
    openLions();
    // A folder in the career file's place that the rotation cannot move aside.
    files::kill(dataDir() + "Lions.CAR");
    files::mkdir(dataDir() + "Lions.CAR");
    files::mkdir(dataDir() + "Lions.CAK");
    testkit::writeBytes(dataDir() + "Lions.CAK/keep", "x");
    team().TeamChanged = "Y";
    driver().answerMsgBox(forms::vbOK);
    SaveTeamFile();
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].title.rfind("Warning ! Error # ", 0), 0u)
        << driver().messages()[0].title;
    EXPECT_EQ(team().TeamChanged, "Y");
    EXPECT_EQ(frmTeamsOpen->lblStatusLine.caption(),
              "Career Changes in Lions.tm Not Saved.  Please check disk.");
    testkit::expectFileEquals(dataDir() + "Lions.bak", fixture("Lions.tm"));
}

TEST_F(SaveTeamTest, EmptyDataDirWritesIntoTheCurrentFolder) {
    openLions();
    team().DataDir = "";
    SaveTeamFile();
    EXPECT_EQ(team().DataDir, "");
    testkit::expectFileEquals(files::currentDir() + "Lions.tm", fixture("Lions.tm"));
    EXPECT_TRUE(files::exists(files::currentDir() + "Lions.bak"));
}

}  // namespace
