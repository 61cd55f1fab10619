#include "platform/files/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* label;
    std::string bytes;
    bool valid;
};

TEST(IsValidUtf8, AcceptsOnlyStrictUtf8) {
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
        EXPECT_EQ(files::isValidUtf8(c.bytes), c.valid) << c.label;
}

TEST(Cp1252ToUtf8, MapsTheWholeWindowsTable) {
    EXPECT_EQ(files::cp1252ToUtf8("Caf\xE9"), "Café");
    EXPECT_EQ(files::cp1252ToUtf8("\x80 \x85 \x91\x92 \x96 \x9F"), "€ … ‘’ – Ÿ");
    // The five bytes Windows leaves unassigned come back as the C1 controls of the same value.
    EXPECT_EQ(files::cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(files::cp1252ToUtf8("\xA0\xFF"), "\u00A0ÿ");
}

TEST(DecodeFileText, DecidesOnceForTheWholeFile) {
    EXPECT_EQ(files::decodeFileText("\xEF\xBB\xBF"
                                    "é"),
              "é");
    EXPECT_EQ(files::decodeFileText("\xEF\xBB\xBF"
                                    "\xE9"),
              "é");
    // One Windows-1252 byte makes the whole file Windows-1252, earlier UTF-8 look-alikes included.
    EXPECT_EQ(files::decodeFileText("\xC3\xA9 \xE9"), "Ã© é");
}

}  // namespace
