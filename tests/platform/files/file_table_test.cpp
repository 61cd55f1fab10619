#include "platform/files/file_table.h"

#include "platform/files/attributes.h"
#include "platform/rt/error.h"
#include "tests/platform/files/file_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using files::Mode;

class FileTable : public files_test::TempFolderTest {
protected:
    std::vector<std::string> readLines(const std::string& relative) {
        std::vector<std::string> lines;
        const int n = files::freeFile();
        files::open(path(relative), Mode::Input, n);
        while (!files::eof(n))
            lines.push_back(files::lineInput(n));
        files::close(n);
        return lines;
    }

    std::vector<std::string> readItems(const std::string& relative) {
        std::vector<std::string> items;
        files::open(path(relative), Mode::Input, 1);
        while (!files::eof(1))
            items.push_back(files::inputItem(1));
        files::close(1);
        return items;
    }
};

struct LinesCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST_F(FileTable, LineInputEndsALineAtCrLfCrOrLf) {
    const LinesCase cases[] = {
        {"CR LF", "Lions\r\n12\r\n", {"Lions", "12"}},
        {"CR only", "Lions\r12\r", {"Lions", "12"}},
        {"LF only", "Lions\n12\n", {"Lions", "12"}},
        {"mixed, CR LF counts once", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"final line without line end", "a\r\nlast", {"a", "last"}},
        {"empty lines kept", "\r\n\r\nx\r\r\n\n", {"", "", "x", "", ""}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        writeBytes("t.txt", c.bytes);
        EXPECT_EQ(readLines("t.txt"), c.lines) << c.label;
    }
}

TEST_F(FileTable, ReadingPastTheLastLineRaises62) {
    writeBytes("t.txt", "only\r\n");
    files::open(path("t.txt"), Mode::Input, 1);
    EXPECT_FALSE(files::eof(1));
    EXPECT_EQ(files::lineInput(1), "only");
    EXPECT_TRUE(files::eof(1));
    try {
        files::lineInput(1);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrInputPastEnd);
    }
}

TEST_F(FileTable, WindowsFilesReadAsUtf8Text) {
    const LinesCase cases[] = {
        {"Windows-1252", "Caf\xE9\r\n\x80 5\r\n", {"Café", "€ 5"}},
        {"UTF-8 kept", "Café\r\n€ 5\r\n", {"Café", "€ 5"}},
        {"BOM skipped",
         "\xEF\xBB\xBF"
         "Café\r\n",
         {"Café"}},
        {"BOM then Windows-1252",
         "\xEF\xBB\xBF"
         "Caf\xE9",
         {"Café"}},
    };
    for (const auto& c : cases) {
        writeBytes("t.txt", c.bytes);
        EXPECT_EQ(readLines("t.txt"), c.lines) << c.label;
        files::open(path("t.txt"), Mode::Input, 1);
        EXPECT_EQ(files::lof(1), static_cast<std::int64_t>(c.bytes.size()))
            << "LOF counts bytes: " << c.label;
        files::close(1);
    }
}

// Appended text is UTF-8, so a file in any other encoding must not end up holding two.
TEST_F(FileTable, AppendingKeepsTheFileReadableInOneEncoding) {
    const LinesCase cases[] = {
        {"Windows-1252", "Andr\xE9\r\n", {"André", "José"}},
        {"UTF-8", "André\r\n", {"André", "José"}},
        {"BOM then Windows-1252",
         "\xEF\xBB\xBF"
         "Andr\xE9\r\n",
         {"André", "José"}},
        {"empty", "", {"José"}},
    };
    for (const auto& c : cases) {
        writeBytes("names.txt", c.bytes);
        files::open(path("names.txt"), Mode::Append, 1);
        files::print(1, "José");
        files::close(1);
        EXPECT_EQ(readLines("names.txt"), c.lines) << c.label;
    }
    // ASCII lines first, then one that is not, in the same append.
    writeBytes("names.txt", "Andr\xE9\r\n");
    files::open(path("names.txt"), Mode::Append, 1);
    files::print(1, "Bob");
    files::print(1, "José");
    files::close(1);
    EXPECT_EQ(readLines("names.txt"), (std::vector<std::string>{"André", "Bob", "José"}));
}

// The original's idiom for a whole file, Input(LOF(n), #n), asks for as many characters as the
// file has bytes; text holding characters of more than one byte must still read whole.
TEST_F(FileTable, InputOfLofCharactersReadsTheWholeText) {
    const struct {
        const char* label;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-8", "Andr\xC3\xA9\r\n\xE2\x82\xAC 5\r\n", "André\r\n€ 5\r\n"},
        {"Windows-1252", "Andr\xE9\r\n\x80 5\r\n", "André\r\n€ 5\r\n"},
        {"BOM then UTF-8", "\xEF\xBB\xBFJos\xC3\xA9", "José"},
        {"plain", "Lions\r\n", "Lions\r\n"},
    };
    for (const auto& c : cases) {
        writeBytes("t.txt", c.bytes);
        files::open(path("t.txt"), Mode::Input, 1);
        EXPECT_EQ(files::inputChars(1, static_cast<std::size_t>(files::lof(1))), c.text) << c.label;
        EXPECT_TRUE(files::eof(1)) << c.label;
        files::close(1);
    }
}

TEST_F(FileTable, OutputWritesUtf8WithCrLfAndTruncatesAtOpen) {
    writeBytes("out.txt", "old contents that are longer");
    files::open(path("out.txt"), Mode::Output, 3);
    files::print(3, "Café");
    files::printNoNewline(3, "a");
    files::printNoNewline(3, "b");
    files::print(3, "");
    EXPECT_EQ(files::lof(3), 11);
    files::close(3);
    EXPECT_EQ(readBytes("out.txt"), "Café\r\nab\r\n");

    files::open(path("out.txt"), Mode::Append, 3);
    files::print(3, "more");
    files::close(3);
    EXPECT_EQ(readBytes("out.txt"), "Café\r\nab\r\nmore\r\n");

    files::open(path("out.txt"), Mode::Output, 3);
    files::close(3);
    EXPECT_EQ(readBytes("out.txt"), "");
}

TEST_F(FileTable, LargeOutputSurvivesBufferFlushes) {
    std::string expected;
    files::open(path("big.txt"), Mode::Output, 1);
    for (int k = 0; k < 20000; ++k) {
        const std::string line = "line " + std::to_string(k);
        files::print(1, line);
        expected += line + "\r\n";
    }
    files::close(1);
    EXPECT_EQ(readBytes("big.txt"), expected);
    EXPECT_EQ(readLines("big.txt").back(), "line 19999");
}

struct ItemsCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> items;
};

TEST_F(FileTable, InputItemReadsCommaItems) {
    const ItemsCase cases[] = {
        {"quoted items keep their commas", "\"Lions, Jr\",12,\"x\"\r\n", {"Lions, Jr", "12", "x"}},
        {"blanks around unquoted items", "  a  , b\t,c\r\n", {"a", "b", "c"}},
        {"empty items", "a,,b\r\n", {"a", "", "b"}},
        {"line ends separate items", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"after a closing quote up to the comma is dropped", "\"q\" junk,z\r\n", {"q", "z"}},
        {"quote inside an unquoted item stays", "5'10\",x\r\n", {"5'10\"", "x"}},
        {"empty quoted item", "\"\",\"b\"", {"", "b"}},
    };
    for (const auto& c : cases) {
        writeBytes("items.txt", c.bytes);
        EXPECT_EQ(readItems("items.txt"), c.items) << c.label;
    }
    files::open(path("items.txt"), Mode::Input, 1);
    files::inputAll(1);
    EXPECT_THROW(files::inputItem(1), rt::Error);
}

TEST_F(FileTable, WriteItemsIsReadBackByInputItem) {
    files::open(path("w.txt"), Mode::Output, 1);
    files::writeItems(1, {"Lions, Jr", 12, 0.5, -0.25, true, 2.5f, std::string("é")});
    files::writeItems(1, {1e20, false});
    files::writeItems(1, {});
    files::close(1);
    EXPECT_EQ(readBytes("w.txt"), "\"Lions, Jr\",12,.5,-.25,#TRUE#,2.5,\"é\"\r\n1E+20,#FALSE#\r\n\r\n");
    EXPECT_EQ(readItems("w.txt"), (std::vector<std::string>{"Lions, Jr", "12", ".5", "-.25", "#TRUE#", "2.5",
                                                            "é", "1E+20", "#FALSE#", ""}));
}

TEST_F(FileTable, InputCharsCountsCharactersNotBytes) {
    writeBytes("c.txt", "é€a\r\nb");
    files::open(path("c.txt"), Mode::Input, 1);
    EXPECT_EQ(files::inputChars(1, 2), "é€");
    EXPECT_EQ(files::inputChars(1, 3), "a\r\n");
    // "b" is left; the original, counting bytes, would see 4 left after "é€a\r\n".
    EXPECT_THROW(files::inputChars(1, 5), rt::Error);
    EXPECT_EQ(files::inputChars(1, 4), "b");
    EXPECT_TRUE(files::eof(1));
}

TEST_F(FileTable, BinaryReadsAndWritesRawBytesAtPositions) {
    const std::string raw("\x00\xFF\xE9\r\n", 5);
    files::open(path("b.bin"), Mode::Binary, 1);
    EXPECT_TRUE(files::eof(1));
    files::putBytes(1, raw);
    EXPECT_EQ(files::lof(1), 5);
    EXPECT_EQ(files::seekPos(1), 6);
    files::seek(1, 2);
    EXPECT_EQ(files::getBytes(1, 2), raw.substr(1, 2));
    files::seek(1, 4);
    files::putBytes(1, "XYZ");  // overwrites one byte and extends
    files::seek(1, 1);
    EXPECT_EQ(files::getBytes(1, 100), std::string("\x00\xFF\xE9XYZ", 6)) << "a short read at the end";
    EXPECT_TRUE(files::eof(1));
    files::close(1);
    EXPECT_EQ(readBytes("b.bin"), std::string("\x00\xFF\xE9XYZ", 6));
}

TEST_F(FileTable, FreeFileGivesTheLowestUnusedNumber) {
    EXPECT_EQ(files::freeFile(), 1);
    EXPECT_EQ(files::freeFile(1), 256);
    files::open(path("a"), Mode::Output, 1);
    files::open(path("b"), Mode::Output, 3);
    EXPECT_EQ(files::freeFile(), 2);
    files::close(1);
    EXPECT_EQ(files::freeFile(), 1);
}

TEST_F(FileTable, InputAndBinaryMayShareAFileOutputMayNot) {
    writeBytes("s.txt", "x\r\n");
    files::open(path("s.txt"), Mode::Input, 1);
    EXPECT_NO_THROW(files::open(path("S.TXT"), Mode::Input, 2));
    EXPECT_NO_THROW(files::open(path("s.txt"), Mode::Binary, 3));
    for (Mode m : {Mode::Output, Mode::Append}) {
        try {
            files::open(path("s.txt"), m, 4);
            FAIL() << "opened a file that is open already";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), rt::ErrFileAlreadyOpen);
        }
    }
}

TEST_F(FileTable, CloseAllFlushesEveryFileAndFreesTheNumbers) {
    files::open(path("one.txt"), Mode::Output, 1);
    files::open(path("two.txt"), Mode::Append, 200);
    files::print(1, "first");
    files::print(200, "second");
    writeBytes("in.txt", "x");
    files::open(path("in.txt"), Mode::Input, 511);
    files::closeAll();
    EXPECT_FALSE(files::isOpen(1));
    EXPECT_FALSE(files::isOpen(511));
    EXPECT_EQ(readBytes("one.txt"), "first\r\n");
    EXPECT_EQ(readBytes("two.txt"), "second\r\n");
    EXPECT_EQ(files::getAttr(path("two.txt")) & files::AttrArchive, files::AttrArchive);
    // Closing again, or a number never opened, is no error.
    files::closeAll();
    EXPECT_NO_THROW(files::close(1));
    EXPECT_NO_THROW(files::close(42));
    files::open(path("one.txt"), Mode::Input, 1);
}

TEST_F(FileTable, OpenFindsAnyLetterCaseAndRewritesTheExistingFile) {
    makeFolder("Teams/Lions");
    writeBytes("Teams/Lions/Lions.GAM", "game\r\n");
    writeBytes("Teams/Lions/Lions.tm", "old\r\n");

    files::open(path("teams/LIONS/lions.gam"), Mode::Input, 1);
    EXPECT_EQ(files::lineInput(1), "game");
    files::close(1);

    files::open(path("TEAMS/lions/LIONS.tm"), Mode::Output, 1);
    files::print(1, "new");
    files::close(1);
    EXPECT_EQ(rawListing("Teams/Lions"), (std::vector<std::string>{"Lions.GAM", "Lions.tm"}));
    EXPECT_EQ(readBytes("Teams/Lions/Lions.tm"), "new\r\n");

    // A new file takes the name it is given, in the folder's own spelling.
    files::open(path("teams/lions/NEW.Txt"), Mode::Output, 1);
    files::close(1);
    EXPECT_EQ(rawListing("Teams/Lions"), (std::vector<std::string>{"Lions.GAM", "Lions.tm", "NEW.Txt"}));
}

}  // namespace
