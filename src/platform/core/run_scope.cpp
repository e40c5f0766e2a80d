/*
 * Keeps the end-of-run actions as a stack and empties it from the top.
 */
#include "platform/core/run_scope.h"

#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>>& Actions() {
    static auto* s_actions = new std::vector<std::function<void()>>;
    return *s_actions;
}

}  // namespace

void AtEndOfRun(std::function<void()> zAction) { Actions().push_back(std::move(zAction)); }

void EndRun() {
    while (!Actions().empty()) {
        // Taken off before it runs, because an action may register another, which this loop then
        // runs too.
        const auto action = std::move(Actions().back());
        Actions().pop_back();
        action();
    }
}

}  // namespace platform
