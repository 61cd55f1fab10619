// The efficiency formula editor and mvp.dat: loading, presets, the spin keys, saving and
// cancelling, and a save that cannot write the file.
#include "reports/frmmvp.h"
#include "console/console_state.h"
#include "core/mvp_state.h"
#include "core/stat_column_names.h"
#include "core/stat_state.h"
#include "platform/forms/keys.h"
#include "platform/testkit/expect_file.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string Fixtures = std::string(TAVRIX_FIXTURES) + "/mvp/";

class MvpTest : public testkit::ProgramTest {
protected:
    std::string mvpPath() { return dataDir() + "mvp.dat"; }
    void putFile(const std::string& fixture) {
        testkit::writeBytes(mvpPath(), testkit::readBytes(Fixtures + fixture));
    }
    void putText(const std::string& text) { testkit::writeBytes(mvpPath(), text); }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        const std::string bytes = testkit::readBytes(mvpPath());
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            out.push_back(bytes.substr(start, end - start));
        EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
        return out;
    }
    std::string box(int i) { return frmMVP->txtRunsGiven[i].text(); }
    double weight(int i) { return mvp().MvpWeights[static_cast<std::size_t>(i)]; }
    void press(MvpCommand c) { frmMVP->Command1[c].setValue(true); }
};

TEST_F(MvpTest, WithoutAFileTheTendexPresetShowsAndSaveWritesIt) {
    frmMVP->show();
    for (auto [column, text] : std::vector<std::pair<int, const char*>>{
             {3, "0"}, {4, "-1"}, {5, "2"}, {7, "3"}, {12, "1"}, {32, "0"}, {52, "-1"}, {55, "1"}, {62, "0"}})
        EXPECT_EQ(box(column), text) << column;
    EXPECT_FALSE(std::filesystem::exists(mvpPath()));
    EXPECT_EQ(weight(5), 0);  // nothing written yet: the weights in effect stay

    press(MvpSave);
    EXPECT_FALSE(frmMVP.isLoaded());
    EXPECT_EQ(lines().size(), 64u);
    testkit::expectFileEquals(mvpPath(), Fixtures + "tendex_new.dat");
    EXPECT_EQ(weight(5), 2);
    EXPECT_EQ(weight(4), -1);
    EXPECT_EQ(weight(3), 0);
}

TEST_F(MvpTest, CancelWithoutAFileWritesNothing) {
    frmMVP->show();
    press(MvpCancel);
    EXPECT_FALSE(frmMVP.isLoaded());
    EXPECT_FALSE(std::filesystem::exists(mvpPath()));
}

TEST_F(MvpTest, LoadingReadsWeightsOptionsAndHiddenBoxes) {
    stats().StatDefs.redim(78, 4);
    stats().StatDefs(PF, StatDescription) = "Personal Fouls";
    stats().StatDefs(FGA2, StatDescription) = "2pt Attempts";
    putFile("custom_options.dat");
    frmMVP->show();
    EXPECT_EQ(frmMVP->lblOptStats[3].caption(), "Personal Fouls");
    EXPECT_EQ(frmMVP->lblOptStats[4].caption(), "2pt Shots Missed");
    EXPECT_EQ(frmMVP->lblOptStats[10].caption(), "");  // a description that is empty
    EXPECT_EQ(box(3), "-.5");
    EXPECT_EQ(box(20), "abc");
    EXPECT_EQ(weight(3), -0.5);
    EXPECT_EQ(weight(14), 7);  // hidden boxes take part too
    EXPECT_EQ(weight(20), 0);  // no number
    EXPECT_TRUE(frmMVP->chkDividebyMin.value());
    EXPECT_FALSE(frmMVP->chkDividebyGames.value());
    EXPECT_EQ(mvp().EffDivideByMin, "True");
    EXPECT_EQ(mvp().EffDivideByGames, "False");

    // Saved unchanged, hidden boxes and the text that is no number included.
    press(MvpSave);
    testkit::expectFileEquals(mvpPath(), Fixtures + "custom_options.dat");
}

TEST_F(MvpTest, LabelsKeepTheirMarkWithoutDescriptions) {
    frmMVP->show();
    EXPECT_EQ(frmMVP->lblOptStats[3].caption(), "( )");
    EXPECT_EQ(frmMVP->lblOptStats[21].caption(), "Field Goals Missed");
    EXPECT_EQ(frmMVP->lblOptStats[8].caption(), "Free Throws Missed");
    press(MvpCancel);
}

TEST_F(MvpTest, EmptyWeightLinesLoadAsZeroAndSaveAsZero) {
    std::string text;
    for (int i = 1; i <= 62; ++i)
        text += (i == 5 ? "2" : "") + std::string("\r\n");
    putText(text);
    frmMVP->show();
    EXPECT_EQ(box(1), "0");
    EXPECT_EQ(box(5), "2");
    // Exactly 62 lines: both options stay off.
    EXPECT_FALSE(frmMVP->chkDividebyMin.value());
    EXPECT_EQ(mvp().EffDivideByMin, "");
    press(MvpSave);
    auto saved = lines();
    ASSERT_EQ(saved.size(), 64u);
    EXPECT_EQ(saved[0], "0");
    EXPECT_EQ(saved[4], "2");
    EXPECT_EQ(saved[62], "");
    EXPECT_EQ(saved[63], "");
}

TEST_F(MvpTest, AShortFileShowsThePresetAndKeepsTheOptions) {
    putText("5\r\n5\r\n");
    mvp().EffDivideByGames = "True";
    frmMVP->show();
    EXPECT_EQ(box(1), "0");
    EXPECT_EQ(box(5), "2");
    press(MvpSave);
    auto saved = lines();
    ASSERT_EQ(saved.size(), 64u);
    EXPECT_EQ(saved[63], "True");
}

// Each preset over a loaded file: every box is set, the hidden ones to "0" too.
struct PresetCase {
    const char* name;
    MvpCommand preset;
    int consoleActive;
    std::vector<std::pair<int, const char*>> boxes;
};

class MvpPresetTest : public MvpTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(MvpPresetTest, Boxes) {
    const PresetCase& c = GetParam();
    putFile("custom_options.dat");
    consoleState().ConsoleActive = static_cast<std::int16_t>(c.consoleActive);
    frmMVP->show();
    press(c.preset);
    EXPECT_EQ(box(14), "0");
    EXPECT_EQ(box(3), "0");
    for (auto [column, text] : c.boxes)
        EXPECT_EQ(box(column), text) << column;
    // Presets leave the options alone.
    EXPECT_TRUE(frmMVP->chkDividebyMin.value());
    press(MvpCancel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvpPresetTest,
    ::testing::Values(
        PresetCase{
            "Tendex", MvpTendex, 0, {{4, "-1"}, {5, "2"}, {6, "-1"}, {12, "1"}, {43, "0"}, {52, "-1"}}},
        PresetCase{
            "Abcd",
            MvpAbcd,
            0,
            {{5, "4"}, {7, "5"}, {10, "2"}, {11, "2"}, {12, "1.5"}, {52, "-2"}, {53, "1.5"}, {55, "2"}}},
        PresetCase{"Novarel",
                   MvpNovarel,
                   0,
                   {{6, "-.75"}, {8, "-.5"}, {32, "1"}, {43, ".5"}, {54, "1.5"}, {56, "-.5"}, {55, "1"}}},
        PresetCase{"NovarelWhileTheConsoleScores",
                   MvpNovarel,
                   1,
                   {{6, "-.75"}, {32, "0"}, {43, "0"}, {54, "0"}, {56, "0"}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MvpTest, CancelAfterAPresetKeepsFileAndWeights) {
    putFile("custom_options.dat");
    const std::string before = testkit::readBytes(mvpPath());
    frmMVP->show();
    press(MvpNovarel);
    press(MvpCancel);
    EXPECT_EQ(testkit::readBytes(mvpPath()), before);
    EXPECT_EQ(weight(3), -0.5);
    EXPECT_EQ(weight(5), 2);
    EXPECT_EQ(weight(56), 0);
    // The next opening starts unmarked and from the file.
    frmMVP->show();
    EXPECT_EQ(frmMVP->Command1[MvpSave].tag(), "");
    EXPECT_EQ(box(3), "-.5");
    press(MvpCancel);
}

TEST_F(MvpTest, TheCloseBoxSavesAsSaveDoes) {
    frmMVP->show();
    frmMVP->txtRunsGiven[3].setText("-2");
    EXPECT_TRUE(frmMVP->userClose());
    EXPECT_EQ(lines().at(2), "-2");
    EXPECT_EQ(weight(3), -2);
}

TEST_F(MvpTest, RefreshWithoutShowingCreatesTheFile) {
    (void)frmMVP->txtRunsGiven[1];
    frmMVP.unload();
    testkit::expectFileEquals(mvpPath(), Fixtures + "tendex_new.dat");
}

TEST_F(MvpTest, OptionChecksSetTheOptionsAndTheirLines) {
    frmMVP->show();
    frmMVP->chkDividebyGames.userClick();
    EXPECT_EQ(mvp().EffDivideByGames, "True");
    frmMVP->chkDividebyMin.userClick();
    frmMVP->chkDividebyMin.userClick();
    EXPECT_EQ(mvp().EffDivideByMin, "False");
    press(MvpSave);
    auto saved = lines();
    EXPECT_EQ(saved.at(62), "False");
    EXPECT_EQ(saved.at(63), "True");
}

// The spin bar and the arrow keys step the box the mouse last passed over.
struct SpinCase {
    const char* name;
    const char* start;
    int key;
    const char* shown;
};

class MvpSpinTest : public MvpTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(MvpSpinTest, Steps) {
    const SpinCase& c = GetParam();
    frmMVP->show();
    forms::TextBox& box11 = frmMVP->txtRunsGiven[11];
    box11.setText(c.start);
    ASSERT_FALSE(frmMVP->vscrollRunsGiven[0].visible());
    box11.userMouseMove(0, 0, 10, 10);
    EXPECT_TRUE(frmMVP->vscrollRunsGiven[0].visible());
    EXPECT_EQ(frmMVP->vscrollRunsGiven[0].left(), box11.left() + box11.width());
    // The key acts on the box beside the spin bar, whichever box has the focus.
    frmMVP->txtRunsGiven[12].userKey(c.key);
    EXPECT_EQ(box11.text(), c.shown);
    EXPECT_EQ(frmMVP->vscrollRunsGiven[0].value(), 0);
    press(MvpCancel);
}

INSTANTIATE_TEST_SUITE_P(Cases, MvpSpinTest,
                         ::testing::Values(SpinCase{"UpFromOneAndAHalf", "1.5", forms::vbKeyUp, "2.5"},
                                           SpinCase{"DownFromZero", "0", forms::vbKeyDown, "-1"},
                                           SpinCase{"UpFromMinusThreeQuarters", "-.75", forms::vbKeyUp,
                                                    "0.25"},
                                           SpinCase{"UpFromText", "abc", forms::vbKeyUp, "1"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MvpTest, TheSpinBarsArrowsStepByOne) {
    frmMVP->show();
    frmMVP->txtRunsGiven[5].userMouseMove(0, 0, 1, 1);
    frmMVP->vscrollRunsGiven[0].userScroll(1);
    frmMVP->vscrollRunsGiven[0].userScroll(1);
    EXPECT_EQ(box(5), "4");
    frmMVP->vscrollRunsGiven[0].userScroll(-1);
    EXPECT_EQ(box(5), "3");
    press(MvpCancel);
}

TEST_F(MvpTest, AFailedWriteKeepsTheOldFileAndTheWeightsInEffect) {
    putFile("custom_options.dat");
    const std::string before = testkit::readBytes(mvpPath());
    ASSERT_EQ(::chmod(mvpPath().c_str(), 0444), 0);
    frmMVP->show();
    press(MvpAbcd);
    driver().answerMsgBox(forms::vbOK);
    press(MvpSave);
    EXPECT_FALSE(frmMVP.isLoaded());
    EXPECT_EQ(testkit::readBytes(mvpPath()), before);
    EXPECT_EQ(weight(3), -0.5);
    EXPECT_EQ(weight(5), 2);
    EXPECT_EQ(weight(14), 7);
    ASSERT_EQ(driver().messages().size(), 1u);
    EXPECT_NE(driver().messages()[0].title.find("75"), std::string::npos);
}

}  // namespace
