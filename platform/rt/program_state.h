#pragma once
// Program-wide state structs register how to return to their start-up values, so that
// resetProgram() can reset every one of them without knowing them. Never raises by itself.
#include <functional>

namespace rt {

// Adds a reset function; resetAllState() calls them in registration order.
void registerStateReset(std::function<void()> reset);
void resetAllState();

// The one instance of a state struct, default-constructed to its start-up values and
// registered for reset on first use: `TeamState& team() { return rt::programState<TeamState>(); }`.
template <class T>
T& programState() {
    static T state;
    static const bool registered = (registerStateReset([] { state = T{}; }), true);
    (void)registered;
    return state;
}

}  // namespace rt
