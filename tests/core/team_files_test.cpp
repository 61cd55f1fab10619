#include "core/team_files.h"

#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* label;
    const char* line;
    RosterLine expected;
};

class RosterLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RosterLineTest, SplitsIntoFourFields) {
    const RosterLine got = parseRosterLine(GetParam().line);
    const RosterLine& want = GetParam().expected;
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.fileNo, want.fileNo);
    EXPECT_EQ(got.address, want.address);
    EXPECT_EQ(got.details, want.details);
    EXPECT_EQ(got.hasFields, want.hasFields);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RosterLineTest,
    ::testing::Values(LineCase{"NameAlone", "  Joe  Smith ", {"Joe  Smith", "", "", "", false}},
                      LineCase{"NameAndNumber", "Joe|12", {"Joe", "12", "", "", true}},
                      LineCase{"FullLine", " Joe |7|a~ b|c~d", {"Joe", "7", "a~ b", "c~d", true}},
                      LineCase{
                          "TextAfterFourthBarIgnored", "Joe|7|a|b|junk|more", {"Joe", "7", "a", "b", true}},
                      LineCase{"EmptyFields", "|||", {"", "", "", "", true}},
                      LineCase{"InnerBlanksKept", "Joe| 7 | a |", {"Joe", " 7 ", " a ", "", true}}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(RosterSubField, CountsFromOneAndMissingIsEmpty) {
    EXPECT_EQ(rosterSubField("a~b~c", 1), "a");
    EXPECT_EQ(rosterSubField("a~b~c", 3), "c");
    EXPECT_EQ(rosterSubField("a~b~c", 4), "");
    EXPECT_EQ(rosterSubField("", 1), "");
    EXPECT_EQ(rosterSubField("~~x", 3), "x");
}

TEST(PlayerLabel, NumberAfterThirdTildeThenName) {
    EXPECT_EQ(playerLabel("555~notes~PG~12", "Joe"), "12 Joe");
    EXPECT_EQ(playerLabel("555~notes~PG~", "Joe"), "Joe");
    EXPECT_EQ(playerLabel("555~notes", "Joe"), "Joe");
    EXPECT_EQ(playerLabel("~~~1~2", "Joe"), "1~2 Joe");
}

struct LayoutCase {
    const char* label;
    std::string text;
    std::vector<std::tuple<int, int, int>> nonZero;  // layout, position, value
};

class LayoutsTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutsTest, FillsPositionsInOrderAndZeroesTheRest) {
    IndexedTable2<int16_t> layouts;
    layouts.redim(10, 17);
    for (int l = 0; l <= 10; ++l)
        for (int p = 0; p <= 17; ++p)
            layouts(l, p) = 99;  // stale values must go
    readLayouts(GetParam().text, layouts);
    int nonZero = 0;
    for (int l = 0; l <= 10; ++l)
        for (int p = 0; p <= 17; ++p)
            if (layouts(l, p) != 0) ++nonZero;
    EXPECT_EQ(nonZero, static_cast<int>(GetParam().nonZero.size()));
    for (const auto& [l, p, v] : GetParam().nonZero)
        EXPECT_EQ(layouts(l, p), v) << l << "," << p;
}

INSTANTIATE_TEST_SUITE_P(Texts, LayoutsTest,
                         ::testing::Values(LayoutCase{"Empty", "", {}},
                                           LayoutCase{"ThirdItemAfterTwoEmpty", "~~5~", {{1, 3, 5}}},
                                           LayoutCase{"ShortTextFillsFirstLayouts",
                                                      "1~2~3~4~5~6~7~8~9~10~11~12~13~14~15~16~17~18~",
                                                      {{1, 1, 1},
                                                       {1, 2, 2},
                                                       {1, 3, 3},
                                                       {1, 4, 4},
                                                       {1, 5, 5},
                                                       {1, 6, 6},
                                                       {1, 7, 7},
                                                       {1, 8, 8},
                                                       {1, 9, 9},
                                                       {1, 10, 10},
                                                       {1, 11, 11},
                                                       {1, 12, 12},
                                                       {1, 13, 13},
                                                       {1, 14, 14},
                                                       {1, 15, 15},
                                                       {1, 16, 16},
                                                       {1, 17, 17},
                                                       {2, 1, 18}}},
                                           LayoutCase{"HalvesToEvenAndLeadingNumber",
                                                      "2.5~3.5~7x~-4~",
                                                      {{1, 1, 2}, {1, 2, 4}, {1, 3, 7}, {1, 4, -4}}},
                                           LayoutCase{"LastItemWithoutTilde", "0~0~9", {{1, 3, 9}}}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(Layouts, WriteGivesAllItemsAndReadsBack) {
    IndexedTable2<int16_t> layouts;
    layouts.redim(10, 17);
    layouts(1, 1) = 4;
    layouts(10, 17) = -2;
    const std::string text = layoutsText(layouts);
    EXPECT_EQ(text.substr(0, 4), "4~0~");
    EXPECT_EQ(text.substr(text.size() - 5), "0~-2~");
    EXPECT_EQ(std::count(text.begin(), text.end(), '~'), 170);
    IndexedTable2<int16_t> back;
    back.redim(10, 17);
    readLayouts(text, back);
    EXPECT_EQ(layoutsText(back), text);
}

TEST(Layouts, ItemBeyondSixteenBitsRaisesOverflowKeepingEarlierItems) {
    IndexedTable2<int16_t> layouts;
    layouts.redim(10, 17);
    try {
        readLayouts("3~40000~5~", layouts);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
    EXPECT_EQ(layouts(1, 1), 3);
    EXPECT_EQ(layouts(1, 3), 0);
}

TEST(CareerRow, SeasonThenTabbedShortestValuesThenTab) {
    std::array<float, kCareerValues> values{};
    values[0] = 12;
    values[1] = 0.5f;
    values[2] = -3.25f;
    values[17] = 1.0f / 3.0f;
    EXPECT_EQ(careerRowText("2024", values),
              "2024\t12\t.5\t-3.25\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t.3333333\t");
}

TEST(NewTeamFile, NameCutToTwentyYearAndLayoutLine) {
    EXPECT_EQ(newTeamFileText("", 2024), "|2024|\r\n|||\r\n");
    EXPECT_EQ(newTeamFileText("Abcdefghijklmnopqrstuvwxyz", 2023), "Abcdefghijklmnopqrst|2023|\r\n|||\r\n");
}

TEST(TeamHeaderItems, MinutesPeriodsCareerAndPage) {
    struct Row {
        const char* field;
        bool lengthRule;
        const char* minutes;
        const char* periods;  // nullptr: the box keeps its text
        const char* career;   // nullptr: the box is cleared
        int page;
    };
    const Row rows[] = {
        {"32~4~ 1~2", true, "32", "4", " 1", 2},  {"32~4~ 1~7", true, "32", "4", " 1", 0},
        {"32", true, "32", nullptr, nullptr, 0},  {"20~2", true, "20", nullptr, nullptr, 2},
        {"18~2~~", true, "18", "2", nullptr, 0},  {"18~2~~", false, "18", "2", "", 0},
        {"32~4~ 0~4", false, "32", "4", " 0", 4}, {"~~~", true, "", "", nullptr, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.field) + (r.lengthRule ? " team" : " opponent"));
        const TeamHeaderItems items = parseTeamHeaderItems(r.field, r.lengthRule);
        EXPECT_EQ(items.minutes, r.minutes);
        EXPECT_EQ(items.hasPeriods, r.periods != nullptr);
        if (r.periods) {
            EXPECT_EQ(items.periods, r.periods);
        }
        EXPECT_EQ(items.hasCareer, r.career != nullptr);
        if (r.career) {
            EXPECT_EQ(items.career, r.career);
        }
        EXPECT_EQ(items.page, r.page);
    }
}

class TeamFilesTest : public testkit::ProgramTest {};

TEST_F(TeamFilesTest, RosterFileMoreLinesThanTheTablesRaisesSubscript) {
    testkit::writeBytes(dataDir() + "big.tm", "a|\r\nb|\r\nc|\r\nd|\r\n");
    EXPECT_EQ(readRosterFile(dataDir() + "big.tm", 4).size(), 4u);
    try {
        readRosterFile(dataDir() + "big.tm", 3);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrSubscript);
    }
}

TEST_F(TeamFilesTest, RosterLinesStoreTeamFileNumbersInTenCharacters) {
    TeamState& t = team();
    sizeRosterTables(teamTables(), 5);
    sizeRosterTables(opponentTables(), 5);
    const RosterLine line = parseRosterLine("Joe|12345678901234|addr|det");
    storeRosterLine(teamTables(), 3, line);
    storeRosterLine(opponentTables(), 3, line);
    EXPECT_EQ(t.PlayerFileNos[3], "1234567890");
    EXPECT_EQ(t.OppPlayerFileNos[3], "12345678901234");
    storeRosterLine(teamTables(), 4, parseRosterLine("Al|7|x|y"));
    EXPECT_EQ(t.PlayerFileNos[4], "7         ");
    EXPECT_EQ(rosterLineText(teamTables(), 4), "Al|7|x|y");
    storeRosterLine(teamTables(), 5, parseRosterLine("Name Only"));
    EXPECT_EQ(t.PlayerNames[5], "Name Only");
    EXPECT_EQ(t.PlayerFileNos[5], "");
}

TEST_F(TeamFilesTest, MaxFileNumberCountsPlayersOnlyAndTextAsZero) {
    sizeRosterTables(teamTables(), 6);
    TeamState& t = team();
    t.PlayerFileNos[1] = "2024      ";
    t.PlayerFileNos[3] = "4";
    t.PlayerFileNos[4] = "abc";
    t.PlayerFileNos[5] = "11x";
    t.PlayerFileNos[6] = "";
    EXPECT_EQ(maxPlayerFileNo(teamTables(), 6), 11);
    EXPECT_EQ(maxPlayerFileNo(teamTables(), 4), 4);
    EXPECT_EQ(maxPlayerFileNo(teamTables(), 2), 0);
}

struct CareerCase {
    const char* label;
    std::string bytes;
    CareerRead result;
    std::vector<std::pair<std::string, std::string>> pairs;  // entries 2, 3, ...
};

class CareerFileTest : public testkit::ProgramTest, public ::testing::WithParamInterface<CareerCase> {};

TEST_P(CareerFileTest, ReadsPairsAfterHeaderAndLeavesFileAlone) {
    const std::string path = dataDir() + "t.CAR";
    testkit::writeBytes(path, GetParam().bytes);
    IndexedTable2<std::string> career;
    career.redim(2, 4);
    EXPECT_EQ(readCareerFile(path, career), GetParam().result);
    int k = 2;
    for (const auto& [first, second] : GetParam().pairs) {
        EXPECT_EQ(career(1, k), first) << k;
        EXPECT_EQ(career(2, k), second) << k;
        ++k;
    }
    for (; k <= 4; ++k)
        EXPECT_EQ(career(1, k) + career(2, k), "") << k;
    EXPECT_EQ(career(1, 1) + career(2, 1), "");
    EXPECT_EQ(testkit::readBytes(path), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CareerFileTest,
    ::testing::Values(CareerCase{"TwoPairs",
                                 "Career Database\r\n\r\na\r\nb\r\nc\r\nd\r\n",
                                 CareerRead::Complete,
                                 {{"a", "b"}, {"c", "d"}}},
                      CareerCase{
                          "OddLineLost", "h1\r\nh2\r\na\r\nb\r\nc\r\n", CareerRead::Partial, {{"a", "b"}}},
                      CareerCase{"HeaderOnly", "Career Database\r\n\r\n", CareerRead::Complete, {}},
                      CareerCase{"MorePairsThanTables",
                                 "\r\n\r\n1\r\n1\r\n2\r\n2\r\n3\r\n3\r\n4\r\n4\r\n",
                                 CareerRead::Partial,
                                 {{"1", "1"}, {"2", "2"}, {"3", "3"}}}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(TeamFilesTest, MissingCareerFileIsReportedAndCreatedWithItsHeader) {
    IndexedTable2<std::string> career;
    career.redim(2, 4);
    const std::string path = dataDir() + "new.CAR";
    EXPECT_EQ(readCareerFile(path, career), CareerRead::Missing);
    createCareerFile(path);
    EXPECT_EQ(testkit::readBytes(path), "Career Database\r\n\r\n");
}

TEST_F(TeamFilesTest, SavingWritesEveryEntryAndItsCareerPairInOrder) {
    TeamState& t = team();
    sizeRosterTables(teamTables(), 4);
    storeRosterLine(teamTables(), 1, parseRosterLine("Lions|2024|32~4~ 0~1|LNS"));
    storeRosterLine(teamTables(), 2, parseRosterLine("layouts|x|Lincoln High|255"));
    storeRosterLine(teamTables(), 3, parseRosterLine("Alan Guard|1|addr|555~notes~G~12"));
    t.CareerTable(1, 1) = "c11";
    t.CareerTable(2, 1) = "c21";
    t.CareerTable(1, 3) = "2023\t5\t";
    std::vector<int> seen;
    const TeamFilesWrite written = writeTeamFiles(dataDir() + "Lions.tm", dataDir() + "Lions.CAR",
                                                  teamTables(), 3, [&seen](int k) { seen.push_back(k); });
    EXPECT_EQ(written.outcome, TeamFilesWrite::Outcome::Written);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(
        testkit::readBytes(dataDir() + "Lions.tm"),
        "Lions|2024|32~4~ 0~1|LNS\r\nlayouts|x|Lincoln High|255\r\nAlan Guard|1|addr|555~notes~G~12\r\n");
    EXPECT_EQ(testkit::readBytes(dataDir() + "Lions.CAR"), "c11\r\nc21\r\n\r\n\r\n2023\t5\t\r\n\r\n");
}

TEST_F(TeamFilesTest, ASaveThatCannotOpenItsFilesSaysWhichAndTheError) {
    sizeRosterTables(teamTables(), 3);
    const std::string missing = dataDir() + "gone/";
    const TeamFilesWrite roster =
        writeTeamFiles(missing + "Lions.tm", dataDir() + "Lions.CAR", teamTables(), 3, {});
    EXPECT_EQ(roster.outcome, TeamFilesWrite::Outcome::RosterNotOpened);
    EXPECT_NE(roster.error, 0);
    const TeamFilesWrite career =
        writeTeamFiles(dataDir() + "Lions.tm", missing + "Lions.CAR", teamTables(), 3, {});
    EXPECT_EQ(career.outcome, TeamFilesWrite::Outcome::CareerNotWritten);
    EXPECT_NE(career.error, 0);
}

TEST_F(TeamFilesTest, ANewTeamFileHoldsTheTwoNewTeamLines) {
    writeNewTeamFile(dataDir() + "Hawks.tm", "", 2024);
    EXPECT_EQ(testkit::readBytes(dataDir() + "Hawks.tm"), newTeamFileText("", 2024));
}

struct SummaryFileCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> summaries;
    bool cutShort;
};

class GameSummaries : public testkit::ProgramTest, public ::testing::WithParamInterface<SummaryFileCase> {};

TEST_P(GameSummaries, TakesTheFirstLineOfEveryWholeRecord) {
    const std::string path = dataDir() + "Hawks.GAM";
    testkit::writeBytes(path, GetParam().bytes);
    bool cutShort = !GetParam().cutShort;
    EXPECT_EQ(readGameSummaries(path, cutShort), GetParam().summaries);
    EXPECT_EQ(cutShort, GetParam().cutShort);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameSummaries,
    ::testing::Values(SummaryFileCase{"Empty", "", {}, false},
                      SummaryFileCase{
                          "TwoGames", "s1\r\nn1\r\nx1\r\ns2\r\nn2\r\nx2\r\n", {"s1", "s2"}, false},
                      SummaryFileCase{"LastCutAfterNotes", "s1\r\nn1\r\nx1\r\ns2\r\nn2\r\n", {"s1"}, true},
                      SummaryFileCase{"SummaryOnly", "s1\r\n", {}, true}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(TeamFilesTest, AMissingGameListRaisesFileNotFound) {
    bool cutShort = false;
    try {
        readGameSummaries(dataDir() + "none.GAM", cutShort);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrFileNotFound);
    }
}

}  // namespace
