#include "core/player_file.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class PlayerFileTest : public testkit::ProgramTest {};

TEST_F(PlayerFileTest, ANewDataFileHoldsItsHeaderLineWithTodaysDate) {
    const std::string header = playerFileHeader("Lions.tm", 7, "Center One");
    EXPECT_EQ(header, "Lions. 7For Player Center One Last Edited on 03-15-2024");
    createPlayerFile(dataDir() + "Lions.7", header);
    EXPECT_EQ(testkit::readBytes(dataDir() + "Lions.7"), header + "\r\n");
}

TEST_F(PlayerFileTest, AFileIsInUseOnlyWhenItHoldsMoreThanItsHeader) {
    const std::string path = dataDir() + "Lions.7";
    EXPECT_EQ(playerFileInUse(path), std::nullopt) << "missing";
    testkit::writeBytes(path, "");
    EXPECT_EQ(playerFileInUse(path), std::nullopt) << "empty";
    testkit::writeBytes(path, "Lions. 7For Player X\r\n");
    EXPECT_EQ(playerFileInUse(path), std::nullopt) << "header only";
    testkit::writeBytes(path, "Lions. 7For Player X\r\n1|2|3\r\n");
    EXPECT_EQ(playerFileInUse(path), std::optional<std::string>("Lions. 7For Player X"));
}

TEST(RosterSpelling, ReservedNamesTakeTheirOneSpelling) {
    const std::pair<const char*, const char*> rows[] = {{"team", "TEAM"},          {"Teams", "TEAM"},
                                                        {"OPPONENT", "Opponents"}, {"opponents", "Opponents"},
                                                        {"Teamster", "Teamster"},  {"", ""}};
    for (const auto& [typed, kept] : rows)
        EXPECT_EQ(rosterSpelling(typed), kept) << typed;
}

}  // namespace
