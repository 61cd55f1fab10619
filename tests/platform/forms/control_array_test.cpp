// Control arrays: indexes with gaps, run-time elements, the original's errors, indexed handlers.
#include "sample_forms.h"

namespace formstest {
namespace {

TEST_F(FormsTest, AMissingElementRaises340) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    EXPECT_EQ(errorOf([&] { f.lblHome[5].caption(); }), 340);
    EXPECT_EQ(errorOf([&] { f.lblHome(-1); }), 340);
    EXPECT_EQ(errorOf([&] { f.control("lblHome", 5); }), 340);
    EXPECT_EQ(errorOf([&] { f.control("lblNowhere"); }), 730);
    EXPECT_EQ(&f.control("LBLHOME", 1), &f.lblHome[1]);
}

TEST_F(FormsTest, ARunTimeElementCopiesTheDesignElementAndStartsHidden) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.show();
    f.lblHome[0].setTag("first");
    forms::Label& added = f.lblHome.load(7);
    EXPECT_EQ(added.caption(), "Home");
    EXPECT_EQ(added.left(), 100);
    EXPECT_EQ(added.top(), 200);
    EXPECT_EQ(added.tag(), "first");
    EXPECT_FALSE(added.visible());
    EXPECT_EQ(added.index(), 7);
    EXPECT_EQ(f.lblHome.count(), 3);
    EXPECT_EQ(f.lblHome.lbound(), 0);
    EXPECT_EQ(f.lblHome.ubound(), 7);
    EXPECT_FALSE(f.lblHome.exists(4));

    added.setVisible(true);
    eventLog().clear();
    EXPECT_TRUE(added.userClick());
    EXPECT_TRUE(f.lblHome[1].userClick());
    EXPECT_EQ(eventLog(), (Log{"lblHome_Click 7", "lblHome_Click 1"}));
}

TEST_F(FormsTest, LoadAndUnloadFollowTheOriginalsRules) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.lblHome.load(3);
    EXPECT_EQ(errorOf([&] { f.lblHome.load(3); }), 360);
    EXPECT_EQ(errorOf([&] { f.lblHome.unload(0); }), 362);
    EXPECT_EQ(errorOf([&] { f.lblHome.unload(4); }), 340);
    f.lblHome.unload(3);
    EXPECT_FALSE(f.lblHome.exists(3));
    EXPECT_EQ(errorOf([&] { f.lblHome[3]; }), 340);
}

TEST_F(FormsTest, TheControlsCollectionKeepsDeclarationOrderWithElementsInPlace) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.lblHome.load(4);
    std::vector<std::string> names;
    for (forms::Control* c : f.controls())
        if (c->array() == f.findArray("lblHome") || c->name().starts_with("hsb"))
            names.push_back(c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"lblHome(0)", "lblHome(1)", "lblHome(4)", "hsbZoom"}));

    std::vector<int> indexes;
    for (forms::Label& l : f.lblHome)
        indexes.push_back(l.index());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 4}));
}

TEST_F(FormsTest, AnElementUnloadingItselfFromItsHandlerIsSafe) {
    forms::FormRef<FrmSample> frm;
    FrmSample& f = *frm;
    f.show();
    forms::Label& extra = f.lblHome.load(9);
    extra.setVisible(true);
    extra.Click = [&] {
        f.lblHome.unload(9);
        logEvent("still " + extra.caption());
    };
    EXPECT_TRUE(extra.userClick());
    EXPECT_EQ(eventLog().back(), "still Home");
    EXPECT_FALSE(f.lblHome.exists(9));
}

}  // namespace
}  // namespace formstest
