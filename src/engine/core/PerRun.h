#pragma once

#include <functional>

namespace velmora {

/// Calls `end` when the run ends; the newest is called first.
void AtEndOfRun(std::function<void()> end);

/// Destroys all per-run state. The world does this as it goes, so each test starts from nothing.
void EndRun();

/// The run's one `T`, made on first use. All process-wide state that changes lives here and never in a plain static.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace velmora
