// The layout helpers: skipped refusals of layout values, the recording of a window's controls and
// both proportional scalers, on a small window holding one control of each kind that matters.
#include "shell/control_layout.h"

#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/grid.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Found by argument lookup, so it lives beside the type.
void PrintTo(const ControlPosition& p, std::ostream* os) {
    *os << "{" << p.Left << ", " << p.Top << ", " << p.Width << ", " << p.Height << ", " << p.FontSize << "}";
}

namespace {

// Inner size 6000 x 4000 twips: the frame takes 120 across and 600 down.
class FrmScaled : public forms::Form {
public:
    forms::Menu mnuFile{this, "mnuFile"};
    forms::Label lblName{this, "lblName"};
    forms::ComboBox cboTeam{this, "cboTeam"};
    forms::Line linSide{this, "linSide"};
    forms::Line linArrow{this, "linArrow"};
    forms::Image imgLogo{this, "imgLogo"};
    forms::Timer tmrClock{this, "tmrClock"};
    forms::Grid gridCodes{this, "gridCodes"};
    forms::ControlArray<forms::Grid> GridEvents{this, "GridEvents"};
    forms::ListBox lstEvents{this, "lstEvents"};
    forms::ControlArray<forms::CommandButton> cmdLive{this, "cmdLive"};

    FrmScaled() : Form("frmScaled") {
        setNonClientSize(120, 600);
        move(0, 0, 6120, 4600);
        mnuFile.setCaption("&File");
        lblName.move(1000, 500, 2000, 300);
        lblName.setFontSize(10);
        cboTeam.move(200, 1000, 1500, 315);
        linSide.setX1(100), linSide.setY1(200), linSide.setX2(700), linSide.setY2(200);
        linArrow.setX1(700), linArrow.setY1(400), linArrow.setX2(100), linArrow.setY2(400);
        imgLogo.move(3000, 1200, 480, 480);
        imgLogo.setFontSize(12);
        tmrClock.move(60, 60);
        gridCodes.move(100, 2000, 2400, 900);
        GridEvents.create(0).move(2600, 2000, 2400, 900);
        GridEvents[0].setFontName("Arial");
        GridEvents[0].setFontSize(12);
        lstEvents.move(100, 3000, 2400, 600);
        lstEvents.setFontSize(10);
        cmdLive.create(3).move(2600, 3000, 1200, 450);
    }
};

struct Place {
    int left, top, width, height;
    float fontSize;
    bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Place& p) {
    return os << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ", " << p.fontSize
              << " pt";
}
Place placeOf(const forms::Control& c) { return {c.left(), c.top(), c.width(), c.height(), c.font().size}; }

struct Ends {
    int x1, y1, x2, y2;
    bool operator==(const Ends&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Ends& e) {
    return os << "(" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
}
Ends endsOf(const forms::Line& l) { return {l.x1(), l.y1(), l.x2(), l.y2()}; }

class ControlLayoutTest : public testkit::ProgramTest {
protected:
    forms::FormRef<FrmScaled> frm;
    ControlLayoutTable layout;

    void record() { SaveControlLayout(*frm, layout); }
    void resizeInner(int width, int height) { frm->move(0, 0, width + 120, height + 600); }
};

// ---- place(c) ----

struct PlaceCase {
    const char* name;
    std::function<void(Placement&, double)> assign;
    double value;
    Place expected;  // lblName afterwards; the next assignment (Top 700) has run in every case
    int error;
};

class PlaceValue : public ControlLayoutTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceValue, SkipsOnlyTheOriginalsRefusals) {
    const PlaceCase& c = GetParam();
    rt::Err().clear();
    Placement p = place(frm->lblName);
    c.assign(p, c.value);
    p.top(700);
    EXPECT_EQ(placeOf(frm->lblName), c.expected);
    EXPECT_EQ(rt::Err().number, c.error);
}

const auto setWidth = [](Placement& p, double v) { p.width(v); };
const auto setLeft = [](Placement& p, double v) { p.left(v); };
const auto setHeight = [](Placement& p, double v) { p.height(v); };

INSTANTIATE_TEST_SUITE_P(
    Layout, PlaceValue,
    ::testing::Values(PlaceCase{"NegativeWidth", setWidth, -15, {1000, 700, 2000, 300, 10}, 380},
                      PlaceCase{"NegativeHeight", setHeight, -0.6, {1000, 700, 2000, 300, 10}, 380},
                      PlaceCase{"WidthOver16Bits", setWidth, 40000, {1000, 700, 2000, 300, 10}, 6},
                      PlaceCase{"LeftBelow16Bits", setLeft, -32769, {1000, 700, 2000, 300, 10}, 6},
                      PlaceCase{"RoundsUpPastTheTop", setWidth, 32767.5, {1000, 700, 2000, 300, 10}, 6},
                      PlaceCase{"NormalWidth", setWidth, 2730, {1000, 700, 2730, 300, 10}, 0},
                      PlaceCase{"NegativeLeft", setLeft, -32768, {-32768, 700, 2000, 300, 10}, 0},
                      PlaceCase{"HalfRoundsToEven", setWidth, 2730.5, {1000, 700, 2730, 300, 10}, 0},
                      PlaceCase{"HalfRoundsUpToEven", setWidth, 2731.5, {1000, 700, 2732, 300, 10}, 0},
                      PlaceCase{"SmallNegativeWidthIsZero", setWidth, -0.4, {1000, 700, 0, 300, 10}, 0}),
    [](const auto& row) { return row.param.name; });

// ---- scaleFactors ----

struct FactorCase {
    const char* name;
    float base;
    int innerWidth;
    float factor;
};

class Factors : public ControlLayoutTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(Factors, WidthOverBaseForBothDirections) {
    layout.LayoutBaseWidth = GetParam().base;
    layout.LayoutBaseHeight = 1234;  // never read
    resizeInner(GetParam().innerWidth, 9000);
    const ScaleFactors f = scaleFactors(*frm, layout);
    EXPECT_EQ(f.width, GetParam().factor);
    EXPECT_EQ(f.height, GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Layout, Factors,
                         ::testing::Values(FactorCase{"NotRecorded", 0, 9000, 1.0f},
                                           FactorCase{"Wider", 6000, 9000, 1.5f},
                                           FactorCase{"Narrower", 8000, 6000, 0.75f},
                                           FactorCase{"SameSize", 6000, 6000, 1.0f}),
                         [](const auto& row) { return row.param.name; });

// ---- recording ----

TEST_F(ControlLayoutTest, RecordsEachControlInCollectionOrderWithWhatItHas) {
    record();
    const std::vector<ControlPosition> expected = {
        {0, 0, 0, 0, 0},                 // menu: no place, no font
        {1000, 500, 2000, 300, 10},      // label
        {200, 1000, 1500, 315, 8.25f},   // combo box
        {100, 200, 600, 0, 0},           // line left to right
        {700, 400, -600, 0, 0},          // line right to left
        {3000, 1200, 480, 480, 0},       // image: no font
        {60, 60, 0, 0, 0},               // timer: a place, no size
        {100, 2000, 2400, 900, 8.25f},   // codes grid
        {2600, 2000, 2400, 900, 12},     // GridEvents(0)
        {100, 3000, 2400, 600, 10},      // event list
        {2600, 3000, 1200, 450, 8.25f},  // cmdLive(3)
    };
    EXPECT_EQ(layout.positions, expected);
    EXPECT_EQ(layout.LayoutBaseWidth, 6000);
    EXPECT_EQ(layout.LayoutBaseHeight, 4000);
}

TEST_F(ControlLayoutTest, RecordingAgainReplacesTheTableAndTakesNewControls) {
    record();
    const std::vector<ControlPosition> first = layout.positions;
    record();
    EXPECT_EQ(layout.positions, first);

    frm->cmdLive.load(4).move(4000, 3000);
    resizeInner(7000, 5000);
    record();
    ASSERT_EQ(layout.positions.size(), first.size() + 1);
    EXPECT_EQ(layout.positions.back(), (ControlPosition{4000, 3000, 1200, 450, 8.25f}));
    EXPECT_EQ(layout.LayoutBaseWidth, 7000);
    EXPECT_EQ(layout.LayoutBaseHeight, 5000);
}

// ---- the generic scaler ----

TEST_F(ControlLayoutTest, TwiceTheWidthDoublesLeftsAndWidthsOnly) {
    record();
    resizeInner(12000, 4000);
    ScaleFormControls(*frm, layout);
    EXPECT_EQ(placeOf(frm->lblName), (Place{2000, 500, 4000, 300, 10}));
    EXPECT_EQ(placeOf(frm->cboTeam), (Place{400, 1000, 3000, 315, 8.25f}));
    EXPECT_EQ(endsOf(frm->linArrow), (Ends{1400, 400, 200, 400}));
}

TEST_F(ControlLayoutTest, HalfTheHeightHalvesTopsHeightsAndFontsButNotAComboHeight) {
    record();
    frm->cboTeam.setHeight(400);
    frm->imgLogo.setFontSize(14);
    resizeInner(6000, 2000);
    ScaleFormControls(*frm, layout);
    EXPECT_EQ(placeOf(frm->lblName), (Place{1000, 250, 2000, 150, 5}));
    EXPECT_EQ(placeOf(frm->cboTeam), (Place{200, 500, 1500, 400, 4.125f}));
    EXPECT_EQ(placeOf(frm->imgLogo), (Place{3000, 600, 480, 240, 14}))
        << "an image is never given a font size";
    EXPECT_EQ(frm->tmrClock.top(), 30);
}

TEST_F(ControlLayoutTest, ALineKeepsItsDirectionAndFollowsBothRatios) {
    record();
    resizeInner(9000, 4000);
    ScaleFormControls(*frm, layout);
    EXPECT_EQ(endsOf(frm->linSide), (Ends{150, 200, 1050, 200}));
    EXPECT_EQ(endsOf(frm->linArrow), (Ends{1050, 400, 150, 400}));
}

TEST_F(ControlLayoutTest, WithoutARecordingOrWithAnEntryOfZerosControlsStay) {
    resizeInner(12000, 8000);
    ScaleFormControls(*frm, layout);
    EXPECT_EQ(placeOf(frm->lblName), (Place{1000, 500, 2000, 300, 10}));

    record();
    layout.positions[1] = {};
    resizeInner(6000, 4000);
    ScaleFormControls(*frm, layout);
    EXPECT_EQ(placeOf(frm->lblName), (Place{1000, 500, 2000, 300, 10}));
    EXPECT_EQ(frm->lstEvents.left(), 50);
}

// ---- both scalers ----

using Scaler = void (*)(forms::Form&, const ControlLayoutTable&);
struct ScalerCase {
    const char* name;
    Scaler scale;
    Place tallerLabel;  // lblName after the window grew from 4000 to 6000 twips high only
};

class BothScalers : public ControlLayoutTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(BothScalers, LeaveAMinimizedWindowAlone) {
    record();
    resizeInner(12000, 8000);
    frm->setWindowState(forms::vbMinimized);
    GetParam().scale(*frm, layout);
    EXPECT_EQ(placeOf(frm->lblName), (Place{1000, 500, 2000, 300, 10}));
}

TEST_P(BothScalers, RestoreTheRecordingAtTheRecordedSize) {
    record();
    frm->lblName.move(10, 20, 30, 40);
    frm->lblName.setFontSize(20);
    frm->linArrow.setX2(5000);
    GetParam().scale(*frm, layout);
    EXPECT_EQ(placeOf(frm->lblName), (Place{1000, 500, 2000, 300, 10}));
    EXPECT_EQ(endsOf(frm->linArrow), (Ends{700, 400, 100, 400}));
}

TEST_P(BothScalers, FollowTheHeightOnlyWhenNotTheGameWindows) {
    record();
    resizeInner(6000, 6000);
    GetParam().scale(*frm, layout);
    EXPECT_EQ(placeOf(frm->lblName), GetParam().tallerLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, BothScalers,
    ::testing::Values(ScalerCase{"Generic", ScaleFormControls, {1000, 750, 2000, 450, 15}},
                      ScalerCase{"GameWindow", ScaleGameFormControls, {1000, 500, 2000, 300, 10}}),
    [](const auto& row) { return row.param.name; });

// ---- the game window's scaler ----

TEST_F(ControlLayoutTest, GameScalerScalesUniformlyByWidth) {
    record();
    resizeInner(9000, 4000);
    ScaleGameFormControls(*frm, layout);
    EXPECT_EQ(placeOf(frm->lblName), (Place{1500, 750, 3000, 450, 15}));
    EXPECT_EQ(endsOf(frm->linArrow), (Ends{1050, 600, 150, 600}));
}

TEST_F(ControlLayoutTest, GameScalerGivesTheCodesGridTheEventGridsFontAndTheListThePrefsHeight) {
    record();
    ScaleGameFormControls(*frm, layout);
    EXPECT_EQ(frm->gridCodes.font().name, "Arial");
    EXPECT_EQ(frm->gridCodes.font().size, 12);
    EXPECT_EQ(placeOf(frm->lstEvents), (Place{100, 3000, 2400, 450, 10}));
}

struct ListFontCase {
    const char* name;
    int prefsHeight;
    float listFont;
    float expected;
};

class EventListFont : public ControlLayoutTest, public ::testing::WithParamInterface<ListFontCase> {};

TEST_P(EventListFont, FollowsTheListsNewHeight) {
    frm->cmdLive[3].setHeight(GetParam().prefsHeight);
    frm->lstEvents.setFontSize(GetParam().listFont);
    record();
    ScaleGameFormControls(*frm, layout);
    EXPECT_EQ(frm->lstEvents.height(), GetParam().prefsHeight);
    EXPECT_EQ(frm->lstEvents.font().size, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Layout, EventListFont,
                         ::testing::Values(ListFontCase{"TallSmallFont", 1200, 20, 36},
                                           ListFontCase{"TallLargeFont", 1200, 40, 34},
                                           ListFontCase{"JustTallAtFont36", 1001, 36, 34},
                                           ListFontCase{"Medium", 900, 20, 34},
                                           ListFontCase{"JustMedium", 801, 12, 34},
                                           ListFontCase{"Short", 800, 20, 20}),
                         [](const auto& row) { return row.param.name; });

class MiniGameWindow : public forms::Form {
public:
    forms::Label lblName{this, "lblName"};
    MiniGameWindow() : Form("frmMini") {
        setNonClientSize(0, 0);
        move(0, 0, 2000, 1000);
        lblName.move(100, 100, 500, 200);
    }
};

TEST_F(ControlLayoutTest, GameScalerSkipsTheControlsTheWindowLacks) {
    forms::FormRef<MiniGameWindow> mini;
    SaveControlLayout(*mini, layout);
    mini->move(0, 0, 4000, 1000);
    ScaleGameFormControls(*mini, layout);
    EXPECT_EQ(placeOf(mini->lblName), (Place{200, 200, 1000, 400, 16.5f}));
}

}  // namespace
