// Writes from code fire their events at once, nested, and only when the value changes.
#include "sample_forms.h"

#include <stdexcept>

namespace formstest {
namespace {

struct WriteCase {
    std::string name;
    std::function<void(FrmSample&)> write;
    Log expected;
};

class PropertyWrites : public FormsTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(PropertyWrites, FireTheirEventOnlyOnChange) {
    forms::FormRef<FrmSample> frm;
    frm->show();
    eventLog().clear();
    GetParam().write(*frm);
    EXPECT_EQ(eventLog(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PropertyWrites,
    ::testing::Values(
        WriteCase{"LabelCaption", [](FrmSample& f) { f.lblStatus.setCaption("Busy"); }, {"lblStatus_Change"}},
        WriteCase{"LabelSameCaption", [](FrmSample& f) { f.lblStatus.setCaption("Ready"); }, {}},
        WriteCase{"TextWrite", [](FrmSample& f) { f.txtName.setText("Bob"); }, {"txtName_Change Bob"}},
        WriteCase{"TextSameValue", [](FrmSample& f) { f.txtName.setText("Design"); }, {}},
        WriteCase{"SelTextReplacesSelection",
                  [](FrmSample& f) {
                      f.txtName.setSelStart(1);
                      f.txtName.setSelLength(3);
                      f.txtName.setSelText("ES");
                  },
                  {"txtName_Change DESgn"}},
        WriteCase{
            "CheckValue", [](FrmSample& f) { f.chkAuto.setValue(forms::vbGrayed); }, {"chkAuto_Click 2"}},
        WriteCase{"CheckSameValue", [](FrmSample& f) { f.chkAuto.setValue(0); }, {}},
        WriteCase{
            "ButtonValueTrue", [](FrmSample& f) { f.cmdOk.setValue(true); }, {"cmdOk_Click value=True"}},
        WriteCase{"ButtonValueFalse", [](FrmSample& f) { f.cmdOk.setValue(false); }, {}},
        WriteCase{
            "OptionBecomesTrue", [](FrmSample& f) { f.optSide[1].setValue(true); }, {"optSide_Click 1"}},
        WriteCase{"OptionAlreadyTrue", [](FrmSample& f) { f.optSide[0].setValue(true); }, {}},
        WriteCase{"OptionSetFalse", [](FrmSample& f) { f.optSide[0].setValue(false); }, {}},
        // Switching every 3-D option off and then one on runs only the one's Click.
        WriteCase{"Option3DOffThenOn",
                  [](FrmSample& f) {
                      for (int i = 0; i < 3; ++i)
                          f.optSite[i].setValue(false);
                      f.optSite[2].setValue(true);
                  },
                  {"optSite_Click 2 -1"}},
        WriteCase{"Option3DClearsItsSiblingsQuietly",
                  [](FrmSample& f) {
                      f.optSite[1].setValue(true);
                      f.optSite[1].setValue(true);
                      logEvent(std::string("optSite(0) ") + (f.optSite[0].value() ? "on" : "off"));
                  },
                  {"optSite_Click 1 -1", "optSite(0) off"}},
        WriteCase{"RibbonOnAndOff",
                  [](FrmSample& f) {
                      f.rbnMode.setValue(true);
                      f.rbnMode.setValue(true);
                      f.rbnMode.setValue(false);
                  },
                  {"rbnMode_Click -1", "rbnMode_Click 0"}},
        WriteCase{"Check3DOnAndOff",
                  [](FrmSample& f) {
                      f.chkSound.setValue(true);
                      f.chkSound.setValue(false);
                  },
                  {"chkSound_Click -1", "chkSound_Click 0"}},
        WriteCase{"ScrollValue", [](FrmSample& f) { f.hsbZoom.setValue(5); }, {"hsbZoom_Change 5"}},
        WriteCase{"ScrollMaxPullsValueIn",
                  [](FrmSample& f) {
                      f.hsbZoom.setValue(50);
                      f.hsbZoom.setMax(20);
                  },
                  {"hsbZoom_Change 50", "hsbZoom_Change 20"}},
        WriteCase{"FormWidth", [](FrmSample& f) { f.setWidth(9000); }, {"Form_Resize"}},
        WriteCase{"FormSameWidth", [](FrmSample& f) { f.setWidth(f.width()); }, {}},
        WriteCase{"FormMoveResizesOnce", [](FrmSample& f) { f.move(10, 10, 6000, 7000); }, {"Form_Resize"}},
        WriteCase{
            "FormWindowState", [](FrmSample& f) { f.setWindowState(forms::vbMaximized); }, {"Form_Resize"}},
        WriteCase{"TagAndGeometryRaiseNothing",
                  [](FrmSample& f) {
                      f.lblStatus.setTag("x");
                      f.lblStatus.move(1, 2, 3, 4);
                  },
                  {}}),
    [](const auto& row) { return row.param.name; });

TEST_F(FormsTest, DesignValuesSetInTheConstructorFireNothing) {
    forms::FormRef<FrmSample> frm;
    frm->txtName.text();
    EXPECT_EQ(eventLog(), (Log{"Form_Load"}));
    EXPECT_TRUE(frm->optSide[0].value());
}

TEST_F(FormsTest, AChangeHandlerWritingItsOwnTextRunsAgainNestedToItsEnd) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.onTextChange = [&] {
        std::string now = f.txtName.text();
        if (now.size() < 3) f.txtName.setText(now + "x");
        logEvent("leave " + now + " seeing " + f.txtName.text());
    };
    eventLog().clear();
    f.txtName.setText("a");
    logEvent("setter returned");
    EXPECT_EQ(eventLog(),
              (Log{"txtName_Change a", "txtName_Change ax", "txtName_Change axx", "leave axx seeing axx",
                   "leave ax seeing axx", "leave a seeing axx", "setter returned"}));
}

TEST_F(FormsTest, OptionClearsSiblingsInItsContainerOnly) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.optOther.setValue(true);
    EXPECT_TRUE(f.optSide[0].value()) << "another frame's option is no sibling";
    f.optSide[1].setValue(true);
    EXPECT_FALSE(f.optSide[0].value());
    EXPECT_TRUE(f.optSide[1].value());
    EXPECT_TRUE(f.optOther.value());
    EXPECT_EQ(eventLog(), (Log{"Form_Load", "optOther_Click", "optSide_Click 1"}));
}

TEST_F(FormsTest, ButtonValueClicksHiddenAndDisabledButtons) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.cmdOk.setVisible(false);
    f.cmdCancel.setEnabled(false);
    eventLog().clear();
    f.cmdOk.setValue(true);
    f.cmdCancel.setValue(true);
    EXPECT_EQ(eventLog(), (Log{"cmdOk_Click value=True", "cmdCancel_Click"}));
    EXPECT_FALSE(f.cmdOk.value());
}

struct RangeCase {
    std::string name;
    std::function<void(FrmSample&)> write;
    int error;
};

class InvalidValues : public FormsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(InvalidValues, Raise380AndKeepTheOldValue) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    eventLog().clear();
    EXPECT_EQ(errorOf([&] { GetParam().write(f); }), GetParam().error);
    if (GetParam().error) {
        EXPECT_EQ(f.chkAuto.value(), 0);
        EXPECT_EQ(f.hsbZoom.value(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, InvalidValues,
    ::testing::Values(
        RangeCase{"CheckUnchecked", [](FrmSample& f) { f.chkAuto.setValue(0); }, 0},
        RangeCase{"CheckChecked", [](FrmSample& f) { f.chkAuto.setValue(1); }, 0},
        RangeCase{"CheckGrayed", [](FrmSample& f) { f.chkAuto.setValue(2); }, 0},
        RangeCase{"CheckThree", [](FrmSample& f) { f.chkAuto.setValue(3); }, 380},
        RangeCase{"CheckNegative", [](FrmSample& f) { f.chkAuto.setValue(-1); }, 380},
        RangeCase{"TimerInterval65535", [](FrmSample& f) { f.tmrClock.setInterval(65535); }, 0},
        RangeCase{"TimerInterval70000", [](FrmSample& f) { f.tmrClock.setInterval(70000); }, 380},
        RangeCase{"ScrollPastMax", [](FrmSample& f) { f.hsbZoom.setValue(32768); }, 380},
        RangeCase{"ScrollBelowMin", [](FrmSample& f) { f.hsbZoom.setValue(-1); }, 380},
        RangeCase{"NegativeWidth", [](FrmSample& f) { f.lblStatus.setWidth(-1); }, 380},
        RangeCase{"WindowStateThree", [](FrmSample& f) { f.setWindowState(3); }, 380},
        RangeCase{"UnknownShortcut", [](FrmSample& f) { f.mnuFileSave.setShortcut("Ctrl+Q+R"); }, 380}),
    [](const auto& row) { return row.param.name; });

struct ScrollCase {
    std::string name;
    int min, max, value;
    int error;
};

class InvertedScrollRange : public FormsTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(InvertedScrollRange, ValueStaysBetweenMinAndMax) {
    forms::FormRef<FrmSample> frm;
    forms::HScrollBar& bar = frm->hsbZoom;
    bar.setMin(GetParam().min);
    bar.setMax(GetParam().max);
    int before = bar.value();
    EXPECT_EQ(errorOf([&] { bar.setValue(GetParam().value); }), GetParam().error);
    EXPECT_EQ(bar.value(), GetParam().error ? before : GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Forms, InvertedScrollRange,
                         ::testing::Values(ScrollCase{"InsideInverted", 100, 0, 50, 0},
                                           ScrollCase{"AtInvertedMin", 100, 0, 100, 0},
                                           ScrollCase{"AboveInvertedMin", 100, 0, 101, 380},
                                           ScrollCase{"BelowInvertedMax", 100, 0, -1, 380},
                                           ScrollCase{"NegativeRange", -10, -20, -15, 0}),
                         [](const auto& row) { return row.param.name; });

TEST_F(FormsTest, InvertedRangeStepsFromMinTowardsMax) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.show();
    f.hsbZoom.setMin(100);
    f.hsbZoom.setMax(0);
    f.hsbZoom.setSmallChange(10);
    EXPECT_EQ(f.hsbZoom.value(), 100) << "Value follows a new Min";
    f.hsbZoom.userKey(forms::vbKeyRight);
    EXPECT_EQ(f.hsbZoom.value(), 90);
    f.hsbZoom.userArrow(true);
    EXPECT_EQ(f.hsbZoom.value(), 80) << "the arrow towards Max";
    f.hsbZoom.userArrow(false);
    f.hsbZoom.userArrow(false);
    EXPECT_EQ(f.hsbZoom.value(), 100) << "the arrow towards Min stops at Min";
}

TEST_F(FormsTest, ThumbDragRunsScrollThenChangeOnRelease) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.show();
    eventLog().clear();
    f.hsbZoom.userScroll(10, true);
    f.hsbZoom.userScroll(20, true);
    f.hsbZoom.userScroll(20);
    EXPECT_EQ(eventLog(), (Log{"hsbZoom_Scroll 10", "hsbZoom_Scroll 20", "hsbZoom_Change 20"}));
}

TEST_F(FormsTest, AHandlerErrorReachesTheReporterAndTheSetterReturns) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    std::vector<int> reported;
    forms::setErrorReporter([&](const rt::Error& e) { reported.push_back(e.number()); });
    f.onTextChange = [] { rt::raise(rt::ErrFileNotFound); };
    f.onOk = [] { throw std::runtime_error("not ours"); };

    EXPECT_NO_THROW(f.txtName.setText("x"));
    EXPECT_EQ(f.txtName.text(), "x");
    EXPECT_NO_THROW(f.cmdOk.setValue(true));
    EXPECT_EQ(reported, (std::vector<int>{53, 5}));
    ASSERT_TRUE(forms::lastReportedError());
    EXPECT_EQ(forms::lastReportedError()->number(), 5);
}

TEST_F(FormsTest, AFaultInsideContinueOnErrorCodeStillReachesTheReporter) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    std::vector<std::string> reported;
    forms::setErrorReporter([&](const rt::Error& e) { reported.push_back(e.description()); });
    bool lastStepRan = false;
    f.onOk = [&] {
        rt::ResumeNext next;
        next([] { rt::raise(rt::ErrFileNotFound); });
        next([] { throw std::out_of_range("stat column 80"); });
        lastStepRan = true;
    };

    f.cmdOk.setValue(true);
    EXPECT_EQ(reported, (std::vector<std::string>{"stat column 80"})) << "the run-time error is skipped";
    EXPECT_FALSE(lastStepRan);
}

TEST_F(FormsTest, WithoutADriverADialogFailsLoudly) {
    forms::setDriver(nullptr);
    EXPECT_EQ(errorOf([] { forms::msgBox("Saved"); }), 5);
    EXPECT_EQ(errorOf([] { forms::inputBox("Name?"); }), 5);
    forms::CommonDialogData d;
    EXPECT_EQ(errorOf([&] { forms::driver().showOpen(d); }), 5);
}

TEST_F(FormsTest, MessageBoxTitleDefaultsToTheProgramTitle) {
    forms::app().title = "Tavrix";
    forms::msgBox("Saved");
    forms::msgBox("Gone", forms::vbOKOnly, "Files");
    EXPECT_EQ(driver.messages, (std::vector<std::string>{"Tavrix: Saved", "Files: Gone"}));
}

}  // namespace
}  // namespace formstest
