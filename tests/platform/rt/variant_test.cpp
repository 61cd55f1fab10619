#include "platform/rt/variant.h"
#include "platform/rt/error.h"
#include "platform/testkit/errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testkit::errorOf;

int sign(std::weak_ordering o) { return o < 0 ? -1 : (o > 0 ? 1 : 0); }

TEST(Variant, EmptyIsZeroInArithmeticAndNothingAsText) {
    const rt::Variant empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.toNumber(), 0);
    EXPECT_EQ(empty.toText(), "");
    struct Row {
        const char* name;
        rt::Variant got;
        std::string want;
    };
    const std::vector<Row> rows = {
        {"Empty + 5", empty + 5, "5"},
        {"5 + Empty", rt::Variant(5) + empty, "5"},
        {"Empty - 5", empty - 5, "-5"},
        {"Empty * 5", empty * 5, "0"},
        {"Empty / 4", empty / 4, "0"},
        {"Empty + Empty", empty + empty, "0"},
        {"Empty + text", empty + "ab", "\"ab\""},
        {"text + text joins", rt::Variant("1") + rt::Variant("2"), "\"12\""},
        {"number + numeric text adds", rt::Variant(1) + rt::Variant("2"), "3"},
        {"numeric texts subtract", rt::Variant("10") - rt::Variant("2.5"), "7.5"},
        {"division", rt::Variant("6") / rt::Variant(4), "1.5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(testing::PrintToString(r.got), r.want);
    }
}

// A number keeps the original's kind through arithmetic; the texts are what the original prints
// for each kind (7 digits for a Single, 15 for a Double).
TEST(Variant, ASingleStaysASingle) {
    using Kind = rt::Variant::Kind;
    const std::int16_t one = 1, three = 3, most = 32767;
    struct Row {
        const char* name;
        rt::Variant got;
        std::string text;
        Kind kind;
    };
    const std::vector<Row> rows = {
        {"Single .1", rt::Variant(0.1f), ".1", Kind::Single},
        {"Single 23.72", rt::Variant(23.72f), "23.72", Kind::Single},
        {"Single + Single", rt::Variant(0.1f) + rt::Variant(0.2f), ".3", Kind::Single},
        {"Single - Single", rt::Variant(23.72f) - rt::Variant(0.72f), "23", Kind::Single},
        {"Single * Integer", rt::Variant(23.72f) * rt::Variant(three), "71.16", Kind::Single},
        {"Single / Single", rt::Variant(1.0f) / rt::Variant(3.0f), ".3333333", Kind::Single},
        {"Single + Empty", rt::Variant(0.1f) + rt::Variant(), ".1", Kind::Single},
        {"Integer / Integer", rt::Variant(one) / rt::Variant(three), ".3333333", Kind::Single},
        {"Single + Long is a Double", rt::Variant(0.1f) + rt::Variant(1), "1.10000000149012", Kind::Double},
        {"Single + Double", rt::Variant(0.1f) + rt::Variant(0.0), ".100000001490116", Kind::Double},
        {"Single + numeric text", rt::Variant(0.1f) + rt::Variant("1"), "1.10000000149012", Kind::Double},
        {"Long / Long", rt::Variant(1) / rt::Variant(3), ".333333333333333", Kind::Double},
        {"Integer past its range", rt::Variant(most) + rt::Variant(one), "32768", Kind::Long},
        {"Single past its range", rt::Variant(3e38f) * rt::Variant(three), "9.00000001649327E+38",
         Kind::Double},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.got.toText(), r.text) << r.name;
        EXPECT_EQ(r.got.kind(), r.kind) << r.name;
    }
}

TEST(Variant, TextThatIsNoNumberIsATypeMismatchInArithmetic) {
    const rt::Variant text("abc");
    EXPECT_EQ(errorOf([&] { text.toNumber(); }), 13);
    EXPECT_EQ(errorOf([&] { (void)(text + 1); }), 13);
    EXPECT_EQ(errorOf([&] { (void)(rt::Variant(1) + text); }), 13);
    EXPECT_EQ(errorOf([&] { (void)(text * 2); }), 13);
    EXPECT_EQ(errorOf([&] { (void)(rt::Variant("") - 1); }), 13);
    EXPECT_EQ(errorOf([] { (void)(rt::Variant(1) / rt::Variant()); }), 11);
    EXPECT_EQ(errorOf([] { (void)(rt::Variant(0) / rt::Variant(0)); }), 6);
}

TEST(Variant, NumericTextAsTheOriginalReadsIt) {
    struct Row {
        const char* text;
        double value;
    };
    const std::vector<Row> rows = {
        {"42", 42},         {" 42 ", 42},          {"-3.5", -3.5}, {"3.5-", -3.5}, {"+7", 7},
        {"(5)", -5},        {"$1,234.50", 1234.5}, {"-$2", -2},    {"1e3", 1000},  {"2.5E-1", 0.25},
        {"1D2", 100},       {".5", 0.5},           {"5.", 5},      {"&H1F", 31},   {"&HFFFF", -1},
        {"&H10000", 65536}, {"&O17", 15},          {"\t8\t", 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_TRUE(rt::isNumeric(r.text));
        EXPECT_EQ(rt::Variant(r.text).toNumber(), r.value);
    }
}

TEST(Variant, TextThatIsNotNumeric) {
    const std::vector<const char*> rows = {
        "",   " ",    "abc", "1.2.3", "1e",   "e5", "--5",  "$",  ".",  "1 000",
        "5%", "0x1F", "inf", "nan",   "8:00", "&H", "&HG1", ",5", "(5",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(rt::isNumeric(text));
        EXPECT_FALSE(rt::Variant(text).isNumeric());
        EXPECT_EQ(errorOf([&] { rt::Variant(text).toNumber(); }), 13);
    }
    EXPECT_FALSE(rt::isNumeric("1e999"));
    EXPECT_EQ(errorOf([] { rt::Variant("1e999").toNumber(); }), 6);
    EXPECT_TRUE(rt::Variant().isNumeric());
    EXPECT_TRUE(rt::Variant(2.5).isNumeric());
}

TEST(Variant, NumbersReadAsTextAsCStrWritesThem) {
    EXPECT_EQ(rt::Variant(42).toText(), "42");
    EXPECT_EQ(rt::Variant(0.5).toText(), ".5");
    EXPECT_EQ(rt::Variant(-1.25).toText(), "-1.25");
    EXPECT_EQ(rt::Variant(1.0 / 3).toText(), ".333333333333333");
    EXPECT_EQ(rt::Variant(std::string("Lions")).toText(), "Lions");
}

TEST(Variant, ComparedWithAnotherVariant) {
    struct Row {
        const char* name;
        rt::Variant a, b;
        int order;
    };
    const std::vector<Row> rows = {
        {"numbers numerically", 2, 10, -1},
        {"texts exactly", "2", "10", 1},
        {"letter case counts", "abc", "ABC", 1},
        {"equal texts", "Lions", "Lions", 0},
        {"a number before any text", 5, "5", -1},
        {"a text after any number", "", 1e9, 1},
        {"Empty and zero", rt::Variant(), 0, 0},
        {"Empty and a negative", rt::Variant(), -1, 1},
        {"Empty and the empty text", rt::Variant(), "", 0},
        {"Empty and Empty", rt::Variant(), rt::Variant(), 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(sign(r.a <=> r.b), r.order);
        EXPECT_EQ(sign(r.b <=> r.a), -r.order);
        EXPECT_EQ(r.a == r.b, r.order == 0);
    }
}

TEST(Variant, ComparedWithATypedNumberOrText) {
    // Against a typed number a numeric text compares as a number ...
    EXPECT_TRUE(rt::Variant("5") == 5);
    EXPECT_TRUE(5 == rt::Variant(" 5.0 "));
    EXPECT_TRUE(rt::Variant("10") > 9);
    EXPECT_TRUE(rt::Variant() == 0);
    EXPECT_EQ(errorOf([] { (void)(rt::Variant("abc") == 5); }), 13);
    // ... and against typed text a number compares as its text.
    EXPECT_TRUE(rt::Variant(5) == "5");
    EXPECT_TRUE(rt::Variant(0.5) == std::string(".5"));
    EXPECT_TRUE(rt::Variant(10) < "9");
    EXPECT_TRUE(rt::Variant() == "");
    EXPECT_FALSE(rt::Variant("Lions") == "lions");
}

}  // namespace
