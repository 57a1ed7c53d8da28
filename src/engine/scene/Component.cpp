/*
 * Brings each component's handlers in step with two switches, its own and its object's.
 * `Synchronize` compares the wanted state with the recorded one and calls only what a real change
 * needs, so repeated calls do no harm.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace velmora {

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    // Before waking, only the field changes; the first `Synchronize` on an active object reads it.
    if (_object && _isAwake) Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_object->IsActive()) return World::Current()._routines.Start(std::move(routine), _routines, typeid(*this));
    Log::Warning("A routine of {} was not started: {} is inactive", TypeName(typeid(*this)), _object->Path());
    return {};
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Synchronize() {
    if (_object->IsActive() && !std::exchange(_isAwake, true)) Call(&Component::OnWake);

    const bool isLive = enabled && _object->IsActive();
    // Recorded before the handler runs, so a handler that flips the switch again compares against
    // the new state.
    if (std::exchange(_isLive, isLive) == isLive) return;
    if (isLive) World::Current().Enlist(*this);
    Call(isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::NotifyDestroy() {
    if (_isAwake) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*handler)()) {
    try {
        (this->*handler)();
    } catch (...) {
        Log::Exception(std::current_exception(), fmt::format("in {} of {}", TypeName(typeid(*this)), _object->Path()));
    }
}

} // namespace velmora
