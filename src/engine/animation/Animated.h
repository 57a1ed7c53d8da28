#pragma once

namespace velmora {

/// For a component that moves on in the frame's animation phase.
class Animated {
public:
    virtual void Animate() = 0;

protected:
    ~Animated() = default;

    /// For the component's `OnEnable` and `OnDisable`.
    void StartAnimating();
    void StopAnimating();
};

} // namespace velmora
