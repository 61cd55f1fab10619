// Combo boxes: the drop-down list's read-only text, typing and Text writes running Change, the
// order of the user's choices, and what list edits do to the text.
#include "platform/forms/combo_box.h"
#include "forms_test_support.h"
#include "platform/forms/text_box.h"

namespace formstest {
namespace {

class FrmCombos : public forms::Form {
public:
    forms::TextBox txtOther{this, "txtOther"};
    forms::ComboBox cmbTeams{this, "cmbTeams"};

    FrmCombos() : Form("frmCombos") {
        FORMS_ON(cmbTeams, Click);
        FORMS_ON(cmbTeams, Change);
        FORMS_ON(cmbTeams, DropDown);
        FORMS_ON(cmbTeams, GotFocus);
    }
    void cmbTeams_Click() {
        logEvent("Click " + std::to_string(cmbTeams.listIndex()) + " " + cmbTeams.text());
    }
    void cmbTeams_Change() {
        logEvent("Change " + std::to_string(cmbTeams.listIndex()) + " " + cmbTeams.text());
    }
    void cmbTeams_DropDown() { logEvent("DropDown"); }
    void cmbTeams_GotFocus() { logEvent("GotFocus"); }
};

class ComboBoxTest : public FormsTest {
protected:
    void setUpCombo(int style) {
        cmb().setStyle(style);
        frm->show();
        for (const char* t : {"Lions", "Bears", "Cubs"})
            cmb().addItem(t);
        eventLog().clear();
    }
    forms::ComboBox& cmb() { return frm->cmbTeams; }
    forms::FormRef<FrmCombos> frm;
};

struct ListTextCase {
    std::string name;
    std::string text;
    int error;
    int listIndex;
    Log expected;
};

class DropDownListText : public ComboBoxTest, public ::testing::WithParamInterface<ListTextCase> {};

TEST_P(DropDownListText, TakesOnlyTextsFromTheList) {
    const ListTextCase& c = GetParam();
    setUpCombo(2);
    cmb().setListIndex(0);
    eventLog().clear();
    EXPECT_EQ(errorOf([&] { cmb().setText(c.text); }), c.error);
    EXPECT_EQ(errorOf([&] { cmb().setProperty("Text", c.text); }), c.error) << "by name as well";
    EXPECT_EQ(cmb().listIndex(), c.listIndex);
    EXPECT_EQ(cmb().text(), cmb().list(c.listIndex));
    EXPECT_EQ(eventLog(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, DropDownListText,
                         ::testing::Values(ListTextCase{"AnItem", "Cubs", 0, 2, {"Click 2 Cubs"}},
                                           ListTextCase{
                                               "AnItemInOtherCase", "bEARS", 0, 1, {"Click 1 Bears"}},
                                           ListTextCase{"TheCurrentItem", "Lions", 0, 0, {}},
                                           ListTextCase{"NotInTheList", "Hawks", 383, 0, {}},
                                           ListTextCase{"Empty", "", 383, 0, {}}),
                         [](const auto& row) { return row.param.name; });

TEST_F(ComboBoxTest, DropDownListRefusesEditsByTheUser) {
    setUpCombo(2);
    EXPECT_EQ(errorOf([&] { cmb().setSelText("x"); }), 383);
    cmb().userType("c");  // jumps to Cubs instead of typing
    EXPECT_EQ(cmb().text(), "Cubs");
    EXPECT_EQ(eventLog(), (Log{"GotFocus", "Click 2 Cubs"}));
}

TEST_F(ComboBoxTest, TypingRunsChangeForEachKeyAndFindsTheItem) {
    setUpCombo(0);
    cmb().userType("cub");
    cmb().userType("s");
    EXPECT_EQ(eventLog(), (Log{"GotFocus", "Change -1 c", "Change -1 cu", "Change -1 cub", "Change 2 cubs"}))
        << "the text is kept as typed; ListIndex follows the item it equals, without Click";
    cmb().userType("\b");
    EXPECT_EQ(cmb().text(), "cub");
    EXPECT_EQ(cmb().listIndex(), -1);
}

TEST_F(ComboBoxTest, TextWritesRunChangeOnlyOnAChange) {
    setUpCombo(1);
    cmb().setText("Bears");
    cmb().setText("Bears");
    cmb().setText("Hawks");
    cmb().setSelStart(1);
    cmb().setSelLength(2);
    EXPECT_EQ(cmb().selText(), "aw");
    cmb().setSelText("OO");
    EXPECT_EQ(eventLog(), (Log{"Change 1 Bears", "Change -1 Hawks", "Change -1 HOOks"}));
    EXPECT_EQ(cmb().selStart(), 3);
}

TEST_F(ComboBoxTest, ChoosingAnItemRunsDropDownThenClickButNoChange) {
    setUpCombo(0);
    cmb().setText("typed");
    eventLog().clear();
    EXPECT_TRUE(cmb().userDropDown());
    EXPECT_TRUE(cmb().userSelect(1));
    EXPECT_EQ(eventLog(), (Log{"GotFocus", "DropDown", "Click 1 Bears"}))
        << "the text is the item's by the time Click runs";
    cmb().setListIndex(2);
    cmb().setListIndex(2);
    EXPECT_EQ(eventLog().back(), "Click 2 Cubs");
    EXPECT_EQ(eventLog().size(), 4u);
    EXPECT_EQ(cmb().selLength(), 4) << "a chosen item's text is selected";
}

// The opponent pick list: its two command entries stay before the names, whatever the order
// of adding, and the names follow without regard to letter case.
TEST_F(ComboBoxTest, ASortedComboKeepsCommandEntriesBeforeTheNames) {
    cmb().setSorted(true);
    for (const char* t : {"Wildcats", "<Intersquad Scrimmage>", "bears", "<Browse>", "Aces", "3 Rivers"})
        cmb().addItem(t);
    std::vector<std::string> items;
    for (int i = 0; i < cmb().listCount(); ++i)
        items.push_back(cmb().list(i));
    EXPECT_EQ(items, (std::vector<std::string>{"<Browse>", "<Intersquad Scrimmage>", "3 Rivers", "Aces",
                                               "bears", "Wildcats"}));
}

// A click on the combo box is a click on its arrow: the list opens, DropDown first.
TEST_F(ComboBoxTest, AClickOpensTheListOfADropDownCombo) {
    struct Row {
        int style;
        bool locked;
        Log expected;
    };
    const Row rows[] = {{0, false, {"GotFocus", "DropDown"}},
                        {2, false, {"GotFocus", "DropDown"}},
                        {1, false, {"GotFocus"}},
                        {2, true, {"GotFocus"}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.style);
        cmb().setStyle(r.style);
        cmb().setLocked(r.locked);
        frm->show();
        frm->txtOther.setFocus();
        eventLog().clear();
        EXPECT_TRUE(cmb().userClick());
        EXPECT_EQ(eventLog(), r.expected);
    }
}

TEST_F(ComboBoxTest, ArrowKeysMoveThroughTheList) {
    setUpCombo(0);
    cmb().userKey(forms::vbKeyDown);
    cmb().userKey(forms::vbKeyDown);
    cmb().userKey(forms::vbKeyUp);
    cmb().userKey(forms::vbKeyF4);
    EXPECT_EQ(eventLog(), (Log{"GotFocus", "Click 0 Lions", "Click 1 Bears", "Click 0 Lions", "DropDown"}));
}

TEST_F(ComboBoxTest, SimpleCombosAndLockedCombosRefuseTheUser) {
    setUpCombo(1);
    EXPECT_FALSE(cmb().userDropDown()) << "a simple combo has no list to open";
    cmb().setStyle(0);
    cmb().setLocked(true);
    EXPECT_FALSE(cmb().userDropDown());
    EXPECT_FALSE(cmb().userSelect(0));
    cmb().userType("x");
    EXPECT_EQ(cmb().text(), "");
    cmb().setText("code may");
    EXPECT_EQ(cmb().text(), "code may");
}

struct EditCase {
    std::string name;
    int style;
    std::function<void(forms::ComboBox&)> edit;
    std::string text;
    int listIndex;
};

class ComboListEdits : public ComboBoxTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ComboListEdits, KeepTheTextInStep) {
    setUpCombo(GetParam().style);
    cmb().setListIndex(1);
    eventLog().clear();
    GetParam().edit(cmb());
    EXPECT_EQ(cmb().text(), GetParam().text);
    EXPECT_EQ(cmb().listIndex(), GetParam().listIndex);
    EXPECT_TRUE(eventLog().empty()) << "list edits run no events";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ComboListEdits,
    ::testing::Values(
        EditCase{"ListRemovesCurrent", 2, [](forms::ComboBox& c) { c.removeItem(1); }, "", -1},
        EditCase{"ComboRemovesCurrent", 0, [](forms::ComboBox& c) { c.removeItem(1); }, "Bears", -1},
        EditCase{"ListInsertsBefore", 2, [](forms::ComboBox& c) { c.addItem("Hawks", 0); }, "Bears", 2},
        EditCase{"ListRenamesCurrent", 2, [](forms::ComboBox& c) { c.setList(1, "Bruins"); }, "Bruins", 1},
        EditCase{"ListClears", 2, [](forms::ComboBox& c) { c.clear(); }, "", -1},
        EditCase{"ComboClears", 0, [](forms::ComboBox& c) { c.clear(); }, "", -1}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace formstest
