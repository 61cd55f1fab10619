#include "reports/frmsorttype.h"

#include "core/stat_state.h"
#include "platform/testkit/program_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SorttypeTest = testkit::ProgramTest;

TEST_F(SorttypeTest, FirstRunRecord) {
    FrmSorttype& w = *frmSorttype;
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(w.caption(), "Statistics Report Options");
    EXPECT_EQ(w.txtAverages[1].text(), "3");
    EXPECT_EQ(w.txtInnings.text(), "40");
    for (forms::CheckBox& box : w.chkStats)
        EXPECT_EQ(box.value(), box.index() <= 1 ? forms::vbChecked : forms::vbUnchecked) << box.index();
    for (int c = 1; c <= StatColumnLast; ++c)
        EXPECT_EQ(w.lblOptStats[c].tag(), "-1") << c;
    EXPECT_EQ(w.lblOptStats[20].caption(), "Pts for last               Games");
    EXPECT_EQ(w.lblOptStats[58].caption(), "User Def");
    EXPECT_EQ(w.lblWhichUser[57].caption(), "");
    EXPECT_EQ(stats().MinutesKind, "") << "loading sets no possession kind";
}

TEST_F(SorttypeTest, EstimateOptionSetsThePossessionKind) {
    struct Case {
        int value;
        const char* kind;
        std::vector<std::pair<int, const char*>> captions;
    };
    const Case cases[] = {
        {forms::vbChecked, "EST", {{39, "ePos"}, {69, "PPP"}, {24, "eORR"}, {75, "eDRR"}, {76, "Pts"}}},
        {forms::vbUnchecked, "ACT", {{39, "aPoss"}, {69, "iQ"}, {24, "OReb%"}, {75, "DReb%"}, {76, "TPts"}}},
    };
    for (const Case& k : cases) {
        frmSorttype->chkStats[43].setValue(k.value);
        EXPECT_EQ(stats().MinutesKind, k.kind);
        for (const auto& [column, caption] : k.captions)
            EXPECT_EQ(frmSorttype->lblOptStats[column].caption(), caption) << column;
    }
}

TEST_F(SorttypeTest, PageLetterCyclesWithItsStatusText) {
    FrmSorttype& w = *frmSorttype;
    w.show();
    const std::pair<const char*, const char*> steps[] = {{"T", "Set for Totals Report"},
                                                         {"A", "Set for Average Report"},
                                                         {"P", "Set for Per Min Report"},
                                                         {"", "Set for All Reports"}};
    for (const auto& [letter, status] : steps) {
        w.lblWhichUser[44].userClick();
        EXPECT_EQ(w.lblWhichUser[44].caption(), letter);
        EXPECT_EQ(w.lblStatusLine.caption(), status);
    }
    w.lblWhichUser[44].setCaption("Q");
    w.lblWhichUser[44].userClick();
    EXPECT_EQ(w.lblWhichUser[44].caption(), "") << "anything else goes back to all reports";
}

TEST_F(SorttypeTest, MarkClickTogglesAndUserMarksSwitchUserStatsOn) {
    FrmSorttype& w = *frmSorttype;
    w.show();
    w.lblOptStats[58].userClick();
    EXPECT_EQ(w.lblOptStats[58].tag(), "0");
    EXPECT_EQ(w.chkStats[4].value(), forms::vbUnchecked) << "switching off leaves the option";
    w.lblOptStats[58].userClick();
    EXPECT_EQ(w.lblOptStats[58].tag(), "-1");
    EXPECT_EQ(w.chkStats[4].value(), forms::vbChecked);

    w.lblOptStats[5].setTag("junk");
    w.lblOptStats[5].userClick();
    EXPECT_EQ(w.lblOptStats[5].tag(), "-1");
    w.lblOptStats[17].userClick();
    EXPECT_EQ(w.chkStats[4].value(), forms::vbChecked);
}

}  // namespace
