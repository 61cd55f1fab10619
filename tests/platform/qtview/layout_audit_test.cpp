// The layout audit finds each kind of fault a user would see, and only those.
#include "layout_audit.h"
#include "gui_fixture.h"

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/picture_box.h"

#include <QTest>

#include <algorithm>

namespace qtview::testing {
namespace {

class FrmAudit : public forms::Form {
public:
    static constexpr const char* Name = "frmAudit";
    forms::PictureBox picBox{this, "picBox"};
    forms::Label lblInside{this, "lblInside"};
    forms::Label lblOutside{this, "lblOutside"};
    forms::CommandButton cmdLong{this, "cmdLong"};
    forms::CommandButton cmdShort{this, "cmdShort"};
    forms::CheckBox chkOver{this, "chkOver"};
    forms::Line linCross{this, "linCross"};

    FrmAudit() : Form(Name) {
        move(0, 0, 9000, 6000);
        picBox.move(300, 300, 3000, 1500);
        lblInside.setCaption("Fits");
        lblInside.move(150, 150, 1200, 300);
        lblInside.setContainer(&picBox);
        lblOutside.setCaption("Out");
        lblOutside.move(2400, 150, 1200, 300);  // ends 600 twips beyond the picture
        lblOutside.setContainer(&picBox);
        cmdLong.setCaption("A caption far too long for its button");
        cmdLong.move(300, 2100, 900, 400);
        cmdShort.setCaption("&OK");
        cmdShort.move(1500, 2100, 900, 400);
        chkOver.setCaption("On");
        chkOver.move(2100, 2200, 900, 300);  // lies on cmdShort
        linCross.move(0, 0, 3000, 3000);     // a line across the others is decoration
    }
};

inline forms::FormRef<FrmAudit> frmAudit;

using LayoutAuditTest = GuiTest;

bool mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST_F(LayoutAuditTest, NamesEachFaultAndNothingElse) {
    frmAudit->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view().window(frmAudit.get())));
    const auto problems = auditLayout(view(), frmAudit.get());
    EXPECT_TRUE(mentions(problems, "lblOutside reaches outside picBox"));
    EXPECT_TRUE(mentions(problems, "cmdLong cuts its caption"));
    EXPECT_TRUE(mentions(problems, "chkOver covers cmdShort"));
    EXPECT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);

    LayoutAuditRules rules;
    rules.mayOverlap = [](const forms::Control& a, const forms::Control& b) {
        return a.name() == "chkOver" && b.name() == "cmdShort";
    };
    rules.mayClipCaption = [](const forms::Control& c) { return c.name() == "cmdLong"; };
    EXPECT_EQ(auditLayout(view(), frmAudit.get(), rules).size(), 1u);
    frmAudit.unload();
}

}  // namespace
}  // namespace qtview::testing
