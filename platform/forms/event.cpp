#include "platform/forms/event.h"

#include "platform/forms/form_ref.h"

#include <exception>

namespace forms {

namespace {
struct ReporterState {
    ErrorReporter hook;
    std::optional<rt::Error> last;
    int depth = 0;
};
ReporterState& state() {
    static ReporterState s;
    return s;
}
}  // namespace

void setErrorReporter(ErrorReporter reporter) { state().hook = std::move(reporter); }

void reportError(const rt::Error& error) {
    state().last = error;
    if (!state().hook) return;
    try {
        state().hook(error);
    } catch (...) {
        // A reporter that fails has nobody left to report to.
    }
}

const std::optional<rt::Error>& lastReportedError() { return state().last; }
void clearReportedError() { state().last.reset(); }

namespace detail {

void runGuardedCall(void (*call)(void*), void* context) noexcept {
    EntryScope scope(false);
    try {
        call(context);
    } catch (const rt::Error& e) {
        reportError(e);
    } catch (const std::exception& e) {
        reportError(rt::Error(rt::ErrInvalidCall, e.what()));
    } catch (...) {
        reportError(rt::Error(rt::ErrInvalidCall));
    }
}

int nestingDepth() { return state().depth; }

EntryScope::EntryScope(bool collectAtEnd) : collect_(collectAtEnd) { ++state().depth; }

EntryScope::~EntryScope() {
    if (--state().depth == 0 && collect_) collectUnloaded();
}

}  // namespace detail
}  // namespace forms
