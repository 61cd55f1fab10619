#include "platform/testkit/reset_program.h"

#include "platform/files/file_table.h"
#include "platform/forms/event.h"
#include "platform/forms/form_ref.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/rt/clock.h"
#include "platform/rt/error.h"
#include "platform/rt/program_state.h"
#include "platform/sys/secret_store.h"
#include "platform/sys/settings_store.h"

namespace testkit {

rt::DateTime testMoment() { return rt::DateTime(2024, 3, 15, 19, 42, 10); }

void resetProgram() {
    // Windows first: their controls may hold timers and refer to program state.
    forms::resetForms();
    forms::timers().clear();
    rt::resetAllState();
    rt::Err().clear();
    forms::clearReportedError();
    forms::screen().reset();
    forms::app() = forms::App{};
    files::closeAll();
    sys::resetSettingsStore();
    sys::resetSecretStore();
    rt::Clock::setTestTime(testMoment());
}

}  // namespace testkit
