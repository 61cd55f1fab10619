// The grid colour palette: a swatch's colour goes to its grid of the game window, the reset
// swatches give the four grid backgrounds one preset.
#include "game/frmgames.h"
#include "platform/testkit/program_test.h"
#include "shell/frmprefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PaletteTest = testkit::ProgramTest;

constexpr rt::Color Chosen = 0x123456;
constexpr rt::Color LightGrey = 0xE6E6E6;   // 230, 230, 230
constexpr rt::Color Silver = 0xC0C0C0;      // 192, 192, 192
constexpr rt::Color Ivory = 0xEBFEFE;       // 254, 254, 235
constexpr rt::Color FontDesign = 0x333639;  // 57, 54, 51

struct GridColor {
    std::string grid;
    bool fore;  // ForeColor, else BackColor
};

rt::Color colorOf(const GridColor& g) {
    FrmGames& games = frmGames.get();
    forms::Control* grid = g.grid == "GridEvents"  ? static_cast<forms::Control*>(&games.GridEvents[0])
                           : g.grid == "StatGrid0" ? &games.StatGrid[0]
                           : g.grid == "StatGrid1" ? &games.StatGrid[1]
                           : g.grid == "gridCodes" ? static_cast<forms::Control*>(&games.gridCodes)
                                                   : &games.GridFourFactors;
    return g.fore ? grid->foreColor() : grid->backColor();
}

const std::vector<GridColor>& allGridColors() {
    static const std::vector<GridColor> all = {
        {"GridEvents", false}, {"StatGrid0", false}, {"StatGrid1", false},
        {"gridCodes", false},  {"GridEvents", true}, {"StatGrid0", true},
        {"StatGrid1", true},   {"gridCodes", true},  {"GridFourFactors", true}};
    return all;
}

std::vector<rt::Color> snapshot() {
    std::vector<rt::Color> colors;
    for (const GridColor& g : allGridColors())
        colors.push_back(colorOf(g));
    return colors;
}

TEST_F(PaletteTest, EachSwatchColoursItsGrids) {
    struct Case {
        int swatch;
        std::vector<GridColor> driven;
    };
    const Case cases[] = {
        {1, {{"StatGrid0", false}}},
        {2, {{"StatGrid1", false}}},
        {3, {{"gridCodes", false}}},
        {4, {{"GridEvents", false}}},
        {5,
         {{"GridEvents", true},
          {"StatGrid0", true},
          {"StatGrid1", true},
          {"gridCodes", true},
          {"GridFourFactors", true}}},
        {6, {}},
    };
    for (const Case& c : cases) {
        testkit::resetProgram();
        const std::vector<rt::Color> before = snapshot();
        driver().answerColor(Chosen);
        frmPrefs->lblColor[c.swatch].Click();
        ASSERT_FALSE(driver().dialogs().empty());
        EXPECT_EQ(driver().dialogs().back().title, "Color: ");
        EXPECT_EQ(frmPrefs->lblColor[c.swatch].backColor(), Chosen) << c.swatch;
        EXPECT_EQ(frmPrefs->lblColor[c.swatch].foreColor(), Chosen) << c.swatch;
        for (size_t k = 0; k < allGridColors().size(); ++k) {
            const GridColor& g = allGridColors()[k];
            bool isDriven = false;
            for (const GridColor& d : c.driven)
                isDriven = isDriven || (d.grid == g.grid && d.fore == g.fore);
            EXPECT_EQ(colorOf(g), isDriven ? Chosen : before[k])
                << "swatch " << c.swatch << ", " << g.grid << (g.fore ? " text" : " background");
        }
    }
}

TEST_F(PaletteTest, DialogOpensOnTheSwatchFill) {
    driver().answerColor(Chosen);
    frmPrefs->lblColor[3].Click();
    EXPECT_EQ(frmGames->CMDialog1.color(), Chosen);
    EXPECT_TRUE(frmGames->CMDialog1.cancelError());
    driver().answerColorCancel();
    frmPrefs->lblColor[4].Click();
    EXPECT_EQ(frmGames->CMDialog1.color(), Silver) << "swatch 4's fill was offered";
}

TEST_F(PaletteTest, CancelChangesNothing) {
    frmGames->StatGrid[0].setBackColor(0x0000FF);
    const std::vector<rt::Color> before = snapshot();
    driver().answerColorCancel();
    frmPrefs->lblColor[1].Click();
    EXPECT_EQ(frmPrefs->lblColor[1].backColor(), LightGrey);
    EXPECT_EQ(frmPrefs->lblColor[1].foreColor(), rt::syscolor::WindowText);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PaletteTest, ChoosingTheColourLastGivenDoesNothing) {
    driver().answerColor(Chosen);
    frmPrefs->lblColor[2].Click();
    frmGames->StatGrid[1].setBackColor(0x00FF00);
    driver().answerColor(Chosen);
    frmPrefs->lblColor[2].Click();
    EXPECT_EQ(frmGames->StatGrid[1].backColor(), 0x00FF00u);

    // Just after start the font swatch remembers its design colour, whatever fill was stored.
    frmPrefs->lblColor[5].setBackColor(0x000080);
    frmGames->GridEvents[0].setForeColor(0x000080);
    driver().answerColor(FontDesign);
    frmPrefs->lblColor[5].Click();
    EXPECT_EQ(frmPrefs->lblColor[5].backColor(), 0x000080u);
    EXPECT_EQ(frmGames->GridEvents[0].foreColor(), 0x000080u);
}

TEST_F(PaletteTest, ResetGivesTheFourBackgroundsThePreset) {
    struct Case {
        int swatch;
        rt::Color preset;
    };
    for (const Case& c : {Case{8, Ivory}, Case{0, LightGrey}, Case{9, Silver}}) {
        testkit::resetProgram();
        driver().answerColor(Chosen);
        frmPrefs->lblColor[5].Click();
        driver().answerMsgBox(forms::vbOK);
        frmPrefs->lblColor[c.swatch].Click();
        ASSERT_FALSE(driver().messages().empty());
        const testkit::MsgBoxRecord& asked = driver().messages().back();
        EXPECT_EQ(asked.prompt, "OK to reset the grid background colors?");
        EXPECT_EQ(asked.title, "Reset Colors");
        EXPECT_EQ(asked.flags & 7, forms::vbOKCancel);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(frmPrefs->lblColor[i].backColor(), c.preset) << "swatch " << i;
        for (const char* grid : {"GridEvents", "StatGrid0", "StatGrid1", "gridCodes"})
            EXPECT_EQ(colorOf({grid, false}), c.preset) << grid << " after reset " << c.swatch;
        EXPECT_EQ(frmPrefs->lblColor[5].backColor(), Chosen) << "the text colour stays";
        EXPECT_EQ(colorOf({"StatGrid0", true}), Chosen);
        EXPECT_EQ(colorOf({"GridFourFactors", true}), Chosen);
    }
}

TEST_F(PaletteTest, ResetAnsweredWithCancelChangesNothing) {
    const std::vector<rt::Color> before = snapshot();
    driver().answerMsgBox(forms::vbCancel);
    frmPrefs->lblColor[8].Click();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(frmPrefs->lblColor[1].backColor(), LightGrey);
    EXPECT_EQ(frmPrefs->lblColor[4].backColor(), Silver);
}

}  // namespace
