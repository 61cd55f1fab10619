#include "platform/rt/program_state.h"

#include <utility>
#include <vector>

namespace rt {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void registerStateReset(std::function<void()> reset) {
    if (reset) resets().push_back(std::move(reset));
}

void resetAllState() {
    // By index: a reset may touch another state for the first time and register it.
    // A copy runs, since registering may move the list.
    for (std::size_t i = 0; i < resets().size(); ++i) {
        std::function<void()> reset = resets()[i];
        reset();
    }
}

}  // namespace rt
