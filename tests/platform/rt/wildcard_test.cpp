#include "platform/rt/wildcard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct MatchCase {
    const char* name;
    const char* pattern;
    bool matches;
};

class WildcardMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(WildcardMatch, MatchesAsTheOriginalFileSystem) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(rt::wildcardMatch(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WildcardMatch,
    ::testing::Values(
        // letter case, ASCII and Latin-1
        MatchCase{"Lions.TM", "*.tm", true}, MatchCase{"lions.tm", "LIONS.TM", true},
        MatchCase{"ÉQUIPE.tm", "équipe.*", true}, MatchCase{"Straße.tm", "STRASSE.tm", false},
        MatchCase{"×.tm", "÷.tm", false},  // U+00D7 and U+00F7 are no letter pair
        // "*.*" and ".*" also take names without a dot; "x." only those
        MatchCase{"README", "*.*", true}, MatchCase{"Lions", "Lions.*", true},
        MatchCase{"Lions", "Lions.", true}, MatchCase{"Lions.tm", "Lions.", false},
        MatchCase{"a.b.c", "*.c", true}, MatchCase{"Lions.tmp", "*.tm", false},
        // ? takes exactly one character, a multi-byte one too
        MatchCase{"G1.gam", "G?.gam", true}, MatchCase{"G12.gam", "G?.gam", false},
        MatchCase{"Gé.gam", "G?.gam", true}, MatchCase{"", "*", true},
        // stars that need backtracking
        MatchCase{"abcabcabd", "*abd", true}, MatchCase{"abcabcabx", "*ab*d", false},
        // several patterns
        MatchCase{"Hawks.AR", "*.tm;*.ar", true}, MatchCase{"Hawks.AR", "*.tm; *.ar ", true},
        MatchCase{"Hawks.gam", "*.tm;*.ar", false}, MatchCase{"x", "", false}, MatchCase{"x", ";;", false}));

TEST(FileNames, CompareAndSortWithoutRegardToCase) {
    EXPECT_TRUE(rt::sameFileName("Lions.GAM", "lions.gam"));
    EXPECT_TRUE(rt::sameFileName("ÉTÉ.tm", "été.TM"));
    EXPECT_FALSE(rt::sameFileName("Lions.gam", "Lions.ga"));
    EXPECT_EQ(rt::foldFileName("AÀz\xff"), "aàz\xff");  // an invalid byte stays as it is

    std::vector<std::string> names{"bears.tm", "Zebras.tm", "Ants.tm", "ants.tm", "Élan.tm", "apple.tm"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return rt::fileNameLess(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"Ants.tm", "ants.tm", "apple.tm", "bears.tm", "Zebras.tm",
                                               "Élan.tm"}));
}

}  // namespace
