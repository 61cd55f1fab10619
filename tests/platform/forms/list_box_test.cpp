// List boxes: item order (indexed and sorted), ItemData following its item, ListIndex and
// Click, removals around the current item, multi-select and check-box lists, the user's choices.
#include "platform/forms/list_box.h"
#include "forms_test_support.h"
#include "platform/forms/control_array.h"

#include <optional>

namespace formstest {
namespace {

class FrmLists : public forms::Form {
public:
    forms::ListBox lstTeams{this, "lstTeams"};

    FrmLists() : Form("frmLists") {
        FORMS_ON(lstTeams, Click);
        FORMS_ON(lstTeams, DblClick);
        FORMS_ON(lstTeams, ItemCheck);
        FORMS_ON(lstTeams, MouseDown);
    }
    void lstTeams_Click() {
        logEvent("Click " + std::to_string(lstTeams.listIndex()) + " " + lstTeams.text());
    }
    void lstTeams_DblClick() { logEvent("DblClick " + lstTeams.text()); }
    void lstTeams_ItemCheck(int item) {
        logEvent("ItemCheck " + std::to_string(item) + (lstTeams.selected(item) ? " on" : " off"));
    }
    void lstTeams_MouseDown(int, int, float, float) { logEvent("MouseDown"); }
};

class ListBoxTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        frm->show();
    }
    forms::ListBox& lst() { return frm->lstTeams; }
    void fill(std::initializer_list<const char*> items) {
        for (const char* t : items)
            lst().addItem(t);
        eventLog().clear();
    }
    std::vector<std::string> items() {
        std::vector<std::string> out;
        for (int i = 0; i < lst().listCount(); ++i)
            out.push_back(lst().list(i));
        return out;
    }
    forms::FormRef<FrmLists> frm;
};

struct AddCase {
    std::string name;
    bool sorted;
    std::vector<std::pair<std::string, std::optional<int>>> adds;
    std::vector<std::string> expected;
    int newIndex;  // after the last add
};

class ListBoxAdd : public ListBoxTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(ListBoxAdd, PutsItemsInPlace) {
    const AddCase& c = GetParam();
    lst().setSorted(c.sorted);
    for (const auto& [text, index] : c.adds) {
        if (index)
            lst().addItem(text, *index);
        else
            lst().addItem(text);
    }
    EXPECT_EQ(items(), c.expected);
    EXPECT_EQ(lst().newIndex(), c.newIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ListBoxAdd,
    ::testing::Values(
        AddCase{"AppendsWithoutIndex", false, {{"Lions", {}}, {"Bears", {}}}, {"Lions", "Bears"}, 1},
        AddCase{"InsertsBeforeTheIndex",
                false,
                {{"A", {}}, {"C", {}}, {"B", 1}, {"Z", 0}, {"End", 4}},
                {"Z", "A", "B", "C", "End"},
                4},
        AddCase{"SortedIgnoresLetterCaseThenOrdersByCodePoint",
                true,
                {{"beta", {}},
                 {"alpha", {}},
                 {"Gamma", {}},
                 {"ALPHA", {}},
                 {"Alpha", {}},
                 {"éclair", {}},
                 {"_x", {}},
                 {"10", {}},
                 {"9", {}}},
                {"10", "9", "_x", "ALPHA", "Alpha", "alpha", "beta", "Gamma", "éclair"},
                1},
        AddCase{"SortedKeepsCommandEntriesFirst",
                true,
                {{"Zebras", {}},
                 {"<Intersquad Scrimmage>", {}},
                 {"1st Team", {}},
                 {"#9", {}},
                 {"<Browse>", {}},
                 {"apes", {}}},
                {"<Browse>", "<Intersquad Scrimmage>", "#9", "1st Team", "apes", "Zebras"},
                4},
        AddCase{"SortedIgnoresTheIndex",
                true,
                {{"Mavs", 0}, {"bulls", 0}, {"Nets", 0}},
                {"bulls", "Mavs", "Nets"},
                2},
        AddCase{
            "SortedEqualItemGoesAfterItsTwin", true, {{"b", {}}, {"B", {}}, {"b", {}}}, {"B", "b", "b"}, 2}),
    [](const auto& row) { return row.param.name; });

TEST_F(ListBoxTest, SortingAnUnsortedListMovesTheCurrentItemWithIt) {
    fill({"Zebras", "apes", "Moose"});
    lst().setListIndex(0);
    eventLog().clear();
    lst().setSorted(true);
    EXPECT_EQ(items(), (std::vector<std::string>{"apes", "Moose", "Zebras"}));
    EXPECT_EQ(lst().listIndex(), 2);
    EXPECT_EQ(lst().text(), "Zebras");
    EXPECT_TRUE(eventLog().empty());
}

TEST_F(ListBoxTest, BadIndexesRaiseTheOriginalsErrors) {
    fill({"A", "B"});
    struct Row {
        const char* what;
        std::function<void()> call;
        int error;
    };
    std::vector<Row> rows = {
        {"AddItem past the end", [&] { lst().addItem("X", 3); }, 5},
        {"AddItem negative", [&] { lst().addItem("X", -1); }, 5},
        {"RemoveItem past the end", [&] { lst().removeItem(2); }, 5},
        {"ListIndex past the end", [&] { lst().setListIndex(2); }, 380},
        {"ListIndex below -1", [&] { lst().setListIndex(-2); }, 380},
        {"ItemData read", [&] { lst().itemData(2); }, 381},
        {"ItemData write", [&] { lst().setItemData(-1, 1); }, 381},
        {"Selected read", [&] { lst().selected(5); }, 381},
        {"List write", [&] { lst().setList(2, "X"); }, 381},
        {"TopIndex", [&] { lst().setTopIndex(2); }, 380},
        {"MultiSelect", [&] { lst().setMultiSelect(3); }, 380},
        {"List by name", [&] { lst().setProperty("List(7)", "X"); }, 381},
    };
    for (const Row& r : rows)
        EXPECT_EQ(errorOf(r.call), r.error) << r.what;
    EXPECT_EQ(items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(lst().list(2), "") << "reading past the end is no error";
    EXPECT_EQ(lst().list(-1), "");
}

TEST_F(ListBoxTest, ItemDataMovesWithItsItem) {
    fill({"Lions", "Bears"});
    lst().setItemData(0, 10);
    lst().setItemData(1, 20);
    lst().addItem("Cubs", 0);
    lst().setItemData(lst().newIndex(), 30);
    lst().addItem("Hawks", 2);
    lst().removeItem(1);  // Lions
    ASSERT_EQ(items(), (std::vector<std::string>{"Cubs", "Hawks", "Bears"}));
    EXPECT_EQ(lst().itemData(0), 30);
    EXPECT_EQ(lst().itemData(1), 0) << "a new item starts at 0";
    EXPECT_EQ(lst().itemData(2), 20);

    lst().setItemData(1, -2147483647 - 1);
    lst().setSorted(true);
    EXPECT_EQ(items(), (std::vector<std::string>{"Bears", "Cubs", "Hawks"}));
    EXPECT_EQ(lst().property("ItemData(0)"), "20");
    EXPECT_EQ(lst().property("ItemData(2)"), "-2147483648");
}

struct IndexCase {
    std::string name;
    std::vector<int> writes;
    Log expected;
};

class ListBoxIndex : public ListBoxTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(ListBoxIndex, ClickRunsOnlyWhenListIndexChanges) {
    fill({"Lions", "Bears", "Cubs"});
    for (int w : GetParam().writes)
        lst().setListIndex(w);
    EXPECT_EQ(eventLog(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, ListBoxIndex,
                         ::testing::Values(IndexCase{"FromNone", {1}, {"Click 1 Bears"}},
                                           IndexCase{"SameValueTwice", {2, 2}, {"Click 2 Cubs"}},
                                           IndexCase{"NoneIsNoChangeAtFirst", {-1}, {}},
                                           IndexCase{"BackToNone", {0, -1}, {"Click 0 Lions", "Click -1 "}}),
                         [](const auto& row) { return row.param.name; });

TEST_F(ListBoxTest, TextSelectsTheItemThatMatchesWithoutRegardToCase) {
    fill({"Lions", "Bears"});
    lst().setText("BEARS");
    lst().setText("Bears");
    lst().setText("Wolves");
    EXPECT_EQ(eventLog(), (Log{"Click 1 Bears", "Click -1 "}));
}

struct RemoveCase {
    std::string name;
    int current;
    int removed;
    int listIndex;
    std::string text;
};

class ListBoxRemove : public ListBoxTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(ListBoxRemove, TheCurrentItemFollowsOrGoes) {
    const RemoveCase& c = GetParam();
    fill({"Lions", "Bears", "Cubs"});
    lst().setListIndex(c.current);
    eventLog().clear();
    lst().removeItem(c.removed);
    EXPECT_EQ(lst().listIndex(), c.listIndex);
    EXPECT_EQ(lst().text(), c.text);
    EXPECT_EQ(lst().newIndex(), -1);
    EXPECT_TRUE(eventLog().empty()) << "removing runs no Click";
}

INSTANTIATE_TEST_SUITE_P(Forms, ListBoxRemove,
                         ::testing::Values(RemoveCase{"TheCurrentItem", 1, 1, -1, ""},
                                           RemoveCase{"AnItemBeforeIt", 2, 0, 1, "Cubs"},
                                           RemoveCase{"AnItemAfterIt", 0, 2, 0, "Lions"},
                                           RemoveCase{"TheLastCurrentItem", 2, 2, -1, ""}),
                         [](const auto& row) { return row.param.name; });

TEST_F(ListBoxTest, ClearEmptiesTheListWithoutClick) {
    fill({"Lions", "Bears"});
    lst().setListIndex(1);
    eventLog().clear();
    lst().clear();
    EXPECT_EQ(lst().listCount(), 0);
    EXPECT_EQ(lst().listIndex(), -1);
    EXPECT_EQ(lst().newIndex(), -1);
    EXPECT_TRUE(eventLog().empty());
}

TEST_F(ListBoxTest, SingleSelectionSelectedIsTheCurrentItem) {
    fill({"Lions", "Bears", "Cubs"});
    lst().setSelected(2, true);
    EXPECT_EQ(lst().listIndex(), 2);
    EXPECT_TRUE(lst().selected(2));
    EXPECT_FALSE(lst().selected(0));
    EXPECT_EQ(lst().selCount(), 1);
    lst().setSelected(0, false);  // not the current item: nothing happens
    lst().setSelected(2, false);
    EXPECT_EQ(lst().selCount(), 0);
    EXPECT_EQ(eventLog(), (Log{"Click 2 Cubs", "Click -1 "}));
}

TEST_F(ListBoxTest, SimpleMultiSelectKeepsEachItemsFlag) {
    lst().setMultiSelect(1);
    fill({"Lions", "Bears", "Cubs", "Hawks"});
    lst().setSelected(1, true);
    lst().setSelected(3, true);
    lst().setSelected(3, true);  // no change, no Click
    EXPECT_EQ(lst().selCount(), 2);
    EXPECT_EQ(lst().listIndex(), -1) << "flags do not move the current item";
    lst().removeItem(0);
    EXPECT_TRUE(lst().selected(0)) << "the flag moved with Bears";
    EXPECT_TRUE(lst().selected(2));
    lst().userSelect(0);  // toggles Bears off
    EXPECT_FALSE(lst().selected(0));
    EXPECT_EQ(lst().property("SelCount"), "1");
    EXPECT_EQ(eventLog(), (Log{"Click -1 ", "Click -1 ", "Click 0 Bears"}));
}

TEST_F(ListBoxTest, ExtendedMultiSelectFollowsShiftAndCtrl) {
    lst().setMultiSelect(2);
    fill({"A", "B", "C", "D", "E"});
    auto flags = [&] {
        std::string out;
        for (int i = 0; i < lst().listCount(); ++i)
            out += lst().selected(i) ? 'x' : '.';
        return out;
    };
    lst().userSelect(1);
    EXPECT_EQ(flags(), ".x...");
    lst().userSelect(3, forms::vbShiftMask);
    EXPECT_EQ(flags(), ".xxx.");
    lst().userSelect(0, forms::vbCtrlMask);
    EXPECT_EQ(flags(), "xxxx.");
    lst().userSelect(4);
    EXPECT_EQ(flags(), "....x");
    EXPECT_EQ(lst().listIndex(), 4);
    lst().setListIndex(2);  // from code: the item joins the selection
    EXPECT_EQ(flags(), "..x.x");
}

TEST_F(ListBoxTest, CheckBoxListsRunItemCheckForEachChange) {
    lst().setStyle(1);
    fill({"Lions", "Bears", "Cubs"});
    lst().setSelected(1, true);
    lst().setSelected(1, true);
    lst().userCheck(2);
    lst().userCheck(2);
    EXPECT_EQ(lst().selCount(), 1);
    EXPECT_EQ(eventLog(),
              (Log{"ItemCheck 1 on", "ItemCheck 2 on", "Click 2 Cubs", "ItemCheck 2 off", "Click 2 Cubs"}));
}

TEST_F(ListBoxTest, TheUsersChoicesRunClickInOrder) {
    fill({"Lions", "Bears", "Cubs"});
    EXPECT_TRUE(lst().userSelect(1));
    EXPECT_TRUE(lst().userSelect(1)) << "choosing the current item again still runs Click";
    EXPECT_FALSE(lst().userSelect(3));
    lst().userKey(forms::vbKeyDown);
    lst().userKey(forms::vbKeyDown);  // already at the end: no Click
    lst().userKey(forms::vbKeyHome);
    lst().userType("c");  // jumps to the next item starting with c
    lst().userDblClick();
    EXPECT_EQ(eventLog(), (Log{"Click 1 Bears", "Click 1 Bears", "Click 2 Cubs", "Click 0 Lions",
                               "Click 2 Cubs", "MouseDown", "DblClick Cubs"}));
    EXPECT_TRUE(lst().hasFocus());

    lst().setEnabled(false);
    EXPECT_FALSE(lst().userSelect(0));
}

TEST_F(ListBoxTest, PropertiesByName) {
    fill({"Lions", "Bears"});
    lst().setProperty("ListIndex", "1");
    lst().setProperty("List(0)", "Cubs");
    EXPECT_EQ(lst().property("Text"), "Bears");
    EXPECT_EQ(lst().property("List(0)"), "Cubs");
    EXPECT_EQ(lst().property("ListCount"), "2");
    EXPECT_EQ(lst().property("Selected(1)"), "True");
    EXPECT_EQ(errorOf([&] { lst().setProperty("ListCount", "5"); }), forms::ErrReadOnlyProperty);
    EXPECT_EQ(eventLog(), (Log{"Click 1 Bears"}));
}

class FrmListArray : public forms::Form {
public:
    forms::ControlArray<forms::ListBox> lstPlayers{this, "lstPlayers"};

    FrmListArray() : Form("frmListArray") {
        lstPlayers.create(0).setSorted(true);
        lstPlayers[0].addItem("Design item");
        FORMS_ON(lstPlayers, Click);
    }
    void lstPlayers_Click(int index) {
        logEvent("lstPlayers_Click " + std::to_string(index) + " " + lstPlayers[index].text());
    }
};

TEST_F(FormsTest, LoadedListElementsKeepTheirSettingsButStartEmpty) {
    forms::FormRef<FrmListArray> frm;
    frm->show();
    frm->lstPlayers[0].setListIndex(0);
    forms::ListBox& loaded = frm->lstPlayers.load(1);
    EXPECT_EQ(loaded.listCount(), 0);
    EXPECT_EQ(loaded.listIndex(), -1);
    EXPECT_TRUE(loaded.sorted());
    loaded.addItem("b");
    loaded.addItem("A");
    loaded.setListIndex(1);
    EXPECT_EQ(frm->lstPlayers[0].listCount(), 1);
    EXPECT_EQ(eventLog(), (Log{"lstPlayers_Click 0 Design item", "lstPlayers_Click 1 b"}));
}

}  // namespace
}  // namespace formstest
