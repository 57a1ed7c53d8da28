#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Shows in the log that a routine which another one started goes on when that other one is stopped.
class CoroutineDemo final : public Component {
public:
    void ForceStopCoOuter() const { _coOuter.Stop(); }

    /// The counterpart that nests the inner routine, which would then stop with it.
    static Routine CoOuter2();

protected:
    void OnStart() override;

private:
    Routine CoOuter();
    static Routine CoInner();

    RoutineHandle _coOuter;

    BOOST_DESCRIBE_CLASS(CoroutineDemo, (Component), (), (), ())
};

} // namespace velmora
