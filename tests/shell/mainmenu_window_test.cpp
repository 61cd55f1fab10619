// The Window menu's arrangement entries and the printer arrow's pop-up menu of the main window.
#include "platform/forms/observer.h"
#include "platform/testkit/program_test.h"
#include "shell/mainmenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ArrangeLog : forms::ModelObserver {
    std::vector<int> arrangements;
    void formCommand(forms::Form& form, std::string_view command) override {
        if (command == "Arrange") arrangements.push_back(form.lastArrangement());
    }
};

class WindowMenuTest : public testkit::ProgramTest {};

TEST_F(WindowMenuTest, EachArrangeEntryArrangesTheFrameItsOwnWay) {
    ArrangeLog log;
    forms::addObserver(&log);
    FrmMainmenu& m = Mainmenu.get();
    m.show();
    const std::vector<std::pair<std::string, int>> entries = {{"&Cascade", forms::vbCascade},
                                                              {"Tile &Across", forms::vbTileHorizontal},
                                                              {"Tile &Down", forms::vbTileVertical},
                                                              {"Arrange &Icons", forms::vbArrangeIcons}};
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.mnuArrange[i].caption(), entries[i].first);
        EXPECT_TRUE(m.mnuArrange[i].userClick());
    }
    forms::removeObserver(&log);
    EXPECT_EQ(log.arrangements, (std::vector<int>{forms::vbCascade, forms::vbTileHorizontal,
                                                  forms::vbTileVertical, forms::vbArrangeIcons}));
    EXPECT_TRUE(takeReportedErrors().empty());
}

TEST_F(WindowMenuTest, ThePrinterArrowPopsUpThePrintMenu) {
    FrmMainmenu& m = Mainmenu.get();
    m.show();
    driver().answerPopup("");
    EXPECT_TRUE(m.imgPrinterArrow.userClick());
    ASSERT_EQ(driver().popups().size(), 1u);
    const testkit::PopupRecord& shown = driver().popups()[0];
    EXPECT_EQ(shown.menu, "mnuPrintMenu");
    EXPECT_TRUE(shown.place.atMouse);
    EXPECT_EQ(shown.items, std::vector<std::string>{"Print Preview"});
    // Print Preview waits for the stats tab: the pop-up offers it but it cannot be chosen.
    driver().answerPopup("Print Preview");
    m.imgPrinterArrow.userClick();
    EXPECT_EQ(driver().takeFailures(),
              std::vector<std::string>{"pop-up menu mnuPrintMenu: item \"Print Preview\" cannot be chosen"});
    takeReportedErrors();
}

}  // namespace
