// "Define Your Own Stats": Save writes the text or the eight user stat lines to the file its
// caption names (the user stat lines also onto the game window), Cancel writes nothing, Reset
// removes the headings file after asking, and a failed write leaves the window open.
#include "reports/frmdefault.h"

#include "game/frmgames.h"
#include "platform/files/names.h"
#include "platform/rt/error.h"
#include "platform/sys/launcher.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DefaultTest = testkit::ProgramTest;

TEST_F(DefaultTest, TextSaveWritesEachLineOnceAndCloses) {
    struct Case {
        const char* name;
        const char* text;
        const char* file;
    };
    for (const Case& c :
         {Case{"lines ended by CR LF", "FG,Field goals\r\nFT,Free throws\r\nPts,Points\r\n",
               "FG,Field goals\r\nFT,Free throws\r\nPts,Points\r\n"},
          Case{"last line not ended", "FG,Field goals\r\nFT,Free throws\r\nPts,Points",
               "FG,Field goals\r\nFT,Free throws\r\nPts,Points\r\n"},
          Case{"empty text", "", "\r\n"}, Case{"empty middle line", "a\r\n\r\nc\r\n", "a\r\n\r\nc\r\n"}}) {
        const std::string path = dataDir() + "headings.inf";
        frmDefault->TextBox.setText(c.text);
        frmDefault->setCaption(path);
        frmDefault->PanelTextBox.setVisible(true);
        frmDefault->cmdOk[DefaultSave].setValue(true);
        EXPECT_EQ(testkit::visible(testkit::readBytes(path)), testkit::visible(c.file)) << c.name;
        EXPECT_FALSE(frmDefault.isLoaded()) << c.name;
    }
}

TEST_F(DefaultTest, UserStatSaveWritesEightLinesAndTheGameCaptionsWithoutShowing) {
    const std::string path = dataDir() + "Lions.def";
    const std::vector<std::string> lines = {"Charge", "4FG",    "Team Rating", "Layup",
                                            "",       "Tie Up", "PB+",         "PB-"};
    frmGames->lblUserDef[4].setCaption("Dunk");
    frmDefault->Label13.setVisible(true);
    for (int k = 1; k <= 8; ++k)
        frmDefault->txtStat1[k].setText(lines[static_cast<std::size_t>(k - 1)]);
    frmDefault->setCaption(path);
    frmDefault->cmdOk[DefaultSave].setValue(true);

    EXPECT_EQ(testkit::visible(testkit::readBytes(path)),
              testkit::visible("Charge\r\n4FG\r\nTeam Rating\r\nLayup\r\n\r\nTie Up\r\nPB+\r\nPB-\r\n"));
    EXPECT_EQ(frmGames->lblUserDef[3].caption(), "Charge");
    EXPECT_EQ(frmGames->lblUserDef[2].caption(), "4FG");
    EXPECT_EQ(frmGames->lblWeather.caption(), "Team Rating");
    EXPECT_EQ(frmGames->lblUserDef[1].caption(), "Layup");
    EXPECT_EQ(frmGames->lblUserDef[4].caption(), "") << "an empty line 5 clears the caption";
    EXPECT_EQ(frmGames->lblUserDef[5].caption(), "Tie Up");
    EXPECT_EQ(frmGames->lblUserDef[6].caption(), "PB+");
    EXPECT_EQ(frmGames->lblUserDef[7].caption(), "PB-");
    EXPECT_FALSE(frmDefault.isLoaded());
    EXPECT_TRUE(driver().messages().empty());
}

TEST_F(DefaultTest, CancelClosesWithoutWriting) {
    const std::string path = dataDir() + "Lions.def";
    testkit::writeBytes(path, "old\r\n");
    frmDefault->txtStat1[1].setText("new");
    frmDefault->setCaption(path);
    frmDefault->cmdOk[DefaultCancel].setValue(true);
    EXPECT_EQ(testkit::readBytes(path), "old\r\n");
    EXPECT_FALSE(frmDefault.isLoaded());
}

TEST_F(DefaultTest, ResetRemovesTheHeadingsFileOnlyWhenConfirmed) {
    struct Case {
        int answer;
        bool fileLeft;
    };
    for (const Case& c : {Case{forms::vbCancel, true}, Case{forms::vbOK, false}}) {
        testkit::writeBytes(dataDir() + "headings.inf", "FG,Field goals\r\n");
        frmDefault->cmdOk[DefaultReset].setVisible(true);
        const std::size_t shown = driver().messages().size();
        driver().answerMsgBox(c.answer);
        frmDefault->cmdOk[DefaultReset].setValue(true);
        ASSERT_EQ(driver().messages().size(), shown + 1);
        EXPECT_EQ(driver().messages().back().prompt,
                  "Are you sure you want to reset the headings file to the factory defaults ?");
        EXPECT_EQ(driver().messages().back().flags, forms::vbOKCancel);
        EXPECT_EQ(files::exists(dataDir() + "headings.inf"), c.fileLeft) << c.answer;
        EXPECT_EQ(frmDefault.isLoaded(), c.fileLeft) << "Cancel leaves the window open";
        frmDefault.unload();
    }
}

TEST_F(DefaultTest, ResetWithoutAHeadingsFileIsNoError) {
    driver().answerMsgBox(forms::vbOK);
    frmDefault->cmdOk[DefaultReset].setValue(true);
    EXPECT_FALSE(frmDefault.isLoaded());
}

TEST_F(DefaultTest, AFailedWriteIsReportedAndKeepsTheWindowOpen) {
    for (bool textMode : {false, true}) {
        frmGames->lblUserDef[3].setCaption("User 3");
        frmDefault->PanelTextBox.setVisible(textMode);
        frmDefault->txtStat1[1].setText("Charge");
        frmDefault->TextBox.setText("Charge\r\n");
        frmDefault->setCaption(dataDir() + "no such folder/Lions.def");
        driver().answerMsgBox(forms::vbOK);
        frmDefault->cmdOk[DefaultSave].setValue(true);
        EXPECT_EQ(driver().pending().msgBox, 0) << "the error advice was shown";
        EXPECT_TRUE(frmDefault.isLoaded()) << textMode;
        EXPECT_EQ(frmGames->lblUserDef[3].caption(), "User 3") << "nothing copied after a failed write";
        EXPECT_FALSE(files::exists(dataDir() + "no such folder"));
        frmDefault.unload();
    }
}

TEST_F(DefaultTest, ResizeKeepsThePanelTextAndButtonsInTheWindow) {
    frmDefault->setWidth(9000);
    frmDefault->setHeight(6000);
    FrmDefault& w = frmDefault.get();
    EXPECT_EQ(w.Panel3D1.width(), 8800);
    EXPECT_EQ(w.Panel3D1.height(), 5500);
    EXPECT_EQ(w.TextBox.left(), 50);
    EXPECT_EQ(w.TextBox.width(), 8600);
    EXPECT_EQ(w.TextBox.height(), 4850);
    EXPECT_EQ(w.PanelTextBox.width(), 8690);
    EXPECT_EQ(w.PanelTextBox.height(), 4900);
    for (int i = DefaultSave; i <= DefaultReset; ++i)
        EXPECT_EQ(w.cmdOk[i].top(), 5500 - w.cmdOk[i].height() - 100) << i;
    EXPECT_EQ(w.Label13.top(), w.cmdOk[DefaultSave].top());
}

TEST_F(DefaultTest, AbcStartsTheOnScreenKeyboardAndIgnoresAFailure) {
    std::vector<std::string> started;
    sys::setRunHook([&](const std::string& program, const std::vector<std::string>&) {
        started.push_back(program);
        return 4242;
    });
    frmDefault->Label16.Click();
    sys::setRunHook(
        [](const std::string&, const std::vector<std::string>&) -> int { rt::raise(rt::ErrFileNotFound); });
    frmDefault->Label16.Click();
    sys::setRunHook({});
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(frmDefault.isLoaded());
}

}  // namespace
