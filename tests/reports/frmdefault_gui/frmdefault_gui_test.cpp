// "Define Your Own Stats" as a user sees it, in both of its modes: nothing outside its holder,
// nothing covering another control, no caption cut; the text box covers the user stat boxes in
// text mode. Each mode is written as a PNG for people to look at.
#include "reports/frmdefault.h"
#include "tests/platform/qtview/gui_fixture.h"
#include "tests/platform/qtview/layout_audit.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <string>

namespace qtview::testing {
namespace {

struct Mode {
    const char* name;
    bool text;
};

class FrmDefaultGuiTest : public GuiTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(FrmDefaultGuiTest, ModeLiesClearAndWhole) {
    const Mode mode = GetParam();
    FrmDefault& w = frmDefault.get();
    w.setCaption("/home/coach/RIDAZI/Lions.def");
    if (mode.text) {
        w.TextBox.setText("FG,Field goals\r\nFT,Free throws\r\nPts,Points\r\n");
        w.PanelTextBox.setVisible(true);
        w.cmdOk[DefaultReset].setVisible(true);
    } else {
        const char* lines[] = {"Charge", "Tech", "Team Rating", "Layup", "Dunk", "Tie Up", "PB+", "PB-"};
        for (int k = 1; k <= 8; ++k)
            w.txtStat1[k].setText(lines[k - 1]);
        w.Label13.setVisible(true);
    }
    w.show();
    GuiTest::settle();
    QWidget* window = view().window(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    LayoutAuditRules rules;
    // In text mode the text panel lies over the user stat rows, as it is meant to.
    rules.mayOverlap = [](const forms::Control& a, const forms::Control& b) {
        return a.name() == "PanelTextBox" || b.name() == "PanelTextBox";
    };
    for (const std::string& problem : auditLayout(view(), w, rules))
        ADD_FAILURE() << problem;
    if (mode.text) {
        QWidget* text = view().widget(w.TextBox);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible());
        EXPECT_GT(text->width(), 400);
        // The user stat boxes lie under the text panel, out of the user's reach.
        QWidget* client = view().client(w);
        for (int k = 1; k <= 8; ++k) {
            QWidget* box = view().widget(w.txtStat1[k]);
            ASSERT_NE(box, nullptr);
            const QPoint centre = box->mapTo(client, box->rect().center());
            QWidget* top = client->childAt(centre);
            EXPECT_TRUE(top && top != box && !box->isAncestorOf(top))
                << "txtStat1(" << k << ") shows through";
        }
    }

    QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    EXPECT_TRUE(
        shot.save(QString::fromStdString(outputPath(std::string("frmdefault_") + mode.name + ".png"))));
    w.unload();
    GuiTest::settle();
}

INSTANTIATE_TEST_SUITE_P(Modes, FrmDefaultGuiTest,
                         ::testing::Values(Mode{"userstats", false}, Mode{"text", true}),
                         [](const ::testing::TestParamInfo<Mode>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace qtview::testing
