#include "platform/rt/text.h"
#include "platform/rt/error.h"
#include "platform/rt/utf8.h"
#include "platform/testkit/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testkit::errorOf;

using rt::Compare;

const std::string kName = "José Ñúñez";  // 10 characters, 14 bytes

struct TextCase {
    const char* name;
    std::function<std::string()> call;
    std::string expected;
};

void expectAll(const std::vector<TextCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.expected);
    }
}

TEST(Text, CutsCountCharactersNotBytes) {
    EXPECT_EQ(rt::len(kName), 10);
    EXPECT_EQ(rt::len(""), 0);
    expectAll({
        {"left", [] { return rt::left(kName, 4); }, "José"},
        {"left past the end", [] { return rt::left(kName, 100); }, kName},
        {"left 0", [] { return rt::left(kName, 0); }, ""},
        {"right", [] { return rt::right(kName, 5); }, "Ñúñez"},
        {"right past the start", [] { return rt::right(kName, 11); }, kName},
        {"mid with length", [] { return rt::mid(kName, 6, 3); }, "Ñúñ"},
        {"mid to the end", [] { return rt::mid(kName, 4); }, "é Ñúñez"},
        {"mid length past the end", [] { return rt::mid(kName, 9, 10); }, "ez"},
        {"mid start past the end", [] { return rt::mid(kName, 20); }, ""},
        {"mid start just past the end", [] { return rt::mid(kName, 11, 1); }, ""},
        {"mid length 0", [] { return rt::mid(kName, 2, 0); }, ""},
    });
}

TEST(Text, FixedWidthPadsAndCutsByCharacter) {
    expectAll({
        {"cut inside multi-byte name", [] { return rt::fixed(kName, 6); }, "José Ñ"},
        {"pad", [] { return rt::fixed("Ana", 5); }, "Ana  "},
        {"pad multi-byte", [] { return rt::fixed("Ñú", 4); }, "Ñú  "},
        {"exact", [] { return rt::fixed(kName, 10); }, kName},
        {"zero width", [] { return rt::fixed(kName, 0); }, ""},
    });
    EXPECT_EQ(rt::len(rt::fixed(kName, 12)), 12);
}

TEST(Text, InvalidArgumentsRaiseError5) {
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"mid start 0", [] { rt::mid("abc", 0); }},
        {"mid start -1 with length", [] { rt::mid("abc", -1, 2); }},
        {"mid negative length", [] { rt::mid("abc", 1, -1); }},
        {"left negative", [] { rt::left("abc", -1); }},
        {"right negative", [] { rt::right("abc", -1); }},
        {"instr start 0", [] { rt::instr(0, "abc", "a"); }},
        {"instrRev start 0", [] { rt::instrRev("abc", "a", 0); }},
        {"instrRev start -2", [] { rt::instrRev("abc", "a", -2); }},
        {"space negative", [] { rt::space(-1); }},
        {"stringOf negative", [] { rt::stringOf(-1, U'x'); }},
        {"stringOf empty text", [] { rt::stringOf(3, ""); }},
        {"fixed negative", [] { rt::fixed("a", -1); }},
        {"split limit -2", [] { rt::split("a,b", ",", -2); }},
        {"asc empty", [] { rt::asc(""); }},
        {"chr negative", [] { rt::chr(-1); }},
        {"chr surrogate", [] { rt::chr(0xD800); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorOf(call), 5);
    }
}

TEST(Text, InstrFindsCharacterPositions) {
    struct Case {
        int start;
        std::string text, find;
        Compare compare;
        int expected;
    };
    const std::vector<Case> cases = {
        {1, "abcabc", "bc", Compare::Binary, 2}, {3, "abcabc", "bc", Compare::Binary, 5},
        {6, "abcabc", "bc", Compare::Binary, 0}, {1, "abc", "x", Compare::Binary, 0},
        {1, "abc", "", Compare::Binary, 1},      {4, "abc", "", Compare::Binary, 4},
        {5, "abc", "", Compare::Binary, 0},      {1, "", "", Compare::Binary, 0},
        {1, "", "a", Compare::Binary, 0},        {1, "ABC", "b", Compare::Binary, 0},
        {1, "ABC", "b", Compare::Text, 2},       {1, kName, "ñ", Compare::Binary, 8},
        {1, kName, "ñ", Compare::Text, 6},       {7, kName, "Ñ", Compare::Text, 8},
        {1, kName, "ez", Compare::Binary, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.find + " from " + std::to_string(c.start));
        EXPECT_EQ(rt::instr(c.start, c.text, c.find, c.compare), c.expected);
    }
    EXPECT_EQ(rt::instr("a-b", "-"), 2);
}

TEST(Text, InstrRevFindsTheLastMatchWithinTheStart) {
    struct Case {
        std::string text, find;
        int start;
        Compare compare;
        int expected;
    };
    const std::vector<Case> cases = {
        {"abcabc", "bc", -1, Compare::Binary, 5}, {"abcabc", "bc", 6, Compare::Binary, 5},
        {"abcabc", "bc", 5, Compare::Binary, 2},  // the match at 5 would end past the start
        {"abcabc", "x", -1, Compare::Binary, 0},  {"abc", "", -1, Compare::Binary, 3},
        {"abc", "a", 4, Compare::Binary, 0},      {"", "a", -1, Compare::Binary, 0},
        {"aaa", "aa", -1, Compare::Binary, 2},    {"ÑúÑ", "Ñ", -1, Compare::Binary, 3},
        {"ABCb", "B", -1, Compare::Text, 4},      {"C:\\RIDAZI\\Lions.tm", "\\", -1, Compare::Binary, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.find + " before " + std::to_string(c.start));
        EXPECT_EQ(rt::instrRev(c.text, c.find, c.start, c.compare), c.expected);
    }
}

TEST(Text, ReplaceSplitAndFields) {
    expectAll({
        {"replace all", [] { return rt::replace("a-b-c", "-", "+"); }, "a+b+c"},
        {"replace without overlap", [] { return rt::replace("aaa", "aa", "b"); }, "ba"},
        {"replacement not rescanned", [] { return rt::replace("abab", "ab", "abab"); }, "abababab"},
        {"empty find", [] { return rt::replace("abc", "", "x"); }, "abc"},
        {"text compare keeps the rest", [] { return rt::replace("Ab-aB", "ab", "x", Compare::Text); }, "x-x"},
        {"multi-byte", [] { return rt::replace(kName, "ñ", "n"); }, "José Ñúnez"},
    });

    using Parts = std::vector<std::string>;
    struct SplitCase {
        std::string text, separator;
        int limit;
        Parts expected;
    };
    const std::vector<SplitCase> splits = {
        {"a,,b", ",", -1, {"a", "", "b"}},
        {"a,b,", ",", -1, {"a", "b", ""}},
        {"", ",", -1, {}},
        {"abc", "", -1, {"abc"}},
        {"a<>b<>c", "<>", -1, {"a", "b", "c"}},
        {"a,b,c", ",", 2, {"a", "b,c"}},
        {"a,b,c", ",", 0, {}},
        {"José|Ñúñez", "|", -1, {"José", "Ñúñez"}},
    };
    for (const auto& c : splits) {
        SCOPED_TRACE(c.text + " by " + c.separator);
        EXPECT_EQ(rt::split(c.text, c.separator, c.limit), c.expected);
    }

    struct FieldCase {
        std::string text, separator;
        int n;
        std::string expected;
    };
    const std::vector<FieldCase> fields = {
        {"32~4~ 1~2", "~", 1, "32"},
        {"32~4~ 1~2", "~", 3, " 1"},
        {"32~4~ 1~2", "~", 4, "2"},  // no separator after it: the rest of the text
        {"32~4~ 1~2", "~", 5, ""},   // past the end
        {"32", "~", 1, "32"},
        {"32", "~", 2, ""},
        {"a~~c", "~", 2, ""},
        {"a~b~", "~", 3, ""},
        {"a||b||c", "||", 2, "b"},
        {"a~b", "~", 0, ""},
        {"", "~", 1, ""},
    };
    for (const auto& c : fields) {
        SCOPED_TRACE(c.text + " field " + std::to_string(c.n));
        EXPECT_EQ(rt::field(c.text, c.separator, c.n), c.expected);
    }
}

TEST(Text, TrimRemovesBlanksOnly) {
    expectAll({
        {"trim", [] { return rt::trim("  a b  "); }, "a b"},
        {"ltrim", [] { return rt::ltrim("  a b  "); }, "a b  "},
        {"rtrim", [] { return rt::rtrim("  a b  "); }, "  a b"},
        {"tabs stay", [] { return rt::trim(" \ta\t "); }, "\ta\t"},
        {"all blanks", [] { return rt::trim("   "); }, ""},
        {"all blanks left", [] { return rt::ltrim("   "); }, ""},
        {"all blanks right", [] { return rt::rtrim("   "); }, ""},
    });
}

TEST(Text, LetterCase) {
    expectAll({
        {"multi-byte name", [] { return rt::ucase(kName); }, "JOSÉ ÑÚÑEZ"},
        {"lower name", [] { return rt::lcase(kName); }, "josé ñúñez"},
        {"sharp s has no capital", [] { return rt::ucase("straße"); }, "STRAßE"},
        {"y diaeresis", [] { return rt::ucase("ÿ"); }, "Ÿ"},
        {"Latin Extended-A", [] { return rt::lcase("ŁÓDŹ ČEŠ"); }, "łódź češ"},
        {"Greek", [] { return rt::ucase("ελλάδα"); }, "ΕΛΛΆΔΑ"},
        {"Cyrillic", [] { return rt::lcase("МОСКВА Ёж"); }, "москва ёж"},
        {"non-letters stay", [] { return rt::ucase("a1-b ×"); }, "A1-B ×"},
        {"invalid byte kept as it is", [] { return rt::ucase("a\xE9z"); }, "A\xE9Z"},
    });
}

TEST(Text, RepeatsAndCharacterCodes) {
    expectAll({
        {"space", [] { return rt::space(3); }, "   "},
        {"stringOf code", [] { return rt::stringOf(3, U'-'); }, "---"},
        {"stringOf first character", [] { return rt::stringOf(2, "Ñx"); }, "ÑÑ"},
        {"stringOf none", [] { return rt::stringOf(0, U'x'); }, ""},
        {"chr ASCII", [] { return rt::chr(65); }, "A"},
        {"chr code-page bullet", [] { return rt::chr(149); }, "•"},
        {"chr code-page dash", [] { return rt::chr(150); }, "–"},
        {"chr Latin-1", [] { return rt::chr(233); }, "é"},
        {"chr beyond 255", [] { return rt::chr(0x263A); }, "☺"},
        {"chrW keeps the C1 code", [] { return rt::chrW(149); }, "\u0095"},
    });
    struct AscCase {
        std::string text;
        int asc, ascW;
    };
    const std::vector<AscCase> cases = {
        {"A", 65, 65}, {"•x", 149, 0x2022}, {"é", 233, 233}, {"€uro", 128, 0x20AC}, {"☺", 0x263A, 0x263A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::asc(c.text), c.asc);
        EXPECT_EQ(rt::ascW(c.text), c.ascW);
    }
}

TEST(Utf8, InvalidBytesCountAsOneCodePageCharacterEach) {
    const std::string mixed = "caf\xE9 \x93ok\x94";  // Windows-1252 bytes, not UTF-8
    EXPECT_FALSE(rt::utf8::isValid(mixed));
    EXPECT_TRUE(rt::utf8::isValid(kName));
    EXPECT_EQ(rt::len(mixed), 9);
    EXPECT_EQ(rt::mid(mixed, 4, 1), "\xE9");
    EXPECT_EQ(rt::utf8::decodeWindows1252(mixed), "café “ok”");
    // Overlong and surrogate encodings are not characters either.
    EXPECT_EQ(rt::len("\xC0\xAF"), 2);
    EXPECT_EQ(rt::len("\xED\xA0\x80"), 3);
    EXPECT_EQ(rt::len("\xF0\x9F\x8F\x80"), 1);
    EXPECT_EQ(rt::len("\xE2\x80"), 2);  // cut short
}

struct Utf8Case {
    const char* label;
    std::string bytes;
    bool valid;
};

TEST(Utf8, IsValidAcceptsOnlyStrictUtf8) {
    const Utf8Case cases[] = {
        {"ascii", "Lions 12", true},
        {"two to four bytes", "é€😀", true},
        {"lone Windows-1252 byte", "Caf\xE9", false},
        {"euro sign of Windows-1252", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut short at the end", "ab\xE2\x82", false},
        {"continuation without a lead", "a\x9F", false},
        {"empty", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::utf8::isValid(c.bytes), c.valid) << c.label;
}

TEST(Utf8, DecodeWindows1252MapsTheWholeTable) {
    EXPECT_EQ(rt::utf8::decodeWindows1252("Caf\xE9"), "Café");
    EXPECT_EQ(rt::utf8::decodeWindows1252("\x80 \x85 \x91\x92 \x96 \x9F"), "€ … ‘’ – Ÿ");
    // The five bytes Windows leaves unassigned come back as the C1 controls of the same value.
    EXPECT_EQ(rt::utf8::decodeWindows1252("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(rt::utf8::decodeWindows1252("\xA0\xFF"), "\u00A0ÿ");
}

}  // namespace
