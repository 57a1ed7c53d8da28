#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps the cat model on its object hard at work.
class AnimalUnitWorkAnimationPlayer final : public Component {
    void OnEnable() override { _routine = StartRoutine(StartWorkingRoutine()); }
    void OnDisable() override { _routine.Stop(); }

    Routine StartWorkingRoutine();

    RoutineHandle _routine;

    BOOST_DESCRIBE_CLASS(AnimalUnitWorkAnimationPlayer, (Component), (), (), ())
};

} // namespace velmora
