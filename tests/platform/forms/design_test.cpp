// Design tables: rows applied while the window is built, and the errors a typo in a row raises.
#include "platform/forms/design.h"
#include "forms_test_support.h"
#include "platform/forms/control_array.h"
#include "platform/forms/frame.h"
#include "platform/forms/grid.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"

namespace formstest {
namespace {

using forms::Keep;

class FrmDesign : public forms::Form {
public:
    forms::Label lblTitle{this, "lblTitle"};
    forms::Frame fraCourt{this, "fraCourt"};
    forms::ControlArray<forms::PictureBox> pctStats{this, "pctStats"};
    forms::ControlArray<forms::Label> lblPlayer{this, "lblPlayer"};
    forms::ListBox lstTeams{this, "lstTeams"};
    forms::Grid GridScores{this, "GridScores"};
    forms::Menu mnuFile{this, "mnuFile"};
    forms::ControlArray<forms::Menu> mnuOpen{this, "mnuOpen"};

    FrmDesign() : Form("frmDesign") {
        lblTitle.setTop(777);
        lblPlayer.create(0);
        lstTeams.addItem("Lions");
        lstTeams.addItem("bears");
        forms::applyDesign(*this,
                           {
                               {"frmDesign", -1, Keep, Keep, 9000, 6000, {}, {{"Caption", "Design"}}},
                               {"pctStats", 6, 120, 240, 5310, 3330, "fraCourt", {{"BackColor", "&H8000&"}}},
                               {"lblTitle", -1, 100, Keep, 2000, 285, {}, {{"Caption", "&Add Game"}}},
                               {"lblPlayer", 3, 60, 90, Keep, Keep, "pctStats(6)", {{"ForeColor", "255"}}},
                               {.name = "lstTeams", .index = -1, .properties = {{"Sorted", "True"}}},
                               {"mnuFile", -1, Keep, Keep, Keep, Keep, {}, {{"Caption", "&File"}}},
                               {"mnuOpen", 2, Keep, Keep, Keep, Keep, "mnuFile", {{"Shortcut", "F2"}}},
                           });
        FORMS_ON(lblTitle, Change);
        FORMS_ON(lblPlayer, Change);
    }
    void lblTitle_Change() { logEvent("lblTitle_Change"); }
    void lblPlayer_Change(int index) { logEvent("lblPlayer_Change " + std::to_string(index)); }
};

TEST_F(FormsTest, DesignRowsSetPlaceContainerAndPropertiesWithoutEvents) {
    forms::FormRef<FrmDesign> frm;
    EXPECT_EQ(frm->caption(), "Design");
    EXPECT_EQ(frm->width(), 9000);

    forms::PictureBox& stats = frm->pctStats[6];
    EXPECT_EQ(stats.container(), &frm->fraCourt);
    EXPECT_EQ((std::vector<int>{stats.left(), stats.top(), stats.width(), stats.height()}),
              (std::vector<int>{120, 240, 5310, 3330}));
    EXPECT_EQ(stats.backColor(), 0x8000u);
    EXPECT_TRUE(frm->pctStats.isDesignElement(6));

    EXPECT_EQ(frm->lblTitle.caption(), "&Add Game");
    EXPECT_EQ(frm->lblTitle.left(), 100);
    EXPECT_EQ(frm->lblTitle.top(), 777) << "a Keep value leaves the control's own";

    forms::Label& player = frm->lblPlayer[3];
    EXPECT_EQ(player.container(), &stats);
    EXPECT_EQ(player.left(), 60);
    EXPECT_EQ(player.foreColor(), 255u);

    EXPECT_EQ(frm->lstTeams.list(0), "bears");
    EXPECT_EQ(eventLog(), Log{});
}

TEST_F(FormsTest, AMenuRowHangsTheItemUnderTheMenuItNames) {
    forms::FormRef<FrmDesign> frm;
    EXPECT_EQ(frm->mnuFile.parentMenu(), nullptr);
    EXPECT_EQ(frm->mnuOpen[2].parentMenu(), &frm->mnuFile);
    EXPECT_EQ(frm->mnuFile.children(), std::vector<forms::Menu*>{&frm->mnuOpen[2]});
    EXPECT_EQ(frm->mnuOpen[2].shortcut(), "F2");
}

struct BadRow {
    std::string name;
    forms::DesignValues row;
    int error;
};

class BadDesignRow : public FormsTest, public ::testing::WithParamInterface<BadRow> {};

TEST_P(BadDesignRow, RaisesTheFormsError) {
    forms::FormRef<FrmDesign> frm;
    EXPECT_EQ(errorOf([&] { forms::applyDesign(*frm, {GetParam().row}); }), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, BadDesignRow,
    ::testing::Values(
        BadRow{"MisspeltControl", {"lblTitel"}, 730}, BadRow{"IndexOnAPlainControl", {"lblTitle", 2}, 730},
        BadRow{"ArrayWithoutIndex", {"lblPlayer"}, 340},
        BadRow{"MisspeltContainer", {"lblTitle", -1, Keep, Keep, Keep, Keep, "fraCort"}, 730},
        BadRow{"ContainerElementMissing", {"lblTitle", -1, Keep, Keep, Keep, Keep, "pctStats(7)"}, 340},
        BadRow{"NotAContainer", {"lblTitle", -1, Keep, Keep, Keep, Keep, "lstTeams"}, 5},
        BadRow{"MenuUnderAControl", {"mnuFile", -1, Keep, Keep, Keep, Keep, "fraCourt"}, 5},
        BadRow{"ControlUnderAMenu", {"lblTitle", -1, Keep, Keep, Keep, Keep, "mnuFile"}, 5},
        BadRow{"NegativeWidth", {"lblTitle", -1, Keep, Keep, -15}, 380},
        BadRow{"MisspeltProperty", {.name = "lblTitle", .index = -1, .properties = {{"Captoin", "x"}}}, 438},
        BadRow{"NotABoolean", {.name = "lblTitle", .index = -1, .properties = {{"FontBold", "bold"}}}, 13}),
    [](const auto& row) { return row.param.name; });

TEST_F(FormsTest, DesignRowsBeforeABadOneAreApplied) {
    forms::FormRef<FrmDesign> frm;
    EXPECT_EQ(errorOf([&] {
                  forms::applyDesign(*frm,
                                     {{"lblPlayer", 5, 300},
                                      {.name = "lblPlayer", .index = 6, .properties = {{"Colour", "1"}}}});
              }),
              438);
    EXPECT_EQ(frm->lblPlayer[5].left(), 300);
}

TEST_F(FormsTest, AHeadingRowFillsRowZeroFromTheFirstColumn) {
    forms::FormRef<FrmDesign> frm;
    forms::DesignValues row{"GridScores", -1, Keep, Keep, Keep, Keep, {}, {{"Cols", "3"}}};
    for (const auto& cell : forms::headingRow({"#", "Name", "Pts"}))
        row.properties.push_back(cell);
    forms::applyDesign(*frm, {row});
    EXPECT_EQ(frm->GridScores.textMatrix(0, 0), "#");
    EXPECT_EQ(frm->GridScores.textMatrix(0, 1), "Name");
    EXPECT_EQ(frm->GridScores.textMatrix(0, 2), "Pts");
}

}  // namespace
}  // namespace formstest
