#include "core/team_archive.h"
#include "core/team_state.h"
#include "platform/files/folders.h"
#include "platform/files/names.h"
#include "platform/testkit/expect_file.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"
#include "platform/testkit/team_ops_support.h"
#include "recorded_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teamops::crlf;
using teamops::fixture;
using teamops::rowName;
using testkit::setModifiedTime;

class TeamArchiveTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        teamDir_ = dataDir() + "lions/";
        testkit::copyFolder(fixture("archive/lions"), teamDir_);
        setModifiedTime(teamDir_ + "lions.gam", testkit::testMoment());
    }
    std::string teamDir_;
};

TEST_F(TeamArchiveTest, PacksTheTeamByteForByteAndLeavesTheCloudValues) {
    RecordedProgress progress;
    EXPECT_EQ(packTeamArchive(teamDir_, "Lions", 4999, progress), ArchivePacked::Complete);
    testkit::expectFileEquals(teamDir_ + "Lions.ar", fixture("archive/lions.ar"));
    EXPECT_EQ(team().ArchiveNames, "Lions|2024|32~4~ 0~0|LNS~77");
    EXPECT_EQ(team().ArchivePrevName, "Opening night");
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_EQ(progress.steps.front(), (std::pair<int16_t, std::string>{5, teamDir_ + "Lions.tm"}));
    EXPECT_EQ(progress.steps.back().first, 99);
}

TEST_F(TeamArchiveTest, ACancelLeavesTheArchiveWrittenSoFar) {
    RecordedProgress progress(2);
    EXPECT_EQ(packTeamArchive(teamDir_, "Lions", 4999, progress), ArchivePacked::Cancelled);
    const ArchiveContents packed = readTeamArchive(teamDir_ + "Lions.ar");
    ASSERT_EQ(packed.sections.size(), 2u);
    EXPECT_EQ(packed.sections[0].name, "Lions.tm");
    EXPECT_EQ(packed.sections[1].name, "Lions.1");
}

TEST_F(TeamArchiveTest, NoRosterWritesNothing) {
    RecordedProgress progress;
    EXPECT_EQ(packTeamArchive(teamDir_, "Tigers", 4999, progress), ArchivePacked::NoRoster);
    EXPECT_FALSE(files::exists(teamDir_ + "Tigers.ar"));
    EXPECT_TRUE(progress.steps.empty());
}

struct ReadCase {
    const char* label;
    std::vector<std::string> archive;
    std::vector<std::string> sections;  // name=lines joined by "/"
    bool damaged;
};

class ReadArchive : public testkit::ProgramTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadArchive, GivesEverySectionInOrder) {
    testkit::writeBytes(dataDir() + "x.ar", crlf(GetParam().archive));
    const ArchiveContents contents = readTeamArchive(dataDir() + "x.ar");
    std::vector<std::string> sections;
    for (const ArchiveSection& s : contents.sections) {
        std::string text = s.name + "@" + s.dateText + "=";
        for (const std::string& line : s.lines)
            text += line + "/";
        sections.push_back(text);
    }
    EXPECT_EQ(sections, GetParam().sections);
    EXPECT_EQ(contents.damaged, GetParam().damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Archives, ReadArchive,
    ::testing::Values(ReadCase{"TwoSections",
                               {"Database Create Date:3/1/2024", "Database File:Lions.tm", "a", "",
                                "Database File End:", "Database File: Lions.1 ", "b", "Database File End:"},
                               {"Lions.tm@3/1/2024=a//", "Lions.1@3/1/2024=b/"},
                               false},
                      ReadCase{"NoEndMarkers",
                               {"stray before", "Database File:Lions.tm", "a", "Database File:Lions.1", "b"},
                               {"Lions.tm@=a/", "Lions.1@=b/"},
                               false},
                      ReadCase{"LineBetweenSections",
                               {"Database File:Lions.tm", "a", "Database File End:", "stray",
                                "Database File:Lions.1", "b"},
                               {"Lions.tm@=a/"},
                               true}),
    rowName<ReadCase>);

TEST_F(TeamArchiveTest, ASectionFileReplacesItsFileWhole) {
    writeSectionFile(dataDir() + "Lions.tm", ArchiveSection{"Lions.tm", "", {"one", "", "three"}});
    EXPECT_EQ(testkit::readBytes(dataDir() + "Lions.tm"), "one\r\n\r\nthree\r\n");
}

}  // namespace
