/*
 * Keeps the end-of-run callbacks as a stack that `EndRun` empties.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace velmora {
namespace {

std::vector<std::function<void()>>& Endings() {
    static auto& endings = *new std::vector<std::function<void()>>();
    return endings;
}

} // namespace

void AtEndOfRun(std::function<void()> end) {
    Endings().push_back(std::move(end));
}

void EndRun() {
    while (!Endings().empty()) {
        // Taken off the list before the call, so an ending may register another, which then runs
        // too.
        const auto end = std::move(Endings().back());
        Endings().pop_back();
        end();
    }
}

} // namespace velmora
