#include "shell/helpers.h"

#include "core/team_state.h"
#include "platform/rt/error.h"
#include "platform/testkit/program_test.h"
#include "shell/shell_state.h"
#include "web/frmhtml.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct TextCase {
    std::string in;
    std::string out;
};

void expectEach(const std::vector<TextCase>& rows, const std::function<void(std::string&)>& helper) {
    for (const TextCase& row : rows) {
        std::string text = row.in;
        helper(text);
        EXPECT_EQ(text, row.out) << "from: " << row.in;
    }
}

TEST(TextHelpers, SplitFolderPathKeepsTheFilePart) {
    const std::vector<TextCase> rows = {{"D:\\Teams\\video\\clip1.mp4", "clip1.mp4"},
                                        {"clip1.mp4", "clip1.mp4"},
                                        {"D:\\Teams\\", ""},
                                        {"/home/coach/RIDAZI/intro.png", "intro.png"}};
    for (const TextCase& row : rows) {
        std::string name = "old";
        SplitFolderPath(row.in, name);
        EXPECT_EQ(name, row.out) << row.in;
    }
}

TEST(TextHelpers, CleanImportLineDropsOneCrThenOneLfThenBlanksAndQuotes) {
    expectEach({{"\r\n  UC123  ", "UC123"}, {"\n\r  x", "\r  x"}, {" \"a\"b\" ", "ab"}, {"", ""}},
               CleanImportLine);
}

TEST(TextHelpers, SpacesToUnderscoresAfterTrimming) {
    expectEach({{" Blue  Devils ", "Blue__Devils"}, {"Lions", "Lions"}, {"   ", ""}}, SpacesToUnderscores);
}

TEST(TextHelpers, CleanTypographicQuotesDropsEdgesAndReplacesInner) {
    expectEach({{"\"Smith\"", "Smith"},
                {"O\"Neil", "O'Neil"},
                {"O\u2019Neil", "O'Neil"},
                {"O\u2018Neil", "O'Neil"},
                {"D\u201CAndre", "D'Andre"},
                {"Jo\u201Dhn", "John"},
                {"Ren\u00FFe", "Renye"},
                {"  \u201CBig\u201D  ", "Big"},
                {"\"\"Al", "Al"},  // a new leading quote is dropped too
                {"\u201C Al", " Al"}},
               CleanTypographicQuotes);
}

TEST(ColourHelpers, SplitRgbIgnoresTheHighByte) {
    const std::vector<std::vector<int32_t>> rows = {
        {33023, 255, 128, 0}, {static_cast<int32_t>(0x80000005u), 5, 0, 0}, {0x00FF0000, 0, 0, 255}};
    for (const auto& row : rows) {
        int16_t r = -1, g = -1, b = -1;
        SplitRGB(row[0], r, g, b);
        EXPECT_EQ((std::vector<int32_t>{r, g, b}), (std::vector<int32_t>{row[1], row[2], row[3]})) << row[0];
    }
}

TEST(ColourHelpers, HtmlColorPartReordersBgrToRgb) {
    const std::vector<std::tuple<std::string, std::string, bool>> rows = {
        {"FF8000", "\"0080FF\"", false},    {"FF", "\"FF0000\"", false},
        {"A0B0C", "\"0C0B0A\"", false},     {"80000005", "\"FFFFFF\"", false},
        {"80000008", "\"#000000\"", false}, {"80000012", "\"FFFFFF\"", true},
        {"", "\"#000000\"", false},         {"1234567", "\"#000000\"", false}};
    for (const auto& [hex, part, unsupported] : rows) {
        bool flagged = !unsupported;
        EXPECT_EQ(htmlColorPart(hex, flagged), part) << hex;
        EXPECT_EQ(flagged, unsupported) << hex;
    }
}

TEST(ColourHelpers, HtmlSizeTagsMatchTheirClosingTags) {
    const std::vector<std::tuple<float, int>> rows = {{10.f, 0}, {11.f, 1}, {12.9f, 1}, {13.f, 2},
                                                      {18.f, 3}, {24.f, 4}, {36.f, 5},  {37.f, 0}};
    for (const auto& [size, count] : rows) {
        shell().BigCloseTags = "stale";
        std::string open, close;
        for (int i = 0; i < count; ++i) {
            open += "><big";
            close += "</big>";
        }
        EXPECT_EQ(HtmlSizeTags(size), open) << size;
        EXPECT_EQ(shell().BigCloseTags, close) << size;
    }
}

class HtmlStyles : public testkit::ProgramTest {};

TEST_F(HtmlStyles, TheHeadingStyleAddsFaceBoldAndSize) {
    frmHTML->Grid1[1].setFontName("Arial");
    frmHTML->Grid1[1].setFontBold(true);
    frmHTML->Grid1[1].setFontSize(12);
    EXPECT_EQ(HtmlColor("FF", 1), "\"FF0000\" face =\"Arial\"><strong><big");
    EXPECT_EQ(shell().BigCloseTags, "</big>");
}

TEST_F(HtmlStyles, NinePointSansSerifGivesTheColourAloneAndNoClosingTags) {
    frmHTML->Grid1[0].setFontSize(9);
    shell().BigCloseTags = "</big>";
    EXPECT_EQ(HtmlColor("FF", 0), "\"FF0000\"");
    EXPECT_EQ(shell().BigCloseTags, "");
}

TEST_F(HtmlStyles, OtherKindsLeaveTheClosingTagsAndAnnounceUnsupportedColours) {
    shell().BigCloseTags = "</big>";
    EXPECT_EQ(HtmlColor("FF", 4), "\"FF0000\"");
    driver().answerMsgBox(forms::vbOK);
    EXPECT_EQ(HtmlColor("80000012", -1), "\"FFFFFF\"");
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].prompt, "80000012 UnSupported Color.  Converting to white");
    EXPECT_EQ(shell().BigCloseTags, "</big>");
}

class NameHelpers : public testkit::ProgramTest {
protected:
    void SetUp() override {
        testkit::ProgramTest::SetUp();
        TeamState& t = team();
        for (auto* table : {&t.PlayerNames, &t.PlayerDetails, &t.OppPlayerNames, &t.OppPlayerDetails})
            table->redim(5);
        t.PlayerNames[3] = "Smith";
        t.PlayerDetails[3] = "G~6-1~Sr~23";
        t.PlayerNames[4] = "Jones";
        t.PlayerDetails[4] = "F~6-4";
        t.OppPlayerNames[3] = "Brown";
        t.OppPlayerDetails[3] = "C~6-8~Jr~5~x";
    }
};

TEST_F(NameHelpers, NumberIsTheFourthFieldAndWhatFollows) {
    std::string number, name;
    PlayerDisplayName(3, number, name);
    EXPECT_EQ(number, "23");
    EXPECT_EQ(name, "23 Smith");
    PlayerDisplayName(4, number, name);
    EXPECT_EQ(number, "");
    EXPECT_EQ(name, "Jones");
    OpponentDisplayName(3, number, name);
    EXPECT_EQ(number, "5~x");
    EXPECT_EQ(name, "5~x Brown");
}

TEST_F(NameHelpers, AnIndexOutsideTheTablesRaisesAndKeepsTheOutputs) {
    std::string number = "keep", name = "keep too";
    try {
        PlayerDisplayName(9, number, name);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrSubscript);
    }
    EXPECT_EQ(number, "keep");
    EXPECT_EQ(name, "keep too");
}

}  // namespace
