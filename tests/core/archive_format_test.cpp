#include "core/archive_format.h"
#include "platform/testkit/team_ops_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using teamops::rowName;

struct SummaryCase {
    const char* label;
    std::vector<std::string> gameList;
    std::string fileName;
    std::string prevName;
};

class GameListSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(GameListSummaryTest, KeepsTheLastRecordWithStatistics) {
    GameListSummary summary("before", "before notes");
    for (const std::string& line : GetParam().gameList)
        summary.line(line);
    EXPECT_EQ(summary.fileNameValue(), GetParam().fileName);
    EXPECT_EQ(summary.prevNameValue(), GetParam().prevName);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GameListSummaryTest,
    ::testing::Values(
        SummaryCase{"Empty", {}, "before of 0", "before notes"},
        SummaryCase{"OneGame", {"g1", "n1", "1|"}, "g1 of 1", "n1"},
        SummaryCase{"LastWithoutStatistics", {"g1", "n1", "1|", "g2", "n2", "  "}, "g1 of 2", "n1"},
        SummaryCase{"NoneWithStatistics", {"g1", "n1", ""}, "before of 1", "before notes"},
        SummaryCase{"LastCutAfterNotes", {"g1", "n1", "1|", "g2", "n2"}, "g2 of 1.66666666666667", "n2"},
        SummaryCase{"SevenLines", {"g1", "n1", "1|", "g2", "n2", "", "g3"}, "g3 of 2.33333333333333", "n1"}),
    rowName<SummaryCase>);

}  // namespace
