// Timers fire on the driver's clock, each at its own due time, in due order.
#include "sample_forms.h"

namespace formstest {
namespace {

class FrmClocks : public forms::Form {
public:
    forms::Timer tmrSlow{this, "tmrSlow"};
    forms::Timer tmrFast{this, "tmrFast"};
    std::vector<std::string> fired;

    FrmClocks() : Form("frmClocks") {
        tmrSlow.setInterval(300);
        tmrFast.setInterval(200);
        FORMS_ON(tmrSlow, Timer);
        FORMS_ON(tmrFast, Timer);
    }
    void tmrSlow_Timer() { fired.push_back("slow@" + std::to_string(forms::timers().now())); }
    void tmrFast_Timer() { fired.push_back("fast@" + std::to_string(forms::timers().now())); }
};

TEST_F(FormsTest, AHundredMillisecondTimerFiresTenTimesInASecond) {
    forms::FormRef<FrmSample> frm;
    frm->tmrClock.setEnabled(true);
    eventLog().clear();
    driver.tick(1000);
    EXPECT_EQ(eventLog(), Log(10, "tmrClock_Timer"));
    driver.tick(99);
    EXPECT_EQ(eventLog().size(), 10u);
    driver.tick(1);
    EXPECT_EQ(eventLog().size(), 11u);
}

TEST_F(FormsTest, TimersInterleaveInDueOrderWithTiesInCreationOrder) {
    forms::FormRef<FrmClocks> frm;
    frm->show();
    driver.tick(600);
    EXPECT_EQ(frm->fired,
              (std::vector<std::string>{"fast@200", "slow@300", "fast@400", "slow@600", "fast@600"}));
    EXPECT_EQ(forms::timers().nextDue(), 800);
}

TEST_F(FormsTest, RewritingEnabledOrIntervalRestartsTheCount) {
    forms::FormRef<FrmClocks> frm;
    frm->tmrSlow.setEnabled(false);
    driver.tick(150);
    frm->tmrFast.setEnabled(true);  // counts again from 150
    driver.tick(200);
    frm->tmrFast.setInterval(100);  // from 350
    driver.tick(100);
    EXPECT_EQ(frm->fired, (std::vector<std::string>{"fast@350", "fast@450"}));
}

TEST_F(FormsTest, AHandlerThatStopsItsTimerStopsItAtOnce) {
    forms::FormRef<FrmClocks> frm;
    frm->tmrSlow.setEnabled(false);
    frm->tmrFast.Timer = [&] {
        frm->fired.push_back("once");
        frm->tmrFast.setEnabled(false);
    };
    driver.tick(1000);
    EXPECT_EQ(frm->fired, (std::vector<std::string>{"once"}));
}

TEST_F(FormsTest, TimersStopWhenTheirWindowUnloadsAndIntervalZeroNeverFires) {
    forms::FormRef<FrmSample> frm;
    frm->tmrClock.setInterval(0);
    frm->tmrClock.setEnabled(true);
    driver.tick(500);
    frm->tmrClock.setInterval(50);
    frm.unload();
    eventLog().clear();
    driver.tick(500);
    EXPECT_TRUE(eventLog().empty());
    EXPECT_TRUE(forms::timers().empty());
}

TEST_F(FormsTest, ALateTimerWithoutCatchUpFiresOnce) {
    forms::FormRef<FrmSample> frm;
    frm->tmrClock.setEnabled(true);
    eventLog().clear();
    driver.clock = 1000;
    EXPECT_EQ(forms::timers().advanceTo(1000, false), 1100);
    EXPECT_EQ(eventLog().size(), 1u);
}

}  // namespace
}  // namespace formstest
