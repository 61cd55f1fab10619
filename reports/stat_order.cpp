#include "reports/stat_order.h"

#include "core/stat_order.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"

void LoadStatOrder() {
    if (loadStatOrder()) return;
    rt::ResumeNext()([] {
        forms::msgBox(
            "ZarvoStats has detected a problem with your stat order file statorder.inf.  To repair this file "
            "use TABLE> SET STAT ORDER then press RESET.  You can then re customize your stat order.",
            forms::vbOKOnly);
    });
}

void SaveStatOrder() {
    switch (stats().StatOrderChanged) {
        case 1:
            keepStatOrderChanges(
                forms::msgBox("Do you want to make the changes you made to the stat order permanent?",
                              forms::vbYesNo, "Save Stat Order") == forms::vbYes);
            return;
        case 0: settleStatOrder(); return;
        default: return;
    }
}
