#include "shell/import_choice.h"

#include "platform/forms/keys.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class ImportChoiceTest : public testkit::ProgramTest {};

struct ChoiceCase {
    const char* name;
    std::function<void(FrmHomeVisitor&)> press;
    std::string answer;
};

TEST_F(ImportChoiceTest, TheAnswerIsThePressedCaptionOrTrue) {
    const std::vector<ChoiceCase> rows = {
        {"Second", [](FrmHomeVisitor& w) { ASSERT_TRUE(w.cmdTeam[1].userClick()); }, "Lincoln  High"},
        {"First", [](FrmHomeVisitor& w) { ASSERT_TRUE(w.cmdTeam[0].userClick()); }, "Central"},
        {"Escape", [](FrmHomeVisitor& w) { ASSERT_TRUE(w.userKey(forms::vbKeyEscape)); }, "True"},
    };
    for (const ChoiceCase& c : rows) {
        frmHomeVisitor->cmdTeam[0].setCaption("Central");
        frmHomeVisitor->cmdTeam[1].setCaption("Lincoln  High");
        frmHomeVisitor->cmdCancel.setTag("");
        driver().answerModal("frmHomeVisitor",
                             [&](forms::Form& f) { c.press(static_cast<FrmHomeVisitor&>(f)); });
        frmHomeVisitor->show(forms::vbModal);
        EXPECT_TRUE(frmHomeVisitor.isLoaded()) << c.name;  // hidden, not unloaded
        EXPECT_FALSE(frmHomeVisitor->visible()) << c.name;
        EXPECT_EQ(frmHomeVisitor->cmdCancel.tag(), c.answer) << c.name;
    }
}

}  // namespace
