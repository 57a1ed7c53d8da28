#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace velmora {

/// The moments of a frame at which systems work, in their order.
enum class FramePhase {
    /// `Input` holds the frame's events.
    Input,
    /// Once per fixed step, after `OnFixedUpdate`.
    Physics,
    /// Outside services hand in their answers.
    Services,
    /// After `OnUpdate` and the routines.
    Tweens,
    Animation,
    /// After `OnLateUpdate`.
    Layout,
};

/// Works on all the things of one kind at a fixed moment of the frame. It joins the current world when it is made,
/// usually by `PerRun<TheSystem>()`, and leaves it when it is destroyed.
class System : public Referable {
public:
    System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    virtual void OnPhase(FramePhase phase) = 0;
};

} // namespace velmora
