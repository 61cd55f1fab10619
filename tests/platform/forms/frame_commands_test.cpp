// The MDI frame's Arrange and a window's pop-up menus.
#include "forms_test_support.h"
#include "platform/forms/command_button.h"
#include "platform/forms/menu.h"
#include "platform/forms/observer.h"

namespace formstest {
namespace {

class FrmFrame : public forms::Form {
public:
    forms::Menu mnuPrint{this, "mnuPrint"};
    forms::Menu mnuPreview{this, "mnuPreview"};
    forms::Menu mnuPrintSep{this, "mnuPrintSep"};
    forms::Menu mnuPrintNow{this, "mnuPrintNow"};
    forms::Menu mnuMore{this, "mnuMore"};
    forms::Menu mnuSetup{this, "mnuSetup"};
    forms::CommandButton cmdArrow{this, "cmdArrow"};

    explicit FrmFrame(bool mdi = true) : Form("frmFrame") {
        setMdiForm(mdi);
        // A pop-up-only menu: hidden on the menu bar, its items still offered.
        mnuPrint.setCaption("Print");
        mnuPrint.setVisible(false);
        mnuPreview.setCaption("Print Preview");
        mnuPrintSep.setCaption("-");
        mnuPrintNow.setCaption("&Print");
        mnuMore.setCaption("More");
        for (forms::Menu* m : {&mnuPreview, &mnuPrintSep, &mnuPrintNow, &mnuMore})
            m->setParentMenu(&mnuPrint);
        mnuSetup.setCaption("&Printer Setup");
        mnuSetup.setParentMenu(&mnuMore);
        FORMS_ON(mnuPreview, Click);
        FORMS_ON(mnuPrintNow, Click);
        FORMS_ON(mnuSetup, Click);
        FORMS_ON(cmdArrow, Click);
    }
    void mnuPreview_Click() { logEvent("mnuPreview_Click"); }
    void mnuPrintNow_Click() { logEvent("mnuPrintNow_Click"); }
    void mnuSetup_Click() { logEvent("mnuSetup_Click"); }
    void cmdArrow_Click() {
        logEvent("before");
        popupMenu(mnuPrint);
        logEvent("after");
    }
};

class FrmPlain : public FrmFrame {
public:
    FrmPlain() : FrmFrame(false) {}
};

struct CommandLog : forms::ModelObserver {
    std::vector<std::string> seen;
    void formCommand(forms::Form& form, std::string_view command) override {
        seen.push_back(std::string(command) + " " + std::to_string(form.lastArrangement()));
    }
};

class FrameCommands : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        forms::addObserver(&observer);
    }
    void TearDown() override {
        forms::removeObserver(&observer);
        FormsTest::TearDown();
    }
    CommandLog observer;
};

TEST_F(FrameCommands, ArrangeTellsTheViewWhichArrangement) {
    forms::FormRef<FrmFrame> frm("frmFrame");
    for (int arrangement :
         {forms::vbCascade, forms::vbTileHorizontal, forms::vbTileVertical, forms::vbArrangeIcons})
        frm->arrange(arrangement);
    EXPECT_EQ(observer.seen, (Log{"Arrange 0", "Arrange 1", "Arrange 2", "Arrange 3"}));
}

TEST_F(FrameCommands, ArrangeRefusesOtherValuesAndOtherWindows) {
    forms::FormRef<FrmFrame> frm("frmFrame");
    forms::FormRef<FrmPlain> plain("frmPlain");
    frm->arrange(forms::vbTileVertical);
    EXPECT_EQ(errorOf([&] { frm->arrange(4); }), rt::ErrInvalidCall);
    EXPECT_EQ(errorOf([&] { frm->arrange(-1); }), rt::ErrInvalidCall);
    EXPECT_EQ(errorOf([&] { plain->arrange(forms::vbCascade); }), forms::ErrNoSuchProperty);
    // A refused call leaves the last arrangement and tells the view nothing.
    EXPECT_EQ(frm->lastArrangement(), forms::vbTileVertical);
    EXPECT_EQ(observer.seen, Log{"Arrange 2"});
}

struct PopupCase {
    std::string name;
    std::function<forms::Menu*(FrmFrame&)> choice;
    Log expected;
};

class PopupChoice : public FrameCommands, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupChoice, TheChosenItemsClickRunsBeforePopupMenuReturns) {
    forms::FormRef<FrmFrame> frm("frmFrame");
    frm->show();
    frm->mnuPrintNow.setEnabled(false);
    driver.onPopup = [&](forms::Form&, forms::Menu&, const forms::PopupPlace&) {
        return GetParam().choice(*frm);
    };
    EXPECT_TRUE(frm->cmdArrow.userClick());
    EXPECT_EQ(eventLog(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PopupChoice,
    ::testing::Values(
        PopupCase{"Item", [](FrmFrame& f) { return &f.mnuPreview; }, {"before", "mnuPreview_Click", "after"}},
        PopupCase{
            "ItemOfASubmenu", [](FrmFrame& f) { return &f.mnuSetup; }, {"before", "mnuSetup_Click", "after"}},
        PopupCase{"Nothing", [](FrmFrame&) { return nullptr; }, {"before", "after"}},
        // A driver answering with what the user could not have chosen runs nothing.
        PopupCase{"DisabledItem", [](FrmFrame& f) { return &f.mnuPrintNow; }, {"before", "after"}},
        PopupCase{"Separator", [](FrmFrame& f) { return &f.mnuPrintSep; }, {"before", "after"}},
        PopupCase{"SubmenuItself", [](FrmFrame& f) { return &f.mnuMore; }, {"before", "after"}}),
    [](const auto& row) { return row.param.name; });

TEST_F(FrameCommands, PopupPassesItsPlaceAndSkipsAMenuWithNothingToShow) {
    forms::FormRef<FrmFrame> frm("frmFrame");
    std::vector<forms::PopupPlace> places;
    driver.onPopup = [&](forms::Form& form, forms::Menu& menu, const forms::PopupPlace& place) {
        EXPECT_EQ(&form, &frm.get());
        EXPECT_EQ(&menu, &frm->mnuPrint);
        places.push_back(place);
        return nullptr;
    };
    frm->popupMenu(frm->mnuPrint);
    frm->popupMenu(frm->mnuPrint, forms::vbPopupMenuRightButton | forms::vbPopupMenuCenterAlign, 240, 480.5f);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_TRUE(places[0].atMouse);
    EXPECT_EQ(places[0].flags, 0);
    EXPECT_FALSE(places[1].atMouse);
    EXPECT_EQ(places[1].flags, 6);
    EXPECT_FLOAT_EQ(places[1].x, 240);
    EXPECT_FLOAT_EQ(places[1].y, 480.5f);

    for (forms::Menu* m : {&frm->mnuPreview, &frm->mnuPrintSep, &frm->mnuPrintNow, &frm->mnuMore})
        m->setVisible(false);
    frm->popupMenu(frm->mnuPrint);
    frm->popupMenu(frm->mnuPreview);  // an item without items of its own
    EXPECT_EQ(places.size(), 2u);
}

}  // namespace
}  // namespace formstest
