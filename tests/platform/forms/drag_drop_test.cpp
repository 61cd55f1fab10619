// Manual and automatic drag and drop: the dragged control travels to DragOver and DragDrop as
// the source, and handlers recognise it by the value it stands for.
#include "forms_test_support.h"
#include "platform/forms/check_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/text_box.h"

namespace formstest {
namespace {

// A bench list whose press begins a drag, court slots that take drops, and a marker picture
// that drags itself (automatic DragMode).
class FrmBench : public forms::Form {
public:
    forms::ListBox lstBench{this, "lstBench"};
    forms::ControlArray<forms::Label> lblSlot{this, "lblSlot"};
    forms::Image imgMarker{this, "imgMarker"};
    forms::TextBox txtNote{this, "txtNote"};
    forms::CheckBox chkAuto{this, "chkAuto"};
    forms::OptionButton optHome{this, "optHome"};

    FrmBench() : Form("frmBench") {
        for (const char* name : {"Avery", "Bears", "Cole"})
            lstBench.addItem(name);
        for (int i = 0; i < 3; ++i)
            lblSlot.create(i).setCaption(i == 0 ? "T" : "_");
        imgMarker.setPicture("marker.bmp");
        imgMarker.setDragMode(1);
        txtNote.setText("note");
        chkAuto.setValue(1);
        optHome.setValue(true);
        FORMS_ON(lstBench, MouseDown);
        FORMS_ON(lstBench, MouseUp);
        FORMS_ON(lstBench, Click);
        FORMS_ON(lstBench, DragOver);
        FORMS_ON(lblSlot, DragOver);
        FORMS_ON(lblSlot, DragDrop);
        FORMS_ON(imgMarker, MouseDown);
        FORMS_ON_FORM(DragOver);
        FORMS_ON_FORM(DragDrop);
    }

    static std::string what(const forms::Control& source) {
        return source.name() + "=" + source.defaultValue();
    }
    void lstBench_MouseDown(int, int, float, float) {
        logEvent("lstBench MouseDown");
        lstBench.drag(forms::vbBeginDrag);
    }
    void lstBench_MouseUp(int, int, float, float) { logEvent("lstBench MouseUp"); }
    void lstBench_Click() { logEvent("lstBench Click"); }
    void lstBench_DragOver(forms::Control& source, float, float, int state) {
        logEvent("lstBench DragOver " + what(source) + " " + std::to_string(state));
    }
    void lblSlot_DragOver(int index, forms::Control& source, float, float, int state) {
        logEvent("lblSlot(" + std::to_string(index) + ") DragOver " + what(source) + " " +
                 std::to_string(state));
        if (onSlotOver) onSlotOver(source);
    }
    void lblSlot_DragDrop(int index, forms::Control& source, float x, float y) {
        logEvent("lblSlot(" + std::to_string(index) + ") DragDrop " + what(source) + " at " +
                 std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    }
    void imgMarker_MouseDown(int, int, float, float) { logEvent("imgMarker MouseDown"); }
    void Form_DragOver(forms::Control& source, float, float, int state) {
        logEvent("Form DragOver " + what(source) + " " + std::to_string(state));
    }
    void Form_DragDrop(forms::Control& source, float, float) { logEvent("Form DragDrop " + what(source)); }

    std::function<void(forms::Control&)> onSlotOver;
};

class DragDrop : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        frm->show();
        eventLog().clear();
    }
    forms::FormRef<FrmBench> frm;
};

TEST_F(DragDrop, AListDraggedOverTheSlotsCarriesItsSelectedEntry) {
    frm->lstBench.setListIndex(1);
    eventLog().clear();
    ASSERT_TRUE(frm->lstBench.userMouseDown(forms::vbLeftButton, 0, 0, 0));
    ASSERT_TRUE(frm->lstBench.dragging());
    EXPECT_TRUE(frm->lstBench.userDragTo(frm->lblSlot[2], 100, 50, {&frm->lblSlot[1]}));
    EXPECT_EQ(eventLog(), (Log{"lstBench MouseDown", "lstBench DragOver lstBench=Bears 0",
                               "lstBench DragOver lstBench=Bears 1", "lblSlot(1) DragOver lstBench=Bears 0",
                               "lblSlot(1) DragOver lstBench=Bears 1", "lblSlot(2) DragOver lstBench=Bears 0",
                               "lblSlot(2) DragDrop lstBench=Bears at 100,50"}));
    EXPECT_FALSE(frm->lstBench.dragging());
}

TEST_F(DragDrop, AReleaseRightAfterThePressDropsOnTheSourceWithoutMouseUpOrClick) {
    EXPECT_TRUE(frm->lstBench.userClick());
    EXPECT_EQ(eventLog(), (Log{"lstBench MouseDown"}));
    EXPECT_FALSE(frm->lstBench.dragging());
}

TEST_F(DragDrop, AutomaticDragModeStartsWithoutMouseEvents) {
    ASSERT_TRUE(frm->imgMarker.userMouseDown(forms::vbLeftButton, 0, 0, 0));
    EXPECT_TRUE(frm->imgMarker.dragging());
    EXPECT_TRUE(frm->imgMarker.userDragTo(*frm, 300, 300));
    EXPECT_EQ(eventLog(),
              (Log{"Form DragOver imgMarker=marker.bmp 0", "Form DragDrop imgMarker=marker.bmp"}));
    EXPECT_FALSE(frm->imgMarker.dragging());
}

TEST_F(DragDrop, ADragEndedOnTheWayDropsNothing) {
    frm->onSlotOver = [](forms::Control& source) { source.drag(forms::vbDragCancel); };
    frm->imgMarker.userMouseDown(forms::vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(frm->imgMarker.userDragTo(frm->lblSlot[2], 1, 1, {&frm->lblSlot[1]}));
    EXPECT_EQ(eventLog(), (Log{"lblSlot(1) DragOver imgMarker=marker.bmp 0"}));

    // A target the user cannot reach ends the drag as well.
    frm->onSlotOver = nullptr;
    frm->lblSlot[2].setVisible(false);
    eventLog().clear();
    frm->imgMarker.userMouseDown(forms::vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(frm->imgMarker.userDragTo(frm->lblSlot[2], 1, 1));
    EXPECT_FALSE(frm->imgMarker.dragging());
    EXPECT_TRUE(eventLog().empty());
}

// Other code drops a list on a slot as a plain call, with any control standing in as the source.
TEST_F(DragDrop, HandlersTakeAMadeUpSource) {
    frm->lblSlot_DragDrop(1, frm->txtNote, 1, 1);
    frm->lblSlot[2].DragDrop(frm->lstBench, 1, 1);
    EXPECT_EQ(eventLog(),
              (Log{"lblSlot(1) DragDrop txtNote=note at 1,1", "lblSlot(2) DragDrop lstBench= at 1,1"}));
}

TEST_F(DragDrop, EachKindStandsForItsDefaultProperty) {
    struct Row {
        const forms::Control* control;
        std::string value;
    };
    const Row rows[] = {
        {&frm->lstBench, ""},  // nothing selected
        {&frm->lblSlot[0], "T"}, {&frm->imgMarker, "marker.bmp"}, {&frm->txtNote, "note"},
        {&frm->chkAuto, "1"},    {&frm->optHome, "True"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.control->defaultValue(), r.value) << r.control->name();
    frm->lstBench.setListIndex(2);
    EXPECT_EQ(frm->lstBench.defaultValue(), "Cole");
}

}  // namespace
}  // namespace formstest
