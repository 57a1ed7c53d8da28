/*
 * Starts an outer routine that waits for an inner one, and stops the outer one after 1 second,
 * while the inner one still has 4 of its 5 seconds to wait.
 */
#include "game/debug/CoroutineDemo.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace velmora {

VELMORA_COMPONENT(CoroutineDemo);

void CoroutineDemo::OnStart() {
    _coOuter = StartRoutine(CoOuter());
    Tweens::DelayedCall(*this, 1, [this] { ForceStopCoOuter(); });
}

Routine CoroutineDemo::CoOuter() {
    Log::Info("CoOuter Start!");
    // Started as a routine of its own, whereas `CoOuter2` awaits it directly.
    co_await StartRoutine(CoInner());
    Log::Info("CoOuter Finish!");
}

Routine CoroutineDemo::CoOuter2() {
    Log::Info("CoOuter Start!");
    co_await CoInner();
    Log::Info("CoOuter Finish!");
}

Routine CoroutineDemo::CoInner() {
    Log::Info("CoInner Start!");
    co_await WaitForSeconds(5);
    Log::Info("CoInner Finish!");
}

} // namespace velmora
