// End: every window leaves at once without its unload handlers, also from inside a handler.
#include "platform/forms/observer.h"

#include <algorithm>
#include "sample_forms.h"

namespace formstest {
namespace {

TEST_F(FormsTest, EndProgramFromAHandlerSkipsUnloadHandlersAndEndsEveryWindow) {
    forms::FormRef<FrmSample> frmMain;
    forms::FormRef<FrmSample> frmOther;
    frmMain->show();
    frmOther->show();
    struct Recorder : forms::ModelObserver {
        int unloaded = 0;
        void formUnloaded(forms::Form&) override { ++unloaded; }
    } recorder;
    forms::addObserver(&recorder);
    bool stillUsable = false;
    frmMain->onOk = [&] {
        forms::endProgram();
        // The window whose handler runs is not freed under it.
        stillUsable = frmMain.loaded() == nullptr && frmOther.loaded() == nullptr;
        logEvent("after end");
    };
    eventLog().clear();
    frmMain->cmdOk.userClick();
    forms::removeObserver(&recorder);
    EXPECT_TRUE(stillUsable);
    EXPECT_TRUE(forms::loadedForms().empty());
    EXPECT_EQ(recorder.unloaded, 2) << "the view hears of every window";
    for (const std::string& e : eventLog())
        EXPECT_EQ(e.find("Unload"), std::string::npos) << e;
    EXPECT_NE(std::find(eventLog().begin(), eventLog().end(), "after end"), eventLog().end());
    EXPECT_FALSE(frmMain->lblStatus.caption().empty()) << "a touch after the end loads afresh";
}

}  // namespace
}  // namespace formstest
