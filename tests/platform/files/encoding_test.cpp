#include "platform/files/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DecodeFileText, DecidesOnceForTheWholeFile) {
    EXPECT_EQ(files::decodeFileText("\xEF\xBB\xBF"
                                    "é"),
              "é");
    EXPECT_EQ(files::decodeFileText("\xEF\xBB\xBF"
                                    "\xE9"),
              "é");
    // One Windows-1252 byte makes the whole file Windows-1252, earlier UTF-8 look-alikes included.
    EXPECT_EQ(files::decodeFileText("\xC3\xA9 \xE9"), "Ã© é");
    EXPECT_EQ(files::decodeFileText("\xEF\xBB\xBF"), "");
    EXPECT_TRUE(
        files::isUtf8File("\xEF\xBB\xBF"
                          "é"));
    EXPECT_FALSE(
        files::isUtf8File("\xEF\xBB\xBF"
                          "\xE9"));
}

}  // namespace
