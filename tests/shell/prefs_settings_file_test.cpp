// The settings file clock.clk: the record read when the preferences window is created, applied to
// the game window, and written back whole when the game window unloads it.
#include "core/team_state.h"
#include "game/frmgames.h"
#include "platform/forms/screen.h"
#include "platform/rt/color.h"
#include "platform/sys/secret_store.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* Marker = "(password kept in this user's secret store)";

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PrefsFileTest : public testkit::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        team().TeamFile = "Lions.tm";
        team().DataDir = dataDir();
        forms::app().title = "ZarvoStats";
    }

    std::string clockPath() const { return dataDir() + "clock.clk"; }

    // The file's lines; every line must end with CR LF.
    std::vector<std::string> clockLines() {
        const std::string bytes = readBytes(clockPath());
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "a line without CR LF at the end: " << bytes.substr(start);
                break;
            }
            const std::string line = bytes.substr(start, end - start);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF";
            lines.push_back(line);
            start = end + 2;
        }
        return lines;
    }

    void writeClock(const std::vector<std::string>& lines) {
        std::ofstream out(clockPath(), std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\r\n";
    }

    // Closing the game window unloads the preferences window, which writes the file.
    void closeGameWindow() { ASSERT_TRUE(frmGames.unload()); }

    // The file a fresh window writes from an empty folder, as the starting point of a changed one.
    std::vector<std::string> defaultFile() {
        if (defaults_.empty()) {
            fs::remove(clockPath());
            frmPrefs->chkLiveSettings[0].value();
            closeGameWindow();
            defaults_ = clockLines();
        }
        return defaults_;
    }

    // The file with its lines from `count` on left out and line n set to text (1-based).
    std::vector<std::string> changedFile(std::vector<std::pair<int, std::string>> changes,
                                         std::size_t count = 141) {
        std::vector<std::string> lines = defaultFile();
        for (const auto& [n, text] : changes)
            lines[static_cast<std::size_t>(n - 1)] = text;
        lines.resize(count);
        return lines;
    }

private:
    std::vector<std::string> defaults_;
};

std::string newFeaturesMessage() {
    return "New Features!\r\rNew Scorebug for displaying scores and stats in your streaming videos. (See "
           "Prefs)\r\rYou can now choose from 10 different scoring modes from Basic to Expert. [default is "
           "Expert mode]\r\rSee [Prefs][Display/Scoring Modes] to select\r\rAlso: Putbacks will now be "
           "automatically marked on the floor behind the ridazi speeding up data entry.  This feature is "
           "turned [ON] by default.  If you want to enter the putback location, click the spot on the floor "
           "first, then click the [P] Made or [P] Missed buttons.  See Prefs: AutoComplete to turn this "
           "option off.";
}

TEST_F(PrefsFileTest, AnEmptyFolderGivesTheDesignDefaultsAndClosingTheGameWindowWritesThem) {
    EXPECT_EQ(frmPrefs->cmbPartners.listCount(), 14);
    EXPECT_EQ(frmPrefs->cmbPartners.list(13), "Sportzcast");
    EXPECT_EQ(frmPrefs->cmbPartners.listIndex(), 0);
    EXPECT_EQ(frmPrefs->cmbPartners.text(), "Vornel LIVE");
    // The record's colours and grid font reach the game window.
    EXPECT_EQ(frmGames->GridEvents[0].backColor(), 0xC0C0C0u);
    EXPECT_EQ(frmGames->StatGrid[0].backColor(), 0xE6E6E6u);
    EXPECT_EQ(frmGames->StatGrid[1].backColor(), 0xE6E6E6u);
    EXPECT_EQ(frmGames->gridCodes.backColor(), 0xC0C0C0u);
    EXPECT_EQ(frmGames->GridFourFactors.foreColor(), 0x333639u);
    EXPECT_EQ(frmGames->StatGrid[1].font().size, 10.0f);
    EXPECT_EQ(frmGames->GridFourFactors.font().size, 8.0f);
    EXPECT_TRUE(frmGames->mnuFirstGame[7].checked()) << "\"Abrv\" is on by design";
    EXPECT_FALSE(fs::exists(clockPath())) << "loading writes nothing";

    closeGameWindow();
    EXPECT_FALSE(frmPrefs.isLoaded());
    const std::vector<std::string> lines = clockLines();
    ASSERT_EQ(lines.size(), 141u);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, " 0 "},
        {6, " 1 "},
        {14, " 0 "},
        {48, " 0 "},
        {49, "4"},
        {50, "8"},
        {61, ""},
        {63, ""},
        {64, ""},
        {67, ""},
        {70, ""},
        {71, "username"},
        {75, " 1 "},
        {82, " 1 "},
        {83, "C:\\RIDAZI\\"},
        {86, "0"},
        {89, " 0 "},
        {91, " 15132390 "},
        {93, " 12632256 "},
        {95, " 3356217 "},
        {97, " 13761274 "},
        {98, "10"},
        {105, " 0 "},
        {110, " 1 "},
        {111, "5"},
        {126, "jpg"},
        {127, "jpg"},
        {128, " 0 "},
        {129, "Optional [Set Scoring Mode]"},
        {130, "http://"},  // the first target, "Vornel LIVE", shows the game's stream address
        {134, " 0 "},
        {135, " 0 "},
        {138, " 0 "},
        {139, " 1 "},
        {140, " 0 "},
        {141, " 0 "},
    };
    for (const auto& [n, text] : expected)
        EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], text) << "line " << n;
}

TEST_F(PrefsFileTest, SavingAndLoadingGiveEveryStoredMemberBack) {
    FrmPrefs& f = *frmPrefs;
    // A target that leaves the stream link alone when the load chooses it again.
    f.cmbPartners.setListIndex(11);  // "Local File HTML"
    f.chkLiveSettings[2].setValue(1);
    f.chkLiveSettings[5].setValue(0);
    f.chkLiveSettings[35].setValue(2);
    f.chkLiveSettings[49].setValue(0);
    f.chkLiveSettings[88].setValue(1);
    f.chkLiveSettings[92].setValue(0);
    f.chkLiveSettings[84].setValue(0);  // not stored
    f.txtLiveSettings[0].setText("6");
    f.txtLiveSettings[15].setText("6:45 PM");
    f.txtLiveSettings[22].setText("a,b");
    f.txtLiveSettings[26].setText("D:\\Stats \"live\"\\");
    f.txtLiveSettings[30].setText("12");
    f.txtLiveSettings[31].setText("9");  // not stored
    f.pctFloors[0].setTag("3");
    f.lblColor[1].setBackColor(rt::rgb(1, 2, 3));
    f.lblColor[7].setBackColor(0x80000005u);
    f.chkPlayerStats[0].setValue(1);
    f.chkPlayerStats[4].setValue(0);
    f.cmbPlayers.setText("4");
    f.cmbPhotoFormat[1].setText("png");
    f.cmbScoringModes.setText("9. Expert");
    f.lblPartnerLink.setCaption("https://video.example/live?id=7");
    f.chkLiveSettings[47].setForeColor(0xFFu);
    closeGameWindow();
    const std::vector<std::string> lines = clockLines();
    ASSERT_EQ(lines.size(), 141u);
    EXPECT_EQ(lines[70], "a,b") << "line 71 holds the text as it stands";
    EXPECT_EQ(lines[96], "-2147483643 ") << "a system colour keeps its sign";

    FrmPrefs& g = *frmPrefs;
    EXPECT_EQ(g.chkLiveSettings[2].value(), 1);
    EXPECT_EQ(g.chkLiveSettings[5].value(), 0);
    EXPECT_EQ(g.chkLiveSettings[35].value(), 2);
    EXPECT_EQ(g.chkLiveSettings[49].value(), 0);
    EXPECT_EQ(g.chkLiveSettings[88].value(), 1);
    EXPECT_EQ(g.chkLiveSettings[92].value(), 0);
    EXPECT_EQ(g.chkLiveSettings[84].value(), 1) << "design default";
    EXPECT_EQ(g.txtLiveSettings[0].text(), "6");
    EXPECT_EQ(g.txtLiveSettings[15].text(), "6:45 PM");
    EXPECT_EQ(g.txtLiveSettings[22].text(), "a,b");
    EXPECT_EQ(g.txtLiveSettings[26].text(), "D:\\Stats \"live\"\\");
    EXPECT_EQ(g.txtLiveSettings[30].text(), "12");
    EXPECT_EQ(g.txtLiveSettings[31].text(), "5") << "design default";
    EXPECT_EQ(g.pctFloors[0].tag(), "3");
    EXPECT_EQ(g.lblColor[1].backColor(), rt::rgb(1, 2, 3));
    EXPECT_EQ(g.lblColor[7].backColor(), 0x80000005u);
    EXPECT_EQ(g.chkPlayerStats[0].value(), 1);
    EXPECT_EQ(g.chkPlayerStats[4].value(), 0);
    EXPECT_EQ(g.cmbPlayers.text(), "4");
    EXPECT_EQ(g.cmbPhotoFormat[1].text(), "png");
    EXPECT_EQ(g.cmbScoringModes.text(), "9. Expert");
    EXPECT_EQ(g.cmbPartners.text(), "Local File HTML");
    EXPECT_EQ(g.lblPartnerLink.caption(), "https://video.example/live?id=7");
    EXPECT_EQ(g.chkLiveSettings[47].foreColor(), 0xFFu);
    // Applied to the game window as well.
    EXPECT_EQ(frmGames->StatGrid[0].backColor(), rt::rgb(1, 2, 3));
    EXPECT_EQ(frmGames->gridCodes.font().size, 12.0f);
    EXPECT_EQ(frmGames->GridFourFactors.font().size, 10.0f);
}

TEST_F(PrefsFileTest, TheStreamLinkPlaceholderIsStoredAsAnEmptyLine) {
    frmPrefs->cmbPartners.setListIndex(8);  // "XML/Scorebar" leaves the link alone
    frmPrefs->lblPartnerLink.setCaption("http://  < click here to add streaming url >");
    closeGameWindow();
    EXPECT_EQ(clockLines()[129], "");
    EXPECT_EQ(frmPrefs->lblPartnerLink.caption(), "");
}

TEST_F(PrefsFileTest, AFileEndingEarlyKeepsWhatItHolds) {
    struct Case {
        std::size_t lines;
        bool message;
    };
    for (const Case c : {Case{75, true}, Case{60, false}}) {
        SCOPED_TRACE(c.lines);
        // Tablet mode on, line 75 (Show Check-In Sub Bar) off, line 76 (Bold Font) off.
        writeClock(changedFile({{1, " 1 "}, {49, "6"}, {60, "9"}, {75, " 0 "}, {76, " 0 "}}, c.lines));
        if (c.message) driver().answerMsgBox(forms::vbOK);
        FrmPrefs& f = *frmPrefs;
        EXPECT_EQ(f.chkLiveSettings[0].value(), 1);
        EXPECT_EQ(f.txtLiveSettings[0].text(), "6");
        EXPECT_EQ(f.txtLiveSettings[11].text(), "9");
        EXPECT_EQ(f.chkLiveSettings[48].value(), c.message ? 0 : 1);
        EXPECT_EQ(f.chkLiveSettings[49].value(), 1) << "line 76 was not read";
        // The tablet switch follows only a complete first block.
        EXPECT_EQ(f.chkTablet.value(), c.message ? 1 : 0);
        EXPECT_EQ(frmGames->mnuGameMode[4].checked(), c.message);
        EXPECT_EQ(frmPrefs->cmbPartners.listIndex(), 0) << "the record is applied all the same";
        if (c.message) {
            ASSERT_EQ(driver().messages().size(), 1u);
            EXPECT_EQ(driver().messages()[0].prompt, newFeaturesMessage());
            EXPECT_EQ(driver().messages()[0].title, "ZarvoStats");
            EXPECT_EQ(driver().messages()[0].flags, forms::vbOKOnly);
        } else {
            EXPECT_EQ(driver().messages().size(), 1u) << "no message of its own";
        }
        closeGameWindow();
    }
}

TEST_F(PrefsFileTest, ACheckBoxLineIsReadByItsLeadingNumber) {
    struct Case {
        const char* line20;
        int expected;        // chkLiveSettings(19)
        bool readingGoesOn;  // line 21 " 1 " reaches chkLiveSettings(20)
    };
    for (const Case c :
         {Case{" 3 ", 1, false}, Case{"abc", 0, true}, Case{"-1", 1, false}, Case{"1.5", 2, true},
          Case{"0.5", 0, true}, Case{"  1 , \"x\"", 1, true}, Case{"70000", 1, false}}) {
        SCOPED_TRACE(c.line20);
        writeClock(changedFile({{18, " 1 "}, {20, c.line20}, {21, " 1 "}, {49, "6"}}));
        FrmPrefs& f = *frmPrefs;
        EXPECT_EQ(f.chkLiveSettings[17].value(), 1) << "lines before it are applied";
        EXPECT_EQ(f.chkLiveSettings[19].value(), c.expected);
        EXPECT_EQ(f.chkLiveSettings[20].value(), c.readingGoesOn ? 1 : 0);
        EXPECT_EQ(f.txtLiveSettings[0].text(), c.readingGoesOn ? "6" : "4");
        EXPECT_TRUE(driver().messages().empty()) << "the first block stops silently";
        closeGameWindow();
    }
}

TEST_F(PrefsFileTest, ARefusedNewerSettingStopsTheReadingWithTheNewFeaturesMessage) {
    struct Case {
        int line;
        const char* text;
    };
    // Each refusal leaves line 141 (Clear Team Fouls at Qtr, " 1 " in the file) at its default.
    for (const Case c : {Case{91, " -1 "}, Case{92, "99999999999"}, Case{140, "blue"}, Case{131, " 5 "}}) {
        SCOPED_TRACE(c.line);
        writeClock(changedFile({{c.line, c.text}, {141, " 1 "}}));
        const std::size_t shown = driver().messages().size();
        driver().answerMsgBox(forms::vbOK);
        EXPECT_EQ(frmPrefs->chkLiveSettings[94].value(), 0);
        ASSERT_EQ(driver().messages().size(), shown + 1);
        EXPECT_EQ(driver().messages().back().prompt, newFeaturesMessage());
        closeGameWindow();
    }
}

TEST_F(PrefsFileTest, TheStoredLiveOutputTargetIsChosenAgain) {
    struct Case {
        const char* line74;
        int index;
        const char* text;
    };
    for (const Case c :
         {Case{" 13", 13, "Sportzcast"}, Case{" 3", 3, "Vornel/XML"}, Case{"20", -1, "Vornel API"}}) {
        SCOPED_TRACE(c.line74);
        writeClock(changedFile({{74, c.line74}}));
        EXPECT_EQ(frmPrefs->cmbPartners.listIndex(), c.index);
        EXPECT_EQ(frmPrefs->cmbPartners.text(), c.text);
        closeGameWindow();
    }
}

TEST_F(PrefsFileTest, GridFontSizesApplyOnlyBetweenThreeAndTwentyThree) {
    struct Case {
        const char* line98;
        float grids;
        float factors;
    };
    defaultFile();
    for (const Case c : {Case{"24", 7.0f, 5.0f}, Case{"2", 7.0f, 5.0f}, Case{"3", 3.0f, 1.0f}}) {
        SCOPED_TRACE(c.line98);
        frmGames->GridEvents[0].setFontSize(7);
        frmGames->GridFourFactors.setFontSize(5);
        ASSERT_TRUE(frmPrefs.unload());
        writeClock(changedFile({{98, c.line98}}));
        frmPrefs->chkLiveSettings[0].value();
        EXPECT_EQ(frmGames->GridEvents[0].font().size, c.grids);
        EXPECT_EQ(frmGames->GridFourFactors.font().size, c.factors);
    }
}

TEST_F(PrefsFileTest, QuickClickAsksAtEveryCreationAndNoTurnsItOff) {
    const std::string question =
        "The setting [for +1 to any stat box you click] is set to [ON] in the preferences.  This can lead to "
        "stat keeping errors if you are not careful when adjusting stats.  We recommend you turn this "
        "feature "
        "off.\r\rDo you want to leave this option on?";
    writeClock(changedFile({{14, " 1 "}}));
    driver().answerMsgBox(forms::vbYes);
    EXPECT_EQ(frmPrefs->chkLiveSettings[13].value(), 1);
    closeGameWindow();
    EXPECT_EQ(clockLines()[13], " 1 ");
    driver().answerMsgBox(forms::vbNo);
    EXPECT_EQ(frmPrefs->chkLiveSettings[13].value(), 0);
    closeGameWindow();
    EXPECT_EQ(clockLines()[13], " 0 ");
    ASSERT_EQ(driver().messages().size(), 2u);
    for (const auto& m : driver().messages()) {
        EXPECT_EQ(m.prompt, question);
        EXPECT_EQ(m.title, "Quick Click is ON");
        EXPECT_EQ(m.flags & 7, forms::vbYesNo);
    }
}

TEST_F(PrefsFileTest, SwitchesFilledFromTheFileSeeTheLoadingMarkButTheQuickClickAnswerDoesNot) {
    const std::vector<std::string> lines = changedFile({{3, " 1 "}, {14, " 1 "}});
    ASSERT_TRUE(frmGames->isLoaded());  // the game window, with its preferences window, is open before
    writeClock(lines);
    driver().answerMsgBox(forms::vbNo);
    // A window of our own, so that its switches report to the test from the start.
    auto window = std::make_unique<FrmPrefs>();
    FrmPrefs& f = *window;
    std::vector<std::pair<int, bool>> seen;
    forms::wire(f.chkLiveSettings, &forms::CheckBox::Click,
                [&](int index) { seen.emplace_back(index, f.LoadingSettings); });
    forms::loadForm(std::move(window));
    const std::vector<std::pair<int, bool>> expected = {{2, true}, {13, true}, {13, false}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(f.LoadingSettings);
}

TEST_F(PrefsFileTest, WithoutAnOpenTeamNothingIsReadOrWritten) {
    writeClock({" 1 "});
    team().TeamFile = "";
    team().TeamBase = "Old";
    EXPECT_EQ(frmPrefs->chkLiveSettings[0].value(), 0);
    frmPrefs->chkLiveSettings[3].setValue(1);
    closeGameWindow();
    EXPECT_EQ(clockLines(), std::vector<std::string>{" 1 "});
    EXPECT_EQ(team().TeamBase, "Old");
    team().TeamFile = "Lions.tm";
    frmPrefs->chkLiveSettings[0].value();
    EXPECT_EQ(team().TeamBase, "Lions");
}

TEST_F(PrefsFileTest, PasswordsLiveInTheSecretStoreNeverInTheFile) {
    for (int box : {18, 21}) {
        SCOPED_TRACE(box);
        const std::string password = "Tr1cky pass,word" + std::to_string(box);
        EXPECT_EQ(frmPrefs->txtLiveSettings[box].passwordChar(), "*");
        frmPrefs->txtLiveSettings[box].setText(password);
        closeGameWindow();
        EXPECT_EQ(clockLines()[static_cast<std::size_t>(box + 48)], Marker);
        EXPECT_EQ(frmPrefs->txtLiveSettings[box].text(), password) << "back after a restart";
        closeGameWindow();

        // Nothing the program wrote or showed holds it, but the secrets file.
        const fs::path secrets = sys::secretStore().path();
        for (const auto& entry : fs::recursive_directory_iterator(environment().root())) {
            if (!entry.is_regular_file() || fs::equivalent(entry.path(), secrets)) continue;
            EXPECT_EQ(readBytes(entry.path()).find(password), std::string::npos) << entry.path();
        }
        for (const auto& m : driver().messages())
            EXPECT_EQ(m.prompt.find(password), std::string::npos);
        struct stat st {};
        ASSERT_EQ(::stat(secrets.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        // An emptied password leaves the store too.
        frmPrefs->txtLiveSettings[box].setText("");
        closeGameWindow();
        EXPECT_EQ(clockLines()[static_cast<std::size_t>(box + 48)], "");
        EXPECT_EQ(readBytes(secrets).find(password), std::string::npos);
    }
}

TEST_F(PrefsFileTest, AnOlderFilesPlainPasswordIsReadAndMovedOnTheNextSave) {
    writeClock(changedFile({{70, "plainOld#1"}}));
    EXPECT_EQ(frmPrefs->txtLiveSettings[21].text(), "plainOld#1");
    closeGameWindow();
    EXPECT_EQ(readBytes(clockPath()).find("plainOld#1"), std::string::npos);
    EXPECT_EQ(clockLines()[69], Marker);
    EXPECT_EQ(frmPrefs->txtLiveSettings[21].text(), "plainOld#1");
}

TEST_F(PrefsFileTest, AFailedSaveLeavesThePreviousFileWholeAndSaysSo) {
    writeClock(changedFile({{3, " 1 "}}));
    const std::string before = readBytes(clockPath());
    frmPrefs->chkLiveSettings[4].setValue(1);
    frmPrefs->txtLiveSettings[21].setText("NotInTheBox9");
    fs::permissions(clockPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    driver().answerMsgBox(forms::vbOK);
    closeGameWindow();
    EXPECT_FALSE(frmPrefs.isLoaded()) << "the window unloads all the same";
    EXPECT_EQ(readBytes(clockPath()), before);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_EQ(driver().messages()[0].title, "Warning ! Error #  75 encountered during execution");
    EXPECT_EQ(driver().messages()[0].prompt.find("NotInTheBox9"), std::string::npos);
    // No stray temporary file beside it.
    for (const auto& entry : fs::directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
