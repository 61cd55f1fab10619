#include "team/archive.h"
#include "core/archive_format.h"
#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/forms/form_ref.h"
#include "platform/rt/text.h"
#include "platform/testkit/expect_file.h"
#include "platform/testkit/file_size_limit.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"
#include "shell/frmconfirmreplace.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "team/frmteamsopen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using teamops::crlf;
using teamops::fileNames;
using teamops::fixture;
using teamops::rowName;
using testkit::setModifiedTime;

// The files of the fixture team that the archive leaves out.
const std::vector<std::string> kNotArchived{"Lions.bak", "Lions.ftp", "types.dat"};

class ArchiveTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Mainmenu.get();
        teamDir_ = dataDir() + "lions/";
    }

    void copyLions() {
        testkit::copyFolder(fixture("archive/lions"), teamDir_);
        setModifiedTime(teamDir_ + "lions.gam", testkit::testMoment());
    }

    std::string archiveOf(const std::string& base) { return testkit::readBytes(teamDir_ + base + ".ar"); }
    std::vector<std::string> markers(const std::string& archive) {
        std::vector<std::string> names;
        for (const std::string& line : rt::split(archive, "\r\n")) {
            if (line.starts_with(kArchiveFileMarker)) names.push_back(line.substr(kArchiveFileMarker.size()));
        }
        return names;
    }

    std::string teamDir_;
};

TEST_F(ArchiveTest, PacksEveryTeamFileInSectionOrderAndLeavesTheCloudValues) {
    copyLions();
    Mainmenu->GroupPush3D1[1].setEnabled(true);
    driver().answerMsgBox(forms::vbOK);
    std::string name = "Lions.tm";
    ArchiveTeam(name, teamDir_);

    EXPECT_EQ(name, "Lions.tm");
    testkit::expectFileEquals(teamDir_ + "Lions.ar", fixture("archive/lions.ar"));
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(
        driver().messages()[0].prompt,
        "Archive Complete!\r\rFile:  " + teamDir_ +
            "Lions.ar was created successfully\r\rTo unarchive and open this team file choose File>Open "
            "Team and choose Archive from the file types box.  Remember that when you open an Archive file "
            "the original file names will be restored.  That means that if you have an existing team with "
            "the same file name the Archive file will overwrite them.  You will be prompted before it "
            "overwrites but make sure you never open an old archive and wipe out your new data.");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbInformation);
    const TeamState& t = team();
    EXPECT_EQ(t.ArchiveNames, "Lions|2024|32~4~ 0~0|LNS~77");
    // The last record is cut short, so it counts as a game with statistics; the record before it
    // has none, so the notes are the first record's.
    EXPECT_EQ(t.ArchiveFileName, "3|Hawks~Home|12/01/2023|7:00 PM|0|0| of 2.33333333333333");
    EXPECT_EQ(t.ArchivePrevName, "Opening night");
    EXPECT_EQ(frmStatus->lblStatusLine.caption(), " Complete");
    EXPECT_FALSE(frmStatus->visible());
    EXPECT_EQ(forms::findLoadedForm("frmTeamsOpen"), nullptr) << "archiving must not load the team window";
}

TEST_F(ArchiveTest, RestoreIntoAnEmptyFolderGivesEveryFileBackByteForByte) {
    const std::string into = dataDir() + "restored/";
    files::mkdir(into);
    // The archive's own name plays no part in the names restored.
    testkit::writeBytes(into + "Lions2020.ar", testkit::readBytes(fixture("archive/lions.ar")));
    std::string name = "Lions2020.ar";
    UnarchiveTeam(name, into);

    EXPECT_EQ(name, "Lions.tm");
    EXPECT_TRUE(driver().messages().empty());
    std::vector<std::string> expected = markers(testkit::readBytes(fixture("archive/lions.ar")));
    expected.push_back("Lions2020.ar");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fileNames(into), expected);
    for (const std::string& file : fileNames(fixture("archive/lions"))) {
        if (std::find(kNotArchived.begin(), kNotArchived.end(), file) != kNotArchived.end()) continue;
        testkit::expectFileEquals(files::resolve(into + file), fixture("archive/lions/" + file));
    }
    EXPECT_FALSE(frmStatus->visible());
}

TEST_F(ArchiveTest, PlayerFilesAfterLongGapsAreArchived) {
    files::mkdir(teamDir_);
    testkit::writeBytes(teamDir_ + "Lions.tm", crlf({"Lions|2024||", "|||", "A|1||", "B|40||", "C|4999||"}));
    for (const char* player : {"Lions.1", "lions.40", "Lions.4999", "Lions.5000", "Lions.07"})
        testkit::writeBytes(teamDir_ + player, crlf({player}));
    std::string name = "Lions.tm";
    ArchiveTeam(name, teamDir_);
    // 5000 is beyond RosterMax - 2 and "07" is no player number.
    EXPECT_EQ(markers(archiveOf("Lions")),
              (std::vector<std::string>{"Lions.tm", "Lions.1", "Lions.40", "Lions.4999"}));
}

TEST_F(ArchiveTest, WithoutGameListTheRosterTimeDatesItAndTwoGamesAreProbed) {
    files::mkdir(teamDir_);
    testkit::writeBytes(teamDir_ + "Lions.tm", crlf({"Lions|2024||", "|||"}));
    setModifiedTime(teamDir_ + "Lions.tm", rt::DateTime(2023, 11, 2));
    for (const char* file : {"Lions.L2", "Lions.L3", "Lions.c1"})
        testkit::writeBytes(teamDir_ + file, crlf({file}));
    TeamState& t = team();
    t.ArchiveFileName = "kept summary";
    t.ArchivePrevName = "kept notes";
    std::string name = "Lions.tm";
    ArchiveTeam(name, teamDir_);

    const std::string archive = archiveOf("Lions");
    EXPECT_TRUE(archive.starts_with("Database Create Date:11/2/2023\r\n")) << archive;
    EXPECT_EQ(markers(archive), (std::vector<std::string>{"Lions.tm", "Lions.L2", "Lions.C1"}));
    EXPECT_EQ(t.ArchiveFileName, "kept summary");
    EXPECT_EQ(t.ArchivePrevName, "kept notes");
    EXPECT_TRUE(driver().messages().empty()) << "no completion message while no team is open";
}

struct RefusalCase {
    const char* label;
    std::string fileName;
    std::string message;
    std::string nameAfter;
};

class ArchiveRefusal : public ArchiveTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ArchiveRefusal, WritesNoArchive) {
    copyLions();
    driver().answerMsgBox(forms::vbOK);
    std::string name = GetParam().fileName;
    ArchiveTeam(name, teamDir_);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, GetParam().message);
    EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
    EXPECT_EQ(name, GetParam().nameAfter);
    EXPECT_TRUE(files::dir(teamDir_, "*.ar").empty());
    EXPECT_FALSE(frmStatus.isLoaded() && frmStatus->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Names, ArchiveRefusal,
    ::testing::Values(RefusalCase{"NoDot", "Lions", "Invalid file type selected", "Lions"},
                      RefusalCase{"DotFirst", ".tm", "Invalid file type selected", ".tm"},
                      RefusalCase{"NoRoster", "Ghost.tm", "No Team Data Found", ""}),
    rowName<RefusalCase>);

struct CompletionCase {
    const char* label;
    bool teamOpen;
    std::string cloudTag;
    bool message;
};

class ArchiveCompletion : public ArchiveTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(ArchiveCompletion, MessageOnlyForAnOpenTeamOutsideTheCloudArchive) {
    copyLions();
    Mainmenu->GroupPush3D1[1].setEnabled(GetParam().teamOpen);
    if (!GetParam().cloudTag.empty()) frmTeamsOpen->cmdZarvoDrive.setTag(GetParam().cloudTag);
    if (GetParam().message) driver().answerMsgBox(forms::vbOK);
    std::string name = "Lions.tm";
    ArchiveTeam(name, teamDir_);
    EXPECT_EQ(driver().messages().size(), GetParam().message ? 1u : 0u);
    EXPECT_EQ(name, "Lions.tm");
}

INSTANTIATE_TEST_SUITE_P(States, ArchiveCompletion,
                         ::testing::Values(CompletionCase{"TeamOpen", true, "", true},
                                           CompletionCase{"NoTeamOpen", false, "", false},
                                           CompletionCase{"CloudArchive", true, "Archive", false},
                                           CompletionCase{"OtherCloudWord", true, "Website", true}),
                         rowName<CompletionCase>);

TEST_F(ArchiveTest, CancelAnsweredYesLeavesAPartialArchiveAndNoName) {
    copyLions();
    driver().whenWaiting([] {});
    driver().whenWaiting([] { frmStatus->cmdCancelit.userClick(); });
    driver().answerMsgBox(forms::vbYes);
    std::string name = "Lions.tm";
    ArchiveTeam(name, teamDir_);

    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Ok to Cancel Backup");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbYesNo);
    EXPECT_EQ(markers(archiveOf("Lions")), (std::vector<std::string>{"Lions.tm", "Lions.1"}));
    EXPECT_EQ(name, "") << "a cancelled archive is no archive for the callers";
    EXPECT_EQ(frmStatus->cmdCancelit.tag(), "");
    EXPECT_FALSE(frmStatus->visible());
}

TEST_F(ArchiveTest, CancelAnsweredNoGoesOnToTheEnd) {
    copyLions();
    driver().whenWaiting([] { frmStatus->cmdCancelit.userClick(); });
    driver().answerMsgBox(forms::vbNo);
    std::string name = "Lions.tm";
    ArchiveTeam(name, teamDir_);
    EXPECT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(frmStatus->cmdCancelit.tag(), "");
    testkit::expectFileEquals(teamDir_ + "Lions.ar", fixture("archive/lions.ar"));
    EXPECT_EQ(name, "Lions.tm");
}

// Restoring over a team that is there already.
class RestoreOverTeam : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        copyLions();
        testkit::writeBytes(teamDir_ + "Lions.tm", "newer roster\r\n");
        testkit::writeBytes(teamDir_ + "Lions.1", "newer player\r\n");
        setModifiedTime(teamDir_ + "Lions.tm", rt::DateTime(2024, 3, 14, 8, 0, 0));
    }

    void putArchive(const std::string& bytes) {
        testkit::writeBytes(teamDir_ + "Lions.ar", bytes);
        setModifiedTime(teamDir_ + "Lions.ar", rt::DateTime(2024, 3, 1, 12, 0, 0));
    }
    void answerReplaceWindow(int button) {
        driver().answerModal("frmConfirmReplace", [button](forms::Form& window) {
            static_cast<FrmConfirmReplace&>(window).Command1[button].userClick();
        });
    }
    bool untouched() const { return testkit::readBytes(teamDir_ + "Lions.1") == "newer player\r\n"; }
};

TEST_F(RestoreOverTeam, TheReplaceWindowShowsBothFiles) {
    putArchive(testkit::readBytes(fixture("archive/lions.ar")));
    answerReplaceWindow(1);
    std::string name = "Lions.ar";
    UnarchiveTeam(name, teamDir_);

    const FrmConfirmReplace& window = frmConfirmReplace.get();
    EXPECT_EQ(window.lblHeading[0].caption(), "This folder already contains a team file named Lions");
    EXPECT_EQ(window.lblPath[1].caption(), teamDir_ + "Lions.tm");
    EXPECT_EQ(window.lblHeading[1].caption(), "3/14/2024 8:00:00 AM");
    EXPECT_EQ(window.lblPath[2].caption(), teamDir_ + "Lions.ar");
    EXPECT_EQ(window.lblHeading[2].caption(), "3/15/2024 7:42:10 PM");
    EXPECT_EQ(name, "");
    EXPECT_TRUE(untouched());
}

struct ReplaceCase {
    const char* label;
    std::function<std::string(std::string)> archive;  // from the golden archive
    rt::DateTime gameListTime;
    int windowButton;
    std::string cautionTitle;  // "" when no caution box comes
    int cautionAnswer;
    bool restored;
};

class RestoreReplace : public RestoreOverTeam, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(RestoreReplace, AsksBeforeReplacingANewerTeam) {
    const ReplaceCase& c = GetParam();
    putArchive(c.archive(testkit::readBytes(fixture("archive/lions.ar"))));
    setModifiedTime(teamDir_ + "lions.gam", c.gameListTime);
    answerReplaceWindow(c.windowButton);
    if (!c.cautionTitle.empty()) driver().answerMsgBox(c.cautionAnswer);
    std::string name = "Lions.ar";
    UnarchiveTeam(name, teamDir_);

    EXPECT_EQ(driver().pending().modal, 0) << "the replace window was not shown";
    ASSERT_EQ(driver().messages().size(), c.cautionTitle.empty() ? 0u : 1u);
    if (!c.cautionTitle.empty()) {
        EXPECT_EQ(driver().messages()[0].title, c.cautionTitle);
        EXPECT_EQ(driver().messages()[0].flags, forms::vbOKCancel);
        EXPECT_EQ(
            driver().messages()[0].prompt,
            teamDir_ +
                "Lions.tm  has been modified more recently and will be overwritten \r\rARE YOU SURE YOU "
                "WANT TO REPLACE A NEWER FILE WITH AN OLDER ONE ?\r\rTIP: You can make a backup of Lions.tm "
                "first just to be sure.");
    }
    EXPECT_EQ(untouched(), !c.restored);
    EXPECT_EQ(name, c.restored ? "Lions.tm" : "");
}

std::string asIs(std::string bytes) { return bytes; }
std::string capitalTm(std::string bytes) {
    return rt::replace(bytes, "Database File:Lions.tm", "Database File:Lions.TM");
}
std::string withoutDate(std::string bytes) { return bytes.substr(bytes.find("\r\n") + 2); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreReplace,
    ::testing::Values(ReplaceCase{"SameMomentYes", asIs, testkit::testMoment(), 0, "", 0, true},
                      ReplaceCase{"WindowNo", asIs, testkit::testMoment(), 1, "", 0, false},
                      ReplaceCase{"CapitalTmMarkerAsksToo", capitalTm, testkit::testMoment(), 1, "", 0,
                                  false},
                      ReplaceCase{"NewerDayCancel", asIs, rt::DateTime(2024, 3, 16, 8, 0, 0), 0,
                                  "Caution! You could Lose Your Game Data", forms::vbCancel, false},
                      ReplaceCase{"LaterSameDayOk", asIs, rt::DateTime(2024, 3, 15, 21, 0, 0), 0, "Caution!",
                                  forms::vbOK, true},
                      ReplaceCase{"LaterSameDayCancel", asIs, rt::DateTime(2024, 3, 15, 21, 0, 0), 0,
                                  "Caution!", forms::vbCancel, false},
                      // Without a date line the archive's own time (March 1) stands in.
                      ReplaceCase{"NoDateLineUsesArchiveTime", withoutDate, rt::DateTime(2024, 3, 2), 0,
                                  "Caution! You could Lose Your Game Data", forms::vbCancel, false}),
    rowName<ReplaceCase>);

TEST_F(ArchiveTest, SectionNamesThatAreNoPlainFileNameAreDropped) {
    const std::string into = dataDir() + "in/";
    files::mkdir(into);
    files::mkdir(into + "sub");
    testkit::writeBytes(into + "x.ar", crlf({"Database Create Date:3/15/2024 7:42:10 PM",
                                             "Database File:Lions.tm",
                                             "Lions|2024||",
                                             "Database File End:",
                                             "Database File:../escape.txt",
                                             "up",
                                             "Database File End:",
                                             "Database File:sub/evil.txt",
                                             "down",
                                             "Database File End:",
                                             "Database File:sub\\evil.txt",
                                             "down",
                                             "Database File End:",
                                             "Database File:C:evil.txt",
                                             "drive",
                                             "Database File End:",
                                             "Database File:a\tb",
                                             "tab",
                                             "Database File End:",
                                             "Database File:   ",
                                             "blank",
                                             "Database File End:",
                                             "Database File:Lions.1",
                                             "kept",
                                             "Database File End:"}));
    std::string name = "x.ar";
    UnarchiveTeam(name, into);
    EXPECT_EQ(name, "Lions.tm");
    EXPECT_EQ(fileNames(into), (std::vector<std::string>{"Lions.1", "Lions.tm", "x.ar"}));
    EXPECT_TRUE(fileNames(into + "sub").empty());
    EXPECT_FALSE(files::exists(dataDir() + "escape.txt"));
    EXPECT_EQ(testkit::readBytes(into + "Lions.1"), "kept\r\n");
}

TEST_F(ArchiveTest, AnUnsafeRosterNameStopsTheRestoreWithoutAName) {
    files::mkdir(teamDir_);
    testkit::writeBytes(teamDir_ + "x.ar",
                        crlf({"Database File:../Lions.tm", "Lions|2024||", "Database File End:"}));
    driver().answerMsgBox(forms::vbOK);
    std::string name = "x.ar";
    UnarchiveTeam(name, teamDir_);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Invalid file type selected");
    EXPECT_EQ(name, "");
    EXPECT_FALSE(files::exists(dataDir() + "Lions.tm"));
}

TEST_F(ArchiveTest, AMissingArchiveIsReportedWithItsPathAsTitle) {
    files::mkdir(teamDir_);
    driver().answerMsgBox(forms::vbOK);
    std::string name = "Gone.ar";
    UnarchiveTeam(name, teamDir_);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "Archive not found");
    EXPECT_EQ(driver().messages()[0].title, teamDir_ + "Gone.ar");
    EXPECT_EQ(driver().messages()[0].flags, forms::vbCritical);
    EXPECT_EQ(name, "Gone.ar");
}

TEST_F(ArchiveTest, ALineOutsideAnySectionEndsTheRestoreQuietly) {
    files::mkdir(teamDir_);
    testkit::writeBytes(teamDir_ + "x.ar", crlf({"ignored before the first section", "Database File:Lions.tm",
                                                 "Lions|2024||", "Database File End:", "stray",
                                                 "Database File:Lions.1", "p1", "Database File End:"}));
    std::string name = "x.ar";
    UnarchiveTeam(name, teamDir_);
    EXPECT_TRUE(driver().messages().empty());
    EXPECT_EQ(name, "Lions.tm");
    EXPECT_EQ(testkit::readBytes(teamDir_ + "Lions.tm"), "Lions|2024||\r\n");
    EXPECT_FALSE(files::exists(teamDir_ + "Lions.1"));
    EXPECT_FALSE(frmStatus->visible());
}

TEST_F(ArchiveTest, ARestoreThatFailsMidwayLeavesTheRosterAsItWas) {
    const std::string into = dataDir() + "into/";
    files::mkdir(into);
    for (const char* name : {"Lions.tm", "Lions.gam"}) {
        testkit::writeBytes(into + name, std::string(name) + " as it was\r\n");
        setModifiedTime(into + name, rt::DateTime(2020, 1, 1));
    }
    testkit::writeBytes(into + "Lions.ar",
                        crlf({"Database Create Date:3/1/2024 12:00:00 PM", "Database File:Lions.tm",
                              "Lions|2024||", std::string(9000, 'x'), "Database File End:"}));
    driver().answerModal("frmConfirmReplace", [](forms::Form& window) {
        static_cast<FrmConfirmReplace&>(window).Command1[0].userClick();
    });
    std::string name = "Lions.ar";
    {
        testkit::FileSizeLimit fullDisk(4000);
        UnarchiveTeam(name, into);
    }
    EXPECT_EQ(testkit::readBytes(into + "Lions.tm"), "Lions.tm as it was\r\n");
}

struct RosterOnlyCase {
    const char* label;
    int windowButton;
    bool replaced;
};

class RestoreOverRosterOnly : public ArchiveTest, public ::testing::WithParamInterface<RosterOnlyCase> {};

// A folder with the team's roster but no game list: the roster is not replaced without asking.
TEST_P(RestoreOverRosterOnly, AsksWithTheReplaceWindow) {
    const std::string into = dataDir() + "into/";
    files::mkdir(into);
    testkit::writeBytes(into + "LIONS.TM", "the roster\r\n");
    testkit::writeBytes(into + "Lions.ar",
                        crlf({"Database Create Date:3/1/2024 12:00:00 PM", "Database File:Lions.tm",
                              "Lions|2024||", "Database File End:"}));
    const int button = GetParam().windowButton;
    driver().answerModal("frmConfirmReplace", [button](forms::Form& window) {
        static_cast<FrmConfirmReplace&>(window).Command1[button].userClick();
    });
    std::string name = "Lions.ar";
    UnarchiveTeam(name, into);

    EXPECT_EQ(frmConfirmReplace->lblHeading[0].caption(),
              "This folder already contains a team file named Lions");
    EXPECT_EQ(frmConfirmReplace->lblPath[1].caption(), into + "Lions.tm");
    EXPECT_TRUE(driver().messages().empty()) << "no caution without game data";
    EXPECT_EQ(testkit::readBytes(files::resolve(into + "Lions.tm")),
              GetParam().replaced ? "Lions|2024||\r\n" : "the roster\r\n");
    EXPECT_EQ(name, GetParam().replaced ? "Lions.tm" : "");
}

INSTANTIATE_TEST_SUITE_P(Answers, RestoreOverRosterOnly,
                         ::testing::Values(RosterOnlyCase{"Yes", 0, true}, RosterOnlyCase{"No", 1, false}),
                         rowName<RosterOnlyCase>);

}  // namespace
