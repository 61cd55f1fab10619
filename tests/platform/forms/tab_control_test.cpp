// The tab control: Click with the previous tab, which page's controls show, pages of controls
// placed at run time, and hidden or disabled tabs.
#include "platform/forms/tab_control.h"
#include "forms_test_support.h"
#include "platform/forms/check_box.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace formstest {
namespace {

class FrmTabs : public forms::Form {
public:
    forms::TabControl SSTab1{this, "SSTab1"};
    forms::TextBox txtName{this, "txtName"};
    forms::Frame fraAddress{this, "fraAddress"};
    forms::CheckBox chkCareer{this, "chkCareer"};
    forms::Label lblTitle{this, "lblTitle"};

    FrmTabs() : Form("frmTabs") {
        SSTab1.setTabs(4);
        SSTab1.setTabCaption(0, "Roster");
        SSTab1.place(txtName, 0);
        SSTab1.place(fraAddress, 2);
        chkCareer.setContainer(&fraAddress);
        FORMS_ON(SSTab1, Click);
    }
    void SSTab1_Click(int previousTab) {
        logEvent("SSTab1_Click " + std::to_string(previousTab) + " -> " + std::to_string(SSTab1.tab()));
    }
};

class TabControlTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        frm->show();
        eventLog().clear();
    }
    forms::TabControl& tabs() { return frm->SSTab1; }
    forms::FormRef<FrmTabs> frm;
};

struct TabWriteCase {
    std::string name;
    std::vector<int> writes;
    int error;  // of the last write
    Log expected;
};

class TabWrites : public TabControlTest, public ::testing::WithParamInterface<TabWriteCase> {};

TEST_P(TabWrites, RunClickWithThePreviousTabOnlyOnAChange) {
    const TabWriteCase& c = GetParam();
    int error = 0;
    for (int t : c.writes)
        error = errorOf([&] { tabs().setTab(t); });
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(eventLog(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TabWrites,
    ::testing::Values(TabWriteCase{"ToAnotherTab", {2}, 0, {"SSTab1_Click 0 -> 2"}},
                      TabWriteCase{"SameTab", {0}, 0, {}},
                      TabWriteCase{
                          "ThereAndBack", {3, 3, 0}, 0, {"SSTab1_Click 0 -> 3", "SSTab1_Click 3 -> 0"}},
                      TabWriteCase{"PastTheLast", {4}, 380, {}}, TabWriteCase{"Negative", {-1}, 380, {}}),
    [](const auto& row) { return row.param.name; });

struct PageCase {
    int tab;
    bool name;
    bool address;
    bool career;
};

TEST_F(TabControlTest, OnlyTheCurrentPagesControlsShow) {
    const std::vector<PageCase> rows = {
        {0, true, false, false},
        {1, false, false, false},
        {2, false, true, true},
    };
    for (const PageCase& r : rows) {
        tabs().setTab(r.tab);
        SCOPED_TRACE("tab " + std::to_string(r.tab));
        EXPECT_EQ(forms::onShownPage(frm->txtName), r.name);
        EXPECT_EQ(forms::onShownPage(frm->fraAddress), r.address);
        EXPECT_EQ(forms::onShownPage(frm->chkCareer), r.career) << "inside a frame on the page";
        EXPECT_TRUE(forms::onShownPage(frm->lblTitle)) << "not on the tab control at all";
        EXPECT_TRUE(frm->txtName.visible()) << "Visible stays as the code set it";
    }
    EXPECT_EQ(tabs().tabOf(frm->chkCareer), 2);
    EXPECT_EQ(tabs().tabOf(frm->lblTitle), -1);
}

TEST_F(TabControlTest, ControlsOnPagesStayInTheControlsCollection) {
    EXPECT_EQ(&frm->control("chkCareer"), &frm->chkCareer);
    EXPECT_EQ(frm->txtName.property("Container"), "SSTab1");
    std::vector<std::string> names;
    for (forms::Control* c : frm->controls())
        names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"SSTab1", "txtName", "fraAddress", "chkCareer", "lblTitle"}));
}

TEST_F(TabControlTest, AControlMovedOntoTheTabsAtRunTimeLandsOnTheCurrentPage) {
    tabs().setTab(1);
    frm->lblTitle.setContainer(&tabs());
    EXPECT_EQ(tabs().tabOf(frm->lblTitle), 1);
    tabs().setTab(3);
    EXPECT_EQ(tabs().tabOf(frm->lblTitle), 1) << "it stays on the page it landed on";
    EXPECT_FALSE(forms::onShownPage(frm->lblTitle));
}

TEST_F(TabControlTest, TheUserCannotChooseHiddenOrDisabledTabs) {
    tabs().setTabEnabled(1, false);
    tabs().setTabVisible(3, false);
    EXPECT_FALSE(tabs().userSelectTab(1));
    EXPECT_FALSE(tabs().userSelectTab(3));
    EXPECT_FALSE(tabs().userSelectTab(4));
    EXPECT_TRUE(tabs().userSelectTab(2));
    EXPECT_TRUE(tabs().userSelectTab(2));
    tabs().userKey(forms::vbKeyRight);  // skips the hidden tab 3, wraps to 0
    tabs().userKey(forms::vbKeyRight);  // skips the disabled tab 1
    EXPECT_EQ(eventLog(), (Log{"SSTab1_Click 0 -> 2", "SSTab1_Click 2 -> 0", "SSTab1_Click 0 -> 2"}));
}

TEST_F(TabControlTest, HidingOrDroppingTheCurrentTabMovesOn) {
    tabs().setTab(1);
    tabs().setTabVisible(1, false);
    tabs().setTabs(2);
    EXPECT_EQ(tabs().tab(), 1) << "tab 1 is hidden but still there";
    tabs().setTab(1);
    EXPECT_EQ(tabs().tabs(), 2);
    EXPECT_EQ(eventLog(), (Log{"SSTab1_Click 0 -> 1", "SSTab1_Click 1 -> 2", "SSTab1_Click 2 -> 1"}));
    EXPECT_EQ(errorOf([&] { tabs().setTabs(0); }), 380);
    EXPECT_EQ(errorOf([&] { tabs().tabCaption(2); }), 381);
}

TEST_F(TabControlTest, PropertiesByName) {
    tabs().setProperty("TabCaption(1)", "Stats");
    tabs().setProperty("Tab", "1");
    EXPECT_EQ(tabs().property("Caption"), "Stats");
    EXPECT_EQ(tabs().property("TabCaption(0)"), "Roster");
    EXPECT_EQ(tabs().property("TabCaption(3)"), "Tab 3");
    EXPECT_EQ(tabs().property("Tabs"), "4");
    EXPECT_EQ(eventLog(), (Log{"SSTab1_Click 0 -> 1"}));
}

}  // namespace
}  // namespace formstest
