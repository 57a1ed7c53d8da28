#pragma once

/// The values of `Component::Priority` in the game. Lower ones wake, start and update first; the default is 0.
namespace velmora::WakeOrder {

inline constexpr int SceneSingletons = -300;
inline constexpr int UnlockConditionBehaviours = -200;
/// Last, so that the stage binds every object when it wakes and knows, when it starts, that every object has started.
inline constexpr int Stage = 100;

} // namespace velmora::WakeOrder
