// Every control and window by name, and their properties as text, for the scenario runner.
#include "sample_forms.h"

namespace formstest {
namespace {

struct ReadCase {
    std::string control;
    int index;
    std::string property;
    std::string expected;
};

class ReadByName : public FormsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadByName, ReadsAsTheOriginalPrints) {
    forms::FormRef<FrmSample> frm;
    const ReadCase& c = GetParam();
    EXPECT_EQ(frm->control(c.control, c.index).property(c.property), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadByName,
    ::testing::Values(ReadCase{"lblStatus", -1, "Caption", "Ready"}, ReadCase{"lblHome", 0, "Left", "100"},
                      ReadCase{"lblHome", 1, "caption", "Away"}, ReadCase{"cmdOk", -1, "Visible", "True"},
                      ReadCase{"cmdOk", -1, "Default", "True"}, ReadCase{"chkAuto", -1, "Value", "0"},
                      ReadCase{"optSide", 0, "Value", "True"}, ReadCase{"lblStatus", -1, "FontSize", "8.25"},
                      ReadCase{"lblStatus", -1, "BackColor", "-2147483633"},
                      ReadCase{"tmrClock", -1, "Interval", "100"},
                      ReadCase{"optSide", 1, "Container", "fraLeft"}));

TEST_F(FormsTest, WritesByNameFireEventsAsFromCode) {
    forms::FormRef<FrmSample> frm;
    forms::Form& f = *frm;
    eventLog().clear();
    f.control("chkAuto").setProperty("Value", "1");
    f.control("txtName").setProperty("Text", "Zed");
    f.control("lblHome", 1).setProperty("Left", "1440");
    f.control("cmdOk").setProperty("Enabled", "False");
    f.control("lblStatus").setProperty("ForeColor", "&HFF&");
    f.setProperty("Caption", "Renamed");
    EXPECT_EQ(eventLog(), (Log{"chkAuto_Click 1", "txtName_Change Zed"}));
    EXPECT_EQ(frm->lblHome[1].left(), 1440);
    EXPECT_FALSE(frm->cmdOk.enabled());
    EXPECT_EQ(frm->lblStatus.foreColor(), 0xFFu);
    EXPECT_EQ(f.property("caption"), "Renamed");
    EXPECT_EQ(f.property("Visible"), "False");
}

// Windows mark themselves with Tags such as "L" that their own handlers read; the platform gives
// no Tag a meaning, so Resize runs as for any other.
TEST_F(FormsTest, AWindowsTagIsOrdinaryText) {
    forms::FormRef<FrmSample> frm;
    forms::Form& f = *frm;
    f.setProperty("Tag", "L");
    f.show();
    f.setWidth(f.width() + 300);
    f.userResize(f.width() + 300, f.height());
    EXPECT_EQ(f.property("Tag"), "L");
    EXPECT_EQ(f.tag(), "L");
    EXPECT_EQ(eventLog(),
              (Log{"Form_Load", "Form_Resize", "txtName_GotFocus", "Form_Resize", "Form_Resize"}));
}

struct BadWrite {
    std::string name;
    std::string property;
    std::string value;
    int error;
};

class BadWriteByName : public FormsTest, public ::testing::WithParamInterface<BadWrite> {};

TEST_P(BadWriteByName, RaisesTheOriginalsError) {
    forms::FormRef<FrmSample> frm;
    EXPECT_EQ(errorOf([&] { frm->chkAuto.setProperty(GetParam().property, GetParam().value); }),
              GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Forms, BadWriteByName,
                         ::testing::Values(BadWrite{"UnknownProperty", "Colour", "1", 438},
                                           BadWrite{"ReadOnly", "Name", "chkOther", 383},
                                           BadWrite{"NotANumber", "Left", "abc", 13},
                                           BadWrite{"OutOfRange", "Value", "3", 380}),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace formstest
